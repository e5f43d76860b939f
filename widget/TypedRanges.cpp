// The widget's typed ranges over the ruler's two lists of clock texts.
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/WidgetPrivate.h"

#include <QtGlobal>

using namespace dayrule_widget;

namespace {

QStringList ToQStrings(const vcl::TStringList& list) {
    QStringList out;
    out.reserve(list.Count());
    for (const std::string& line : list.Lines()) out.append(QString::fromStdString(line));
    return out;
}

vcl::TStringList ToList(const std::vector<std::string>& lines) {
    vcl::TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

QList<DayruleRange> DayruleWidgetPrivate::Ranges() const {
    const vcl::TTimeList& starts = *FRuler->SelectedStart();
    const vcl::TTimeList& ends = *FRuler->SelectedEnd();
    const int n = std::min(starts.Count(), ends.Count());
    QList<DayruleRange> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.append(RangeOfTexts(starts[i], ends[i]));
    return out;
}

void DayruleWidgetPrivate::StoreTexts(const std::vector<std::string>& starts,
                                      const std::vector<std::string>& ends) {
    if (starts == FRuler->SelectedStart()->Lines() && ends == FRuler->SelectedEnd()->Lines())
        return;
    const vcl::TStringList newStarts = ToList(starts), newEnds = ToList(ends);
    FRuler->SetSelectedStart(&newStarts);
    FRuler->SetSelectedEnd(&newEnds);
    ReportRanges();
}

void DayruleWidgetPrivate::ReportRanges() {
    // The accessible value follows the texts, also where the ranges they name stay the same.
    SyncAccessible();
    QList<DayruleRange> now = Ranges();
    if (now == FKnownRanges) return;
    if (FPointer) FPointer->Refresh();
    FKnownRanges = std::move(now);
    emit q.rangesChanged();
}

// ---- the widget ----------------------------------------------------------------------------

QList<DayruleRange> DayruleWidget::ranges() const {
    return d->Ranges();
}
int DayruleWidget::rangeCount() const {
    return d->Ruler().SelectedStart()->Count();
}
QStringList DayruleWidget::startTexts() const {
    return ToQStrings(*d->Ruler().SelectedStart());
}
QStringList DayruleWidget::endTexts() const {
    return ToQStrings(*d->Ruler().SelectedEnd());
}

DayruleResult DayruleWidget::setRanges(const QList<DayruleRange>& ranges) {
    std::vector<std::string> starts, ends;
    for (int i = 0; i < ranges.size(); ++i) {
        const int start = QuarterMinute(ranges[i].start), end = QuarterMinute(ranges[i].end);
        const auto error = CheckRange(start, end, DayruleResult::InvalidTime);
        if (error != DayruleResult::NoError) return DayruleResult(error, i);
        starts.push_back(ClockText(start, ampmFormat()));
        ends.push_back(ClockText(end, ampmFormat()));
    }
    d->StoreTexts(starts, ends);
    return {};
}

void DayruleWidget::replaceRanges(const QList<DayruleRange>& ranges) {
    if (const DayruleResult result = setRanges(ranges); !result)
        qWarning("DayruleWidget: the ranges were not set: %s", qUtf8Printable(result.message()));
}

DayruleResult DayruleWidget::addRange(const DayruleRange& range) {
    const int start = QuarterMinute(range.start), end = QuarterMinute(range.end);
    const auto error = CheckRange(start, end, DayruleResult::InvalidTime);
    if (error != DayruleResult::NoError) return DayruleResult(error, rangeCount());
    std::vector<std::string> starts = d->Ruler().SelectedStart()->Lines();
    std::vector<std::string> ends = d->Ruler().SelectedEnd()->Lines();
    starts.push_back(ClockText(start, ampmFormat()));
    ends.push_back(ClockText(end, ampmFormat()));
    d->StoreTexts(starts, ends);
    return {};
}

DayruleResult DayruleWidget::removeRange(int index) {
    if (index < 0 || index >= rangeCount()) return DayruleResult(DayruleResult::NoSuchRange, index);
    std::vector<std::string> starts = d->Ruler().SelectedStart()->Lines();
    std::vector<std::string> ends = d->Ruler().SelectedEnd()->Lines();
    starts.erase(starts.begin() + index);
    ends.erase(ends.begin() + index);
    d->StoreTexts(starts, ends);
    return {};
}

void DayruleWidget::clearRanges() {
    d->StoreTexts({}, {});
}

DayruleResult DayruleWidget::setRangeTexts(const QStringList& starts, const QStringList& ends) {
    if (starts.size() != ends.size()) return DayruleResult(DayruleResult::UnequalLists);
    std::vector<std::string> s, e;
    for (int i = 0; i < starts.size(); ++i) {
        s.push_back(starts[i].toStdString());
        e.push_back(ends[i].toStdString());
        const auto error = CheckRange(QuarterMinute(s.back()), QuarterMinute(e.back()),
                                      DayruleResult::UnreadableText);
        if (error != DayruleResult::NoError) return DayruleResult(error, i);
    }
    d->StoreTexts(s, e);
    return {};
}
