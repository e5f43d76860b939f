#pragma once
// A memo of the demo's size on a shown form, for the tests of what the memo does with its text.

#include "platform/qt/Form.h"
#include "platform/qt/memo/Memo.h"
#include "support/QtTesting.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vcl::testing {

class MemoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        form = std::make_unique<vcl::TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        memo = new vcl::TMemo(form.get());
        memo->SetParent(form.get());
        memo->SetBounds(10, 10, 288, 171);
        memo->SetScrollBars(vcl::ssVertical);
        form->Show();
        Pump();
    }

    QPlainTextEdit& Editor() const { return *memo->Editor(); }

    // The demo's memo font.
    void UseDemoFont() const {
        memo->Font()->SetName("Arial");
        memo->Font()->SetHeight(-15);
        memo->Font()->SetStyle(fsBold);
        Pump();
    }

    // The rows the memo displays, as Set reads them.
    std::vector<std::string> Displayed() const {
        std::vector<std::string> rows;
        for (int i = 0; i < memo->Lines()->Count(); ++i) rows.push_back(memo->Lines()->Strings(i));
        return rows;
    }

    std::unique_ptr<vcl::TForm> form;
    vcl::TMemo* memo = nullptr;
};

} // namespace vcl::testing
