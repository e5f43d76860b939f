#pragma once
// What DayruleWidget keeps behind its Qt-only header: the ruler, the host widget that presents
// it, and what the widget last reported, so that every signal fires exactly when a value changed.

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleWidget.h"
#include "widget/Accessible.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;

namespace vcl {
class TGraphicHost;
}

namespace dayrule_widget {
class PointerFeedback;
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

    // The private side of a widget, for the widget's helpers (its accessible interface).
    static DayruleWidgetPrivate& Of(const DayruleWidget& widget) { return *widget.d; }
    // Whether the widget's constructor has made its private side yet.
    static bool Made(const DayruleWidget& widget) { return widget.d != nullptr; }

    vcl::TDayrule& Ruler() const { return *FRuler; }
    // For what may outlive the widget (its accessible items): empty once the ruler is gone.
    std::weak_ptr<const vcl::TDayrule> RulerHandle() const { return FRuler; }
    vcl::TGraphicHost& Host() const { return *FHost; }
    dayrule_widget::PointerFeedback& Pointer() const { return *FPointer; }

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

    // Keyboard.cpp: hands a key to the ruler; whether the ruler took it.
    bool Key(const QKeyEvent& event);
    // The widget took or lost the keyboard focus.
    void FocusChanged(bool focused);
    // What assistive technology is told follows the ruler now.
    void SyncAccessible() { FAccessible.Sync(q, *FRuler); }

private:
    void ReportColor(DayruleColor role);
    void Selected(const std::string& start, const std::string& end, bool appended);

    DayruleWidget& q;
    // Shared only with weak handles, which see when it is gone.
    std::shared_ptr<vcl::TDayrule> FRuler;
    // A child of the widget; deleted before the ruler it shows.
    vcl::TGraphicHost* FHost = nullptr;
    std::unique_ptr<dayrule_widget::PointerFeedback> FPointer;
    dayrule_widget::AccessibleReport FAccessible;
    QList<DayruleRange> FKnownRanges;
    std::array<vcl::TColor, static_cast<int>(DayruleColor::Count)> FShownColors{};
};
