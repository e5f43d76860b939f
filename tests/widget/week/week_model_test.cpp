// Drags over several days held against the model of the ranges (tests/support/RangeModel.h),
// day by day. A drag over several days is the day's gesture on each day it covers: on the
// press's day a press in its band, on every other day it covers at the release a press at the
// same column (where a press selects whatever lies under it), and on each the release where the
// pointer last went. Every day it does not cover, including the days it covered for a while and
// left, changes nothing and says nothing.
//
// The keys as well: Up and Down to a day, then one of the model's key gestures there (the caret
// walked from Home, Shift+arrows, Enter, Space, Delete, Backspace or Escape, with Ctrl or not),
// which changes that day alone.
//
// Random cases: ranges on each of the seven days (past midnight, past the rulers' end, off the
// hours they show), the half-hour grid switched at random, blocked time on some days (each its
// own), and the rules of storing at random (the overlap rule, a minimum length, a maximum
// number), then drags from a random day and column over random days, with Ctrl, and now and
// then Escape before the release. Each day holds the drag to its own rules. After every drag
// each day's ranges and signals are checked. Seeded and reproducible: a failure
// prints its seed, the week and the drag. DAYRULE_MODEL_SEED=<seed> DAYRULE_MODEL_CASES=<n>
// runs other cases.

#include "WeekTesting.h"
#include "support/RangeModel.h"

#include <QSignalSpy>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using namespace vcl::testing;

// The window's rulers: 12 slots from 0:00, 16 pixels a quarter, 58 rows.
ModelRuler Shape(bool halfHours) {
    ModelRuler r;
    r.StartHour = 0;
    r.Slots = 12;
    r.QuarterPixels = 16;
    r.Height = 58;
    r.HalfHours = halfHours;
    return r;
}

using Rule = DayruleWidget::OverlapRule;

// The rule as the model has it: merging is a switch of its own.
void TakeRule(ModelRuler& r, Rule rule) {
    r.MergeRanges = rule == Rule::Merge;
    r.Overlap = rule == Rule::Trim     ? ModelOverlap::Trim
                : rule == Rule::Forbid ? ModelOverlap::Forbid
                                       : ModelOverlap::Allow;
}

// The rows of a ruler of 58: its band from row 39, where the press's own day is pressed (row
// 48 is the middle of the band of the fixture's rows); the other days in the tick band above it.
constexpr int kBandRow = 48;
constexpr int kTickRow = 38;

QString Clock(int quarter) {
    return QTime(0, 0).addSecs(15 * 60 * quarter).toString("hh:mm");
}

// A day's ranges as texts, for the model: what the week stores, written "hh:mm".
std::pair<std::vector<std::string>, std::vector<std::string>> Texts(const QList<DayruleRange>& rs) {
    std::pair<std::vector<std::string>, std::vector<std::string>> out;
    for (const DayruleRange& r : rs) {
        out.first.push_back(r.start.toString("hh:mm").toStdString());
        out.second.push_back(r.end.toString("hh:mm").toStdString());
    }
    return out;
}

// Every day's ranges as the model reads them, Monday first.
std::vector<std::vector<ModelRange>> WeekRanges(const DayruleWeekWidget& week) {
    std::vector<std::vector<ModelRange>> out;
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
        const auto [starts, ends] = Texts(week.ranges(static_cast<Qt::DayOfWeek>(d)));
        out.push_back(*ReadRanges(starts, ends));
    }
    return out;
}

// What day `row` (Monday 0) did during a gesture, by its ranges and the signals for it, held
// against what the model expects of it: empty when it matches, else what differs, with the
// day's ranges before and after. `changes` counts the day's rangesChanged.
std::string DayMismatch(const DayruleWeekWidget& week, int row, const Expected& expected,
                        const std::vector<ModelRange>& before, const QSignalSpy& changed,
                        const QSignalSpy& selected, int* changes) {
    const auto day = static_cast<Qt::DayOfWeek>(Qt::Monday + row);
    const auto [starts, ends] = Texts(week.ranges(day));
    *changes = 0;
    for (const QList<QVariant>& a : changed) *changes += a.at(0).value<Qt::DayOfWeek>() == day;
    std::vector<std::pair<std::string, std::string>> reported;
    for (const QList<QVariant>& a : selected)
        if (a.at(0).value<Qt::DayOfWeek>() == day)
            reported.emplace_back(a.at(1).toTime().toString("hh:mm").toStdString(),
                                  a.at(2).toTime().toString("hh:mm").toStdString());
    const std::string what = Mismatch(expected, before, starts, ends, *changes, reported);
    if (what.empty()) return what;
    std::string was, now;
    for (const ModelRange& r : before) was += " " + r.StartText + "-" + r.EndText;
    for (std::size_t i = 0; i < starts.size(); ++i) now += " " + starts[i] + "-" + ends[i];
    return "day " + std::to_string(row + 1) + ", before:" + was + ", after:" + now + ": " + what;
}

struct Drag {
    int PressRow = 0;
    int PressX = 0;
    // The pointer's way: rows and columns, the last being the release's.
    std::vector<std::pair<int, int>> Way;
    bool Ctrl = false;
    bool Escape = false;
    std::string Text() const {
        std::ostringstream s;
        s << "press row " << PressRow << " x " << PressX << ", then";
        for (const auto& [row, x] : Way) s << " (" << row << ", " << x << ")";
        if (Ctrl) s << ", Ctrl";
        if (Escape) s << ", Escape";
        return s.str();
    }
};

unsigned Seed() {
    const char* s = std::getenv("DAYRULE_MODEL_SEED");
    return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20240601u;
}

int Cases() {
    const char* s = std::getenv("DAYRULE_MODEL_CASES");
    return s ? std::atoi(s) : 40;
}

TEST(WeekModel, EveryDayOfADragOrAKeyDoesTheDaysGestureAndNoOtherDayChanges) {
    const unsigned first = Seed();
    for (int c = 0; c < Cases(); ++c) {
        const unsigned seed = first + static_cast<unsigned>(c);
        std::mt19937 rng(seed);
        auto between = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        WeekWindow window;
        DayruleWeekWidget& week = window.Week();
        const bool halves = between(0, 2) == 0;
        week.setHalfHourIncrements(halves);
        std::vector<ModelRuler> shapes(7, Shape(halves));
        std::ostringstream described;
        described << "seed " << seed << ", half hours " << halves;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
            QList<DayruleRange> ranges;
            for (int n = between(0, 3); n > 0; --n) {
                // Most of them on the hours the rulers show.
                const int start = between(0, 3) == 0 ? between(0, 95) : between(0, 47);
                const int length = between(1, between(0, 3) == 0 ? 95 : 12);
                ranges.append({QTime::fromString(Clock(start), "hh:mm"),
                               QTime::fromString(Clock((start + length) % 96), "hh:mm")});
            }
            ASSERT_TRUE(week.setRanges(static_cast<Qt::DayOfWeek>(d), ranges));
            described << "; day " << d << ":";
            for (const DayruleRange& r : ranges) described << ' ' << r.toString().toStdString();
            // Blocked time on half the days, where no range of the day lies.
            if (between(0, 1) == 0) continue;
            const int from = between(0, 46), to = std::min(from + between(1, 8), 48);
            ClockQuarters blocked;
            for (int q = from; q < to; ++q) blocked.set(static_cast<std::size_t>(q));
            const auto [starts, ends] = Texts(ranges);
            if ((HeldTime(*ReadRanges(starts, ends)) & blocked).any()) continue;
            ASSERT_TRUE(week.setBlockedRanges(static_cast<Qt::DayOfWeek>(d),
                                              {{QTime::fromString(Clock(from), "hh:mm"),
                                                QTime::fromString(Clock(to), "hh:mm")}}));
            shapes[static_cast<std::size_t>(d - 1)].Blocked = blocked;
            described << " blocked " << Clock(from).toStdString() << "-" << Clock(to).toStdString();
        }
        // The rules, the same on every day; set after the ranges, which they leave as they are.
        const Rule rule = static_cast<Rule>(between(0, 3));
        const int minimum = between(0, 1) == 0 ? 1 : between(2, 6);
        const int maximum = between(0, 1) == 0 ? 0 : between(1, 5);
        week.setOverlapRule(rule);
        week.setMinimumLength(minimum);
        week.setMaximumRanges(maximum);
        for (ModelRuler& shape : shapes) {
            TakeRule(shape, rule);
            shape.MinimumQuarters = minimum;
            shape.MaximumRanges = maximum;
        }
        const ModelRuler& shape = shapes.front();
        described << "; rule " << static_cast<int>(rule) << ", minimum " << minimum << ", maximum "
                  << maximum;
        for (int g = 0; g < 4; ++g) {
            Drag drag;
            drag.PressRow = between(0, 6);
            drag.PressX = between(2, shape.Width() - 3);
            for (int n = between(1, 3); n > 0; --n)
                drag.Way.push_back({between(0, 6), between(-20, shape.Width() + 20)});
            drag.Ctrl = between(0, 2) == 0;
            drag.Escape = between(0, 9) == 0;

            const std::vector<std::vector<ModelRange>> before = WeekRanges(week);
            QSignalSpy changed(&week, &DayruleWeekWidget::rangesChanged);
            QSignalSpy selected(&week, &DayruleWeekWidget::rangeSelected);
            QSignalSpy schedule(&week, &DayruleWeekWidget::scheduleChanged);

            const Qt::KeyboardModifiers mods = drag.Ctrl ? Qt::ControlModifier : Qt::NoModifier;
            window.Press(window.At(drag.PressRow, drag.PressX), mods);
            for (const auto& [row, x] : drag.Way) window.Move(window.At(row, x));
            if (drag.Escape) window.Key(Qt::Key_Escape);
            const auto [lastRow, lastX] = drag.Way.back();
            window.Release(window.At(lastRow, lastX), mods);

            const int low = std::min(drag.PressRow, lastRow),
                      high = std::max(drag.PressRow, lastRow);
            bool anyChange = false;
            for (int row = 0; row < 7; ++row) {
                Expected expected;
                if (row >= low && row <= high) {
                    MouseGesture m;
                    m.PressX = drag.PressX;
                    m.PressY = row == drag.PressRow ? kBandRow : kTickRow;
                    m.Moves = {lastX};
                    m.Ctrl = drag.Ctrl;
                    m.Escape = drag.Escape;
                    expected = Apply(shapes[static_cast<std::size_t>(row)],
                                     before[static_cast<std::size_t>(row)], m);
                } else {
                    expected.Cancelled = true;
                }
                int changes = 0;
                const std::string what =
                    DayMismatch(week, row, expected, before[static_cast<std::size_t>(row)], changed,
                                selected, &changes);
                anyChange = anyChange || changes > 0;
                ASSERT_TRUE(what.empty())
                    << described.str() << "\ndrag " << g << ": " << drag.Text() << "\n"
                    << what;
            }
            EXPECT_EQ(schedule.count(), anyChange ? 1 : 0) << described.str() << "\n"
                                                           << drag.Text();
        }
        // Then the keys: Up and Down to a random day, and there a key gesture of the model's.
        week.setFocus();
        for (int g = 0; g < 3; ++g) {
            const int row = between(0, 6);
            KeyGesture k;
            k.Caret = between(0, shape.Quarters() / shape.Step() - 1);
            if (between(0, 1) == 0) k.Extend = between(-10, 10);
            static const std::pair<vcl::Word, Qt::Key> kKeys[] = {
                {vcl::VK_RETURN, Qt::Key_Return},  {vcl::VK_RETURN, Qt::Key_Return},
                {vcl::VK_SPACE, Qt::Key_Space},    {vcl::VK_DELETE, Qt::Key_Delete},
                {vcl::VK_BACK, Qt::Key_Backspace}, {vcl::VK_ESCAPE, Qt::Key_Escape}};
            const auto [key, qtKey] = kKeys[between(0, 5)];
            k.Key = key;
            k.Ctrl = between(0, 9) < 7;
            const std::vector<std::vector<ModelRange>> before = WeekRanges(week);
            QSignalSpy changed(&week, &DayruleWeekWidget::rangesChanged);
            QSignalSpy selected(&week, &DayruleWeekWidget::rangeSelected);
            const int from = week.currentDay() - Qt::Monday;
            for (int i = from; i != row; i += row > from ? 1 : -1)
                window.Key(row > from ? Qt::Key_Down : Qt::Key_Up);
            window.Key(Qt::Key_Home);
            for (int i = 0; i < k.Caret; ++i) window.Key(Qt::Key_Right);
            for (int i = 0; i < std::abs(k.Extend); ++i)
                window.Key(k.Extend > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
            window.Key(qtKey, k.Ctrl ? Qt::ControlModifier : Qt::NoModifier);
            for (int r = 0; r < 7; ++r) {
                Expected expected;
                if (r == row)
                    expected = Apply(shapes[static_cast<std::size_t>(r)],
                                     before[static_cast<std::size_t>(r)], k);
                else
                    expected.Cancelled = true;
                int changes = 0;
                const std::string what =
                    DayMismatch(week, r, expected, before[static_cast<std::size_t>(r)], changed,
                                selected, &changes);
                ASSERT_TRUE(what.empty()) << described.str() << "\nkeys " << g << " on row " << row
                                          << ": " << GestureText(k) << "\n"
                                          << what;
            }
        }
    }
}

} // namespace
