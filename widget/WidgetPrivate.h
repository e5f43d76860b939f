#pragma once
// What DayruleWidget keeps behind its Qt-only header: the ruler, the host widget that presents
// it, and what the widget last reported, so that every signal fires exactly when a value changed.

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleWidget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vcl {
class TGraphicHost;
}

// The colour properties, in the order of the table in Colors.cpp.
enum class DayruleColor {
    Background,
    Line,
    Shadow,
    Highlight,
    DateBox,
    LineSelect,
    Selected,
    Text,
    DateText,
    Count
};

class DayruleWidgetPrivate {
public:
    explicit DayruleWidgetPrivate(DayruleWidget& widget);
    ~DayruleWidgetPrivate();
    DayruleWidgetPrivate(const DayruleWidgetPrivate&) = delete;
    DayruleWidgetPrivate& operator=(const DayruleWidgetPrivate&) = delete;

    vcl::TDayrule& Ruler() const { return *FRuler; }

    // The width rule in the widget's cell: the ruler takes the widest width of equal quarters
    // that fits, centred, and the host follows it.
    void LayoutRuler();

    QList<DayruleRange> Ranges() const;
    // Replaces the ruler's lists when the texts differ; signals when the ranges did change.
    void StoreTexts(const std::vector<std::string>& starts, const std::vector<std::string>& ends);
    // Signals rangesChanged when the ranges differ from the ones last reported.
    void ReportRanges();

    QColor ShownColor(DayruleColor role) const;
    void SetColor(DayruleColor role, const QColor& color);
    // The application's palette changed: reload the colour table, repaint, and signal every
    // colour that now reads differently.
    void FollowPalette();
    // QWidget's font changed: it becomes the labels' font.
    void FollowFont();
    // The cursor over the ruler shows what a press there would do, or what the press in
    // progress does (Editing.cpp).
    void FollowPointer(int x, int y);

private:
    void ReportColor(DayruleColor role);
    void Selected(const std::string& start, const std::string& end, bool appended);

    DayruleWidget& q;
    std::unique_ptr<vcl::TDayrule> FRuler;
    // A child of the widget; deleted before the ruler it shows.
    vcl::TGraphicHost* FHost = nullptr;
    QList<DayruleRange> FKnownRanges;
    std::array<vcl::TColor, static_cast<int>(DayruleColor::Count)> FShownColors{};
};
