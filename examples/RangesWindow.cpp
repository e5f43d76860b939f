#include "RangesWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QString RangeText(const DayruleRange& range) {
    return range.start.toString("HH:mm") + " - " + range.end.toString("HH:mm");
}

} // namespace

RangesWindow::RangesWindow(bool printRanges, QWidget* parent)
    : QMainWindow(parent), m_ruler(new DayruleWidget), m_start(new QTimeEdit(QTime(9, 0))),
      m_end(new QTimeEdit(QTime(10, 30))), m_list(new QListWidget), m_printRanges(printRanges) {
    setWindowTitle("Dayrule example");
    // A working day: twelve hours from 8:00.
    m_ruler->setStartHour(8);
    m_start->setDisplayFormat("HH:mm");
    m_end->setDisplayFormat("HH:mm");

    auto* add = new QPushButton("&Add");
    auto* remove = new QPushButton("&Remove");
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("From"));
    row->addWidget(m_start);
    row->addWidget(new QLabel("to"));
    row->addWidget(m_end);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    // Editing in place and merging, both off by default: the boxes and the ruler follow each
    // other through the properties' signals.
    auto* edit = new QCheckBox("&Edit in place");
    auto* merge = new QCheckBox("&Merge");
    row->addWidget(edit);
    row->addWidget(merge);
    connect(edit, &QCheckBox::toggled, m_ruler, &DayruleWidget::setEditRanges);
    connect(m_ruler, &DayruleWidget::editRangesChanged, edit, &QCheckBox::setChecked);
    connect(merge, &QCheckBox::toggled, m_ruler, &DayruleWidget::setMergeRanges);
    connect(m_ruler, &DayruleWidget::mergeRangesChanged, merge, &QCheckBox::setChecked);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(m_ruler);
    column->addLayout(row);
    column->addWidget(m_list);
    setCentralWidget(central);
    resize(800, 400);

    connect(add, &QPushButton::clicked, this, &RangesWindow::addRange);
    connect(remove, &QPushButton::clicked, this, &RangesWindow::removeRange);
    connect(m_ruler, &DayruleWidget::rangesChanged, this, &RangesWindow::showRanges);
    connect(m_ruler, &DayruleWidget::rangeSelected, this, &RangesWindow::showSelection);
    showRanges();
}

void RangesWindow::addRange() {
    const DayruleResult result = m_ruler->addRange(m_start->time(), m_end->time());
    if (!result) statusBar()->showMessage(result.message());
}

void RangesWindow::removeRange() {
    const DayruleResult result = m_ruler->removeRange(m_list->currentRow());
    if (!result) statusBar()->showMessage("Choose a range in the list first.");
}

// The list holds exactly the ruler's ranges, in its order, so row i is range i.
void RangesWindow::showRanges() {
    QStringList lines;
    for (const DayruleRange& range : m_ruler->ranges()) lines << RangeText(range);
    m_list->clear();
    m_list->addItems(lines);
    if (m_printRanges) QTextStream(stdout) << "ranges: " << lines.join(", ") << Qt::endl;
}

void RangesWindow::showSelection(QTime start, QTime end, bool appended) {
    m_start->setTime(start);
    m_end->setTime(end);
    statusBar()->showMessage(
        QString("Selected %1%2")
            .arg(RangeText({start, end}), appended ? ", added to the others" : ""));
}
