// The accessible interface of DayruleWeekWidget: the week as a table of days and their ranges.
//
// A table, because that is how a week reads: a screen reader names a row by its header (the
// day) and a cell by its text and place ("09:00 to 10:30, row 1, column 2"). The children are,
// row by row, the row's header and then its cells; each reads the widget every time, so the
// interface of a cell is always the cell at its row and column, and is invalid while the table
// has no such cell. While the widget has the focus, the caret's range is the focused cell, or
// the caret's day's header when the caret is on no range.
#include "widget/week/WeekAccessible.h"

#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

namespace {

using Widget = DayruleWeekWidget;
using Private = DayruleWeekWidgetPrivate;

int RowCount(const Widget& w) {
    return static_cast<int>(Private::Of(w).Rows().size());
}

int ColumnCount(const Widget& w) {
    return Private::Of(w).MostRanges();
}

// One cell of the table, or (column -1) the header of a row.
class WeekCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    WeekCell(Widget* widget, int row, int column) : FWidget(widget), FRow(row), FColumn(column) {}

    bool isValid() const override {
        return FWidget && Private::Made(*FWidget) && FRow < RowCount(*FWidget) &&
               FColumn < ColumnCount(*FWidget);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FWidget ? FWidget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && FColumn >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QAccessible::Role role() const override {
        return FColumn < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        const Private& p = Private::Of(*FWidget);
        const int day = Day();
        if (FColumn < 0) return dayrule_week::LongDayName(*FWidget, day);
        const vcl::TDayrule& ruler = p.Ruler(day);
        return FColumn < ruler.RangeCount() ? QString::fromStdString(ruler.RangeName(FColumn))
                                            : QString();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const Private& p = Private::Of(*FWidget);
        const dayrule_week::WeekLayout layout = p.Layout();
        if (FColumn < 0) {
            const QRect cell = layout.NameCell(FRow);
            return {FWidget->mapToGlobal(cell.topLeft()), cell.size()};
        }
        const vcl::TDayrule& ruler = p.Ruler(Day());
        if (FColumn >= ruler.RangeCount()) return {};
        const vcl::TRect r = ruler.RangeRect(FColumn);
        if (r.Left >= r.Right || r.Top >= r.Bottom) return {};
        const QPoint at = layout.Origin(FRow) + QPoint(r.Left, r.Top);
        return {FWidget->mapToGlobal(at), QSize(r.Right - r.Left, r.Bottom - r.Top)};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const Private& p = Private::Of(*FWidget);
        s.focusable = true;
        s.readOnly = FWidget->isReadOnly();
        if (FWidget->hasFocus() && p.CurrentRow() == FRow) {
            const int under = p.Ruler(Day()).RangeUnderCaret();
            s.focused = FColumn < 0 ? under < 0 : under == FColumn;
        }
        // A cell past the day's last range, or a range the ruler shows nothing of.
        if (rect().isEmpty()) s.invisible = s.offscreen = true;
        return s;
    }

    // The cell interface.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const Widget* Owner() const { return FWidget.data(); }
    int Row() const { return FRow; }
    int Column() const { return FColumn; }

private:
    int Day() const { return Private::Of(*FWidget).Rows()[static_cast<std::size_t>(FRow)]; }

    QPointer<Widget> FWidget;
    int FRow;
    int FColumn;
};

class WeekAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit WeekAccessible(Widget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    ~WeekAccessible() override {
        for (const auto& [place, id] : FCells) QAccessible::deleteAccessibleInterface(id);
    }
    WeekAccessible(const WeekAccessible&) = delete;
    WeekAccessible& operator=(const WeekAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name:
            //: What a screen reader calls the week widget, a table of days and their ranges.
            return W().accessibleName().isEmpty() ? DayruleWeekWidget::tr("Week")
                                                  : W().accessibleName();
        case QAccessible::Description:
            return W().accessibleDescription().isEmpty()
                       ? QString::fromStdString(Private::Of(W()).Ruler(0).Description())
                       : W().accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = W().isReadOnly();
        return s;
    }

    int childCount() const override { return RowCount(W()) * (ColumnCount(W()) + 1); }
    QAccessibleInterface* child(int index) const override {
        const int across = ColumnCount(W()) + 1;
        if (index < 0 || index >= childCount()) return nullptr;
        return Cell(index / across, index % across - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const WeekCell*>(child);
        if (!cell || cell->Owner() != &W() || !cell->isValid()) return -1;
        return cell->Row() * (ColumnCount(W()) + 1) + cell->Column() + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!W().hasFocus()) return QAccessibleWidget::focusChild();
        const Private& p = Private::Of(W());
        const int row = p.CurrentRow();
        return Cell(row, p.RulerOfRow(row).RangeUnderCaret());
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return Cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        //: A screen reader's name of a column of the week's table: its ranges' place in their
        //: day (%1 counts from 1).
        return DayruleWeekWidget::tr("Range %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        if (row < 0 || row >= rowCount()) return {};
        return dayrule_week::LongDayName(W(),
                                         Private::Of(W()).Rows()[static_cast<std::size_t>(row)]);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ColumnCount(W()); }
    int rowCount() const override { return RowCount(W()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Row r's header for column -1.
    QAccessibleInterface* Cell(int row, int column) const {
        QAccessible::Id& id = FCells[{row, column}];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new WeekCell(const_cast<Widget*>(&W()), row, column));
        return QAccessible::accessibleInterface(id);
    }

private:
    const Widget& W() const { return *static_cast<const Widget*>(widget()); }

    // The cells made so far; the accessibility cache owns them.
    mutable std::map<std::pair<int, int>, QAccessible::Id> FCells;
};

QList<QAccessibleInterface*> WeekCell::rowHeaderCells() const {
    if (!isValid()) return {};
    auto* table = static_cast<WeekAccessible*>(parent());
    return {table->Cell(FRow, -1)};
}

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String("DayruleWeekWidget") || object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<Widget*>(object);
    return Private::Made(*widget) ? new WeekAccessible(widget) : nullptr;
}

} // namespace

namespace dayrule_week {

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace dayrule_week

// ---- the private side ----------------------------------------------------------------------

int DayruleWeekWidgetPrivate::MostRanges() const {
    int most = 0;
    for (const int day : FRows) most = std::max(most, Ruler(day).RangeCount());
    return most;
}

// What changed since the last call is announced: the cells (a change of the ranges or the days),
// and while the widget has the focus the cell or header the caret is on.
void DayruleWeekWidgetPrivate::SyncAccessible() {
    if (!Made(q) || !QAccessible::isActive()) return;
    QString value;
    for (const int day : FRows)
        value += DayName(day) + ':' + QString::fromStdString(Ruler(day).ValueText()) + '\n';
    if (value != FAccessibleValue) {
        FAccessibleValue = value;
        QAccessibleTableModelChangeEvent reset(&q, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        QAccessibleEvent reorder(&q, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    int focus = -1;
    if (q.hasFocus()) {
        focus = FCurrentRow * (MostRanges() + 1) + RulerOfRow(FCurrentRow).RangeUnderCaret() + 1;
    }
    if (focus == FAccessibleFocus) return;
    FAccessibleFocus = focus;
    if (focus < 0) return;
    QAccessibleEvent event(&q, QAccessible::Focus);
    event.setChild(focus);
    QAccessible::updateAccessibility(&event);
}
