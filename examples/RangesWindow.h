#pragma once
// The example's main window: the ruler on top, a row of time edits and buttons below it, a legend
// of the kinds of range with the blocked lunch hour and the overlap rule, and a list of the
// ranges that follows the ruler through its signals alone. Edit > Undo and Redo work on every
// change of the ranges.

#include <QMainWindow>
#include <dayrule/DayruleWidget.h>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QTimeEdit;
class QUndoStack;

class RangesWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RangesWindow(bool printRanges, QWidget* parent = nullptr);

    DayruleWidget& ruler() const { return *m_ruler; }

private:
    void addRange();
    void removeRange();
    void showRanges();
    void showSelection(QTime start, QTime end, bool appended);
    void blockLunch(bool on);
    QString rangeText(const DayruleRange& range) const;

    DayruleWidget* m_ruler;
    QTimeEdit* m_start;
    QTimeEdit* m_end;
    QListWidget* m_list;
    QButtonGroup* m_kinds;
    QCheckBox* m_lunch;
    QComboBox* m_rule;
    QUndoStack* m_undo;
    bool m_printRanges;
};
