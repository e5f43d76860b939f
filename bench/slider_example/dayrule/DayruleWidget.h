#pragma once
// The start-up peer's stand-in for the widget's header: the example program (examples/) built
// around a QSlider where the ruler is, so that bench/startup.sh times the same program with and
// without the ruler. It offers what the example calls and does nothing with it.

#include <QColor>
#include <QList>
#include <QSlider>
#include <QString>
#include <QTime>

class QUndoStack;

struct DayruleRange {
    DayruleRange() = default;
    DayruleRange(QTime startTime, QTime endTime, int kindIndex = 0)
        : start(startTime), end(endTime), kind(kindIndex) {}
    QTime start;
    QTime end;
    int kind = 0;
};

struct DayruleKind {
    DayruleKind(const QString& kindName, const QColor& kindColor = QColor())
        : name(kindName), color(kindColor) {}
    QString name;
    QColor color;
};

class DayruleResult {
public:
    explicit operator bool() const { return true; }
    QString message() const { return {}; }
};

class DayruleWidget : public QSlider {
    Q_OBJECT
public:
    enum class OverlapRule { Allow, Merge, Trim, Forbid };
    Q_ENUM(OverlapRule)

    // As high as the ruler, so that the window is laid out as the example's is.
    DayruleWidget() : QSlider(Qt::Horizontal) { setFixedHeight(58); }

    void setStartHour(int) {}
    DayruleResult addRange(QTime, QTime) { return {}; }
    DayruleResult addRange(const DayruleRange&) { return {}; }
    DayruleResult setKinds(const QList<DayruleKind>&) { return {}; }
    DayruleResult setBlockedRanges(const QList<DayruleRange>&) { return {}; }
    void setUndoStack(QUndoStack*) {}
    void setUndoableCalls(bool) {}
    void setOverlapRule(OverlapRule rule) {
        if (rule != m_rule) emit overlapRuleChanged(m_rule = rule);
    }
    int currentKind() const { return m_kind; }
    QColor selectedColor() const { return Qt::blue; }
    DayruleResult removeRange(int) { return {}; }
    QList<DayruleRange> ranges() const { return {}; }

public Q_SLOTS:
    void setCurrentKind(int kind) {
        if (kind != m_kind) emit currentKindChanged(m_kind = kind);
    }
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
    void currentKindChanged(int kind);
    void overlapRuleChanged(DayruleWidget::OverlapRule rule);
    void rangeRefused(const DayruleResult& result);

private:
    bool m_edit = false;
    bool m_merge = false;
    int m_kind = 0;
    OverlapRule m_rule = OverlapRule::Allow;
};
