// The accessible interface of DayruleWidget: the ruler as a list of its ranges.
//
// A list, because that is what a screen reader reads well here: it announces the ruler's name,
// its role and how many items it holds, and each range as an item with its position ("09:00 to
// 10:30, 1 of 2"); the value gives all ranges at once. The value is also the list's text (a
// read-only text interface), since that is how the desktop's accessibility bus hands a value
// text to a screen reader. While the widget has the focus, the range under the caret is the
// focused item.
#include "widget/Accessible.h"

#include "widget/WidgetPrivate.h"
#include "widget/Words.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

using RulerHandle = std::weak_ptr<const vcl::TDayrule>;

// Range i's block on the screen, or an empty rectangle where the ruler shows none of it.
QRect ScreenRect(const DayruleWidget& widget, const vcl::TDayrule& ruler, int index) {
    const vcl::TRect r = ruler.RangeRect(index);
    if (r.Left >= r.Right || r.Top >= r.Bottom) return {};
    const QPoint topLeft = widget.mapToGlobal(QPoint(ruler.Left() + r.Left, ruler.Top() + r.Top));
    return {topLeft, QSize(r.Right - r.Left, r.Bottom - r.Top)};
}

// One range: an item of the list. It reads the ruler every time, so item i is always the
// ruler's range i; it is invalid while the ruler has fewer ranges and once the ruler is gone.
class RangeItem : public QAccessibleInterface {
public:
    RangeItem(DayruleWidget* widget, RulerHandle ruler, int index)
        : FWidget(widget), FRuler(std::move(ruler)), FIndex(index) {}

    bool isValid() const override {
        const auto ruler = FRuler.lock();
        return ruler && FWidget && FIndex < ruler->RangeCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FWidget ? FWidget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const auto ruler = FRuler.lock();
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(ruler->RangeName(FIndex));
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override {
        const auto ruler = FRuler.lock();
        return isValid() ? ScreenRect(*FWidget, *ruler, FIndex) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto ruler = FRuler.lock();
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = FWidget->hasFocus() && ruler->RangeUnderCaret() == FIndex;
        // A range the ruler shows nothing of (one that starts after its last hour).
        if (rect().isEmpty()) s.invisible = s.offscreen = true;
        return s;
    }

    const DayruleWidget* Widget() const { return FWidget.data(); }
    int Index() const { return FIndex; }

private:
    QPointer<DayruleWidget> FWidget;
    RulerHandle FRuler;
    int FIndex;
};

// The ruler: a list of its ranges, whose value text is also its text.
class RulerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit RulerAccessible(DayruleWidget* widget)
        : QAccessibleWidget(widget, QAccessible::List),
          FRuler(DayruleWidgetPrivate::Of(*widget).RulerHandle()) {}
    ~RulerAccessible() override {
        for (const QAccessible::Id id : FItems)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    RulerAccessible(const RulerAccessible&) = delete;
    RulerAccessible& operator=(const RulerAccessible&) = delete;

    bool isValid() const override { return QAccessibleWidget::isValid() && !FRuler.expired(); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const auto ruler = FRuler.lock();
        if (!ruler || !isValid()) return {};
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? dayrule_widget::AccessibleName()
                                                        : widget()->accessibleName();
        case QAccessible::Description:
            return widget()->accessibleDescription().isEmpty()
                       ? QString::fromStdString(ruler->Description())
                       : widget()->accessibleDescription();
        case QAccessible::Value:
            return QString::fromStdString(ruler->ValueText());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Widget()->isReadOnly();
        return s;
    }

    int childCount() const override {
        const auto ruler = FRuler.lock();
        return ruler && isValid() ? ruler->RangeCount() : 0;
    }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The text interface: the value, read only, with no caret or selection of its own.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString value = text(QAccessible::Value);
        const int length = static_cast<int>(value.size());
        const int start = std::clamp(startOffset, 0, length);
        // An end of -1 means the end of the text.
        const int end = endOffset < 0 ? length : std::clamp(endOffset, start, length);
        return value.mid(start, end - start);
    }
    int characterCount() const override {
        return static_cast<int>(text(QAccessible::Value).size());
    }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    DayruleWidget* Widget() const { return static_cast<DayruleWidget*>(widget()); }

    RulerHandle FRuler;
    // The items made so far, by range index; the accessibility cache owns them.
    mutable std::vector<QAccessible::Id> FItems;
};

QAccessibleInterface* RulerAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (FItems.size() <= static_cast<std::size_t>(index)) FItems.resize(index + 1, 0);
    QAccessible::Id& id = FItems[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new RangeItem(Widget(), FRuler, index));
    return QAccessible::accessibleInterface(id);
}

int RulerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const RangeItem*>(child);
    if (item == nullptr || item->Widget() != widget() || !item->isValid()) return -1;
    return item->Index();
}

// Of overlapping blocks the last added is drawn on top.
QAccessibleInterface* RulerAccessible::childAt(int x, int y) const {
    const auto ruler = FRuler.lock();
    if (!ruler || !isValid()) return nullptr;
    for (int i = ruler->RangeCount() - 1; i >= 0; --i)
        if (ScreenRect(*Widget(), *ruler, i).contains(x, y)) return child(i);
    return nullptr;
}

QAccessibleInterface* RulerAccessible::focusChild() const {
    const auto ruler = FRuler.lock();
    if (!ruler || !isValid() || !widget()->hasFocus()) return QAccessibleWidget::focusChild();
    const int range = ruler->RangeUnderCaret();
    return range >= 0 ? child(range) : QAccessibleWidget::focusChild();
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    // Called with the name of every class the object derives from, so classes derived from the
    // widget get the ruler's interface too.
    if (key != QLatin1String("DayruleWidget") || object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<DayruleWidget*>(object);
    return DayruleWidgetPrivate::Made(*widget) ? new RulerAccessible(widget) : nullptr;
}

} // namespace

namespace dayrule_widget {

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace dayrule_widget
