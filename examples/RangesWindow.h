#pragma once
// The example's main window: the ruler on top, a row of time edits and buttons below it, and a
// list of the selected ranges that follows the ruler through its signals alone.

#include <QMainWindow>
#include <dayrule/DayruleWidget.h>

class QListWidget;
class QTimeEdit;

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

    DayruleWidget* m_ruler;
    QTimeEdit* m_start;
    QTimeEdit* m_end;
    QListWidget* m_list;
    bool m_printRanges;
};
