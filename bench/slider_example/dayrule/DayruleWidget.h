#pragma once
// The start-up peer's stand-in for the widget's header: the example program (examples/) built
// around a QSlider where the ruler is, so that bench/startup.sh times the same program with and
// without the ruler. It offers what the example calls and does nothing with it.

#include <QList>
#include <QSlider>
#include <QString>
#include <QTime>

struct DayruleRange {
    QTime start;
    QTime end;
};

class DayruleResult {
public:
    explicit operator bool() const { return true; }
    QString message() const { return {}; }
};

class DayruleWidget : public QSlider {
    Q_OBJECT
public:
    // As high as the ruler, so that the window is laid out as the example's is.
    DayruleWidget() : QSlider(Qt::Horizontal) { setFixedHeight(58); }

    void setStartHour(int) {}
    DayruleResult addRange(QTime, QTime) { return {}; }
    DayruleResult removeRange(int) { return {}; }
    QList<DayruleRange> ranges() const { return {}; }

public Q_SLOTS:
    void setEditRanges(bool on) {
        if (on != m_edit) emit editRangesChanged(m_edit = on);
    }
    void setMergeRanges(bool on) {
        if (on != m_merge) emit mergeRangesChanged(m_merge = on);
    }

Q_SIGNALS:
    void editRangesChanged(bool on);
    void mergeRangesChanged(bool on);
    void rangesChanged();
    void rangeSelected(QTime start, QTime end, bool appended);

private:
    bool m_edit = false;
    bool m_merge = false;
};
