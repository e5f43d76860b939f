// The memo's lines are the rows it displays.

#include "platform/layout/Layout.h"
#include "platform/qt/Form.h"
#include "platform/qt/StandardClasses.h"
#include "platform/qt/memo/Memo.h"
#include "platform/text/Errors.h"
#include "support/QtTesting.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

using Rows = std::vector<std::string>;

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::testing::EnsureApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        memo = new TMemo(form.get());
        memo->SetName("Memo");
        memo->SetParent(form.get());
        memo->SetBounds(10, 10, 288, 171);
        memo->SetScrollBars(ssVertical);
    }

    Rows Displayed() const {
        Rows rows;
        for (int i = 0; i < memo->Lines()->Count(); ++i) rows.push_back(memo->Lines()->Strings(i));
        return rows;
    }

    // A line of times far wider than the memo.
    static std::string LongLine() {
        std::string line;
        for (int i = 0; i < 15; ++i) line += "10:" + std::to_string(10 + i) + " ";
        return line + "end";
    }

    std::unique_ptr<TForm> form;
    TMemo* memo = nullptr;
};

// A memo no layout gives a size has the classic one: 185 x 89.
TEST(MemoSize, WithoutALayoutAMemoIsTheClassic185By89) {
    vcl::testing::EnsureApplication();
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    EXPECT_EQ(memo->Width(), 185);
    EXPECT_EQ(memo->Height(), 89);
}

TEST_F(MemoTest, CountsRowsButNotAnEmptyLastOne) {
    form->Show();
    struct Case {
        const char* Text;
        Rows Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"09:00", {"09:00"}},
        {"09:00\n", {"09:00"}},
        {"09:00\n\n", {"09:00", ""}},
        {"09:00\n10:00", {"09:00", "10:00"}},
        {"\n10:00", {"", "10:00"}},
        {"a\r\nb", {"a", "b"}},
    };
    for (const Case& c : cases) {
        memo->Lines()->SetText(c.Text);
        EXPECT_EQ(Displayed(), c.Expected) << "text \"" << c.Text << "\"";
    }
}

TEST_F(MemoTest, RowsPastTheEndReadAsEmpty) {
    memo->Lines()->SetText("09:00\n10:00");
    EXPECT_EQ(memo->Lines()->Strings(2), "");
    EXPECT_EQ(memo->Lines()->Strings(1000), "");
    EXPECT_EQ(memo->Lines()->Strings(-1), "");
}

// The rows a line should take in the memo as it stands, from the font's advances alone; the
// line is cut with room to spare, so the answer does not hang on a pixel.
Rows ExpectedRows(const TMemo& memo, const std::string& line) {
    const QPlainTextEdit& e = *memo.Editor();
    const double width = vcl::testing::RowWidth(e);
    const Rows rows = vcl::testing::WrapAtWords(e.font(), width, line);
    EXPECT_EQ(vcl::testing::WrapAtWords(e.font(), width - 2, line), rows) << "too close to call";
    EXPECT_EQ(vcl::testing::WrapAtWords(e.font(), width + 2, line), rows) << "too close to call";
    return rows;
}

TEST_F(MemoTest, AWrappedLineCountsOncePerRowAlsoBeforeTheWindowIsShown) {
    memo->Lines()->SetText(LongLine());
    const Rows hidden = Displayed();
    form->Show();
    vcl::testing::Pump();
    const Rows expected = ExpectedRows(*memo, LongLine());
    EXPECT_GE(expected.size(), 2u);
    EXPECT_EQ(hidden, expected) << "before the window is shown";
    EXPECT_EQ(Displayed(), expected) << "once it is shown";

    // Without word wrap the line is one row again.
    memo->SetWordWrap(false);
    EXPECT_EQ(Displayed(), Rows{LongLine()});
}

// The rows follow the memo's width: the same text read again after a resize gives the rows of
// the new width, not those laid out before.
TEST_F(MemoTest, RowsFollowTheMemosWidth) {
    form->Show();
    memo->Lines()->SetText(LongLine());
    vcl::testing::Pump();
    const Rows wide = Displayed();
    EXPECT_EQ(wide, ExpectedRows(*memo, LongLine()));
    memo->SetBounds(10, 10, 140, 171);
    vcl::testing::Pump();
    const Rows narrow = ExpectedRows(*memo, LongLine());
    EXPECT_GT(narrow.size(), wide.size());
    EXPECT_EQ(Displayed(), narrow);
    memo->SetBounds(10, 10, 288, 171);
    EXPECT_EQ(Displayed(), wide) << "and back";
}

TEST_F(MemoTest, AssignReplacesTheTextAndNoListKeepsIt) {
    memo->Lines()->SetText("old\ntext");
    const TStringList list{"09:00", "", "10:00"};
    memo->Lines()->Assign(&list);
    EXPECT_EQ(memo->Lines()->Text(), "09:00\n\n10:00");
    EXPECT_EQ(Displayed(), (Rows{"09:00", "", "10:00"}));
    EXPECT_THROW(memo->Lines()->Assign(nullptr), EAssignError);
    EXPECT_EQ(memo->Lines()->Text(), "09:00\n\n10:00");
    const TStringList empty;
    memo->SetLines(&empty);
    EXPECT_EQ(memo->Lines()->Count(), 0);
}

TEST_F(MemoTest, AddAppendsALine) {
    memo->Lines()->Add("09:00");
    memo->Lines()->Add("10:00");
    EXPECT_EQ(memo->Lines()->Text(), "09:00\n10:00");
    memo->Lines()->SetText("a\n");
    memo->Lines()->Add("b");
    EXPECT_EQ(memo->Lines()->Text(), "a\nb");
}

TEST_F(MemoTest, StoredLinesAreTheTextsLinesForLayouts) {
    // A layout fills the owned list; the memo shows it once the layout is read.
    RegisterStandardClasses();
    TForm host(nullptr);
    ReadLayout(host, "object Host: TForm\n"
                     "  object M: TMemo\n"
                     "    Width = 100\n"
                     "    Lines.Strings = (\n"
                     "      'first'\n"
                     "      'second')\n"
                     "  end\n"
                     "end\n");
    auto* m = dynamic_cast<TMemo*>(host.FindComponent("M"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Editor()->toPlainText().toStdString(), "first\nsecond");

    // Edits reach the list as lines, not as rows, so the writer stores the text as typed.
    m->Lines()->SetText(LongLine() + "\nlast");
    EXPECT_EQ(m->StoredLines()->Lines(), (Rows{LongLine(), "last"}));
    const std::string written = WriteLayout(host);
    EXPECT_NE(written.find("'last'"), std::string::npos) << written;
    EXPECT_NE(written.find(LongLine()), std::string::npos) << written;
}

} // namespace
