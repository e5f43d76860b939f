#include "widget/ScheduleTexts.h"

#include "widget/RangeTexts.h"

#include <QCoreApplication>

namespace dayrule_widget {

namespace {

QString TextsText(const std::string& start, const std::string& end, int kind,
                  const QList<DayruleKind>& kinds) {
    DayruleRange range = RangeOfTexts(start, end);
    range.kind = kind;
    return RangeText(range, kinds);
}

} // namespace

QString RangeText(const DayruleRange& range, const QList<DayruleKind>& kinds) {
    auto clock = [](QTime t) {
        return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
    };
    QString text = clock(range.start) + QLatin1Char('-') + clock(range.end);
    if (range.kind >= 0 && range.kind < kinds.size())
        text += QLatin1Char(' ') + kinds[range.kind].name;
    return text;
}

QString ChangeText(const vcl::TRangeChange& change, const QList<DayruleKind>& kinds) {
    const QString was = TextsText(change.WasStart, change.WasEnd, change.Kind, kinds);
    const QString now = TextsText(change.NowStart, change.NowEnd, change.Kind, kinds);
    QString text;
    switch (change.Action) {
    case vcl::TChangeAction::None:
        return {};
    case vcl::TChangeAction::Replace:
        //: An undo step: a new range, %1, in place of the others.
        text = QCoreApplication::translate("DayruleWidget", "Set %1").arg(now);
        break;
    case vcl::TChangeAction::Append:
        //: An undo step: a range, %1 ("09:00-10:30"), added to the others.
        text = QCoreApplication::translate("DayruleWidget", "Add %1").arg(now);
        break;
    case vcl::TChangeAction::Resize:
        //: An undo step: an edge of range %1 dragged, making it %2.
        text = QCoreApplication::translate("DayruleWidget", "Resize %1 to %2").arg(was, now);
        break;
    case vcl::TChangeAction::Move:
        //: An undo step: range %1 moved along the ruler to %2.
        text = QCoreApplication::translate("DayruleWidget", "Move %1 to %2").arg(was, now);
        break;
    case vcl::TChangeAction::Remove:
        //: An undo step: range %1 removed.
        return QCoreApplication::translate("DayruleWidget", "Remove %1").arg(was);
    }
    if (change.Merged)
        //: An undo step, %1, whose range joined the ranges it touched into %2.
        text = QCoreApplication::translate("DayruleWidget", "%1, merged into %2")
                   .arg(text, TextsText(change.JoinedStart, change.JoinedEnd, change.Kind, kinds));
    if (change.Trimmed == 1)
        //: An undo step, %1, whose range cut away a part of one other range.
        text = QCoreApplication::translate("DayruleWidget", "%1, trimming another range").arg(text);
    if (change.Trimmed > 1)
        //: An undo step, %1, whose range cut away parts of %2 other ranges.
        text = QCoreApplication::translate("DayruleWidget", "%1, trimming %2 ranges")
                   .arg(text, QString::number(change.Trimmed));
    return text;
}

DayruleResult::Error ErrorOf(vcl::TRuleVerdict verdict) {
    switch (verdict) {
    case vcl::TRuleVerdict::Stored:
        break;
    case vcl::TRuleVerdict::InBlockedTime:
        return DayruleResult::BlockedTime;
    case vcl::TRuleVerdict::TooShort:
        return DayruleResult::TooShort;
    case vcl::TRuleVerdict::TooMany:
        return DayruleResult::RangeLimit;
    case vcl::TRuleVerdict::Overlaps:
        return DayruleResult::Overlap;
    }
    return DayruleResult::NoError;
}

} // namespace dayrule_widget
