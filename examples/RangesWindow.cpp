#include "RangesWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>
#include <QTimeEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The kinds of a working day: kind 0 is the ruler's own block colour.
const QList<DayruleKind> kKinds = {DayruleKind("Work"), DayruleKind("Meeting", QColor("#e07020")),
                                   DayruleKind("Travel", QColor("#3a9a48"))};
// The legend's labels, with their keys (Alt and the underlined letter).
const char* const kKindLabels[] = {"&Work", "Mee&ting", "Tra&vel"};

const DayruleRange kLunch(QTime(12, 0), QTime(13, 0));

using Rule = DayruleWidget::OverlapRule;
const std::pair<const char*, Rule> kRules[] = {
    {"Allow", Rule::Allow}, {"Merge", Rule::Merge}, {"Trim", Rule::Trim}, {"Forbid", Rule::Forbid}};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

} // namespace

RangesWindow::RangesWindow(bool printRanges, QWidget* parent)
    : QMainWindow(parent), m_ruler(new DayruleWidget), m_start(new QTimeEdit(QTime(9, 0))),
      m_end(new QTimeEdit(QTime(10, 30))), m_list(new QListWidget), m_kinds(new QButtonGroup(this)),
      m_lunch(new QCheckBox("&Lunch 12:00-13:00 blocked")), m_rule(new QComboBox),
      m_undo(new QUndoStack(this)), m_printRanges(printRanges) {
    setWindowTitle("Dayrule example");
    // A working day: twelve hours from 8:00.
    m_ruler->setStartHour(8);
    m_start->setDisplayFormat("HH:mm");
    m_end->setDisplayFormat("HH:mm");

    // Every change of the ranges, by the user or by the buttons below, is a step to undo.
    m_ruler->setUndoStack(m_undo);
    m_ruler->setUndoableCalls(true);
    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* undo = m_undo->createUndoAction(this);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this);
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);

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
    // Editing in place, off by default: the box and the ruler follow each other through the
    // property's signal.
    auto* editInPlace = new QCheckBox("Edit &in place");
    row->addWidget(editInPlace);
    connect(editInPlace, &QCheckBox::toggled, m_ruler, &DayruleWidget::setEditRanges);
    connect(m_ruler, &DayruleWidget::editRangesChanged, editInPlace, &QCheckBox::setChecked);

    // The legend: one button per kind, in its colour; the one checked is the kind the user
    // draws.
    (void)m_ruler->setKinds(kKinds);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel("Kind:"));
    for (int i = 0; i < kKinds.size(); ++i) {
        auto* button = new QToolButton;
        button->setText(kKindLabels[i]);
        button->setIcon(
            Swatch(kKinds[i].color.isValid() ? kKinds[i].color : m_ruler->selectedColor()));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        button->setChecked(i == 0);
        m_kinds->addButton(button, i);
        legend->addWidget(button);
    }
    connect(m_kinds, &QButtonGroup::idClicked, m_ruler, &DayruleWidget::setCurrentKind);
    connect(m_ruler, &DayruleWidget::currentKindChanged, this,
            [this](int kind) { m_kinds->button(kind)->setChecked(true); });
    legend->addSpacing(16);
    legend->addWidget(m_lunch);
    connect(m_lunch, &QCheckBox::toggled, this, &RangesWindow::blockLunch);
    m_lunch->setChecked(true);
    legend->addSpacing(16);
    auto* ruleLabel = new QLabel("&Overlaps:");
    ruleLabel->setBuddy(m_rule);
    legend->addWidget(ruleLabel);
    for (const auto& [name, rule] : kRules) m_rule->addItem(name, QVariant::fromValue(rule));
    legend->addWidget(m_rule);
    legend->addStretch();
    connect(m_rule, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_ruler->setOverlapRule(m_rule->itemData(i).value<Rule>()); });
    connect(m_ruler, &DayruleWidget::overlapRuleChanged, this, [this](Rule rule) {
        m_rule->setCurrentIndex(m_rule->findData(QVariant::fromValue(rule)));
    });

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(m_ruler);
    column->addLayout(row);
    column->addLayout(legend);
    column->addWidget(m_list);
    setCentralWidget(central);
    resize(800, 400);

    connect(add, &QPushButton::clicked, this, &RangesWindow::addRange);
    connect(remove, &QPushButton::clicked, this, &RangesWindow::removeRange);
    connect(m_ruler, &DayruleWidget::rangesChanged, this, &RangesWindow::showRanges);
    connect(m_ruler, &DayruleWidget::rangeSelected, this, &RangesWindow::showSelection);
    connect(m_ruler, &DayruleWidget::rangeRefused, this,
            [this](const DayruleResult& result) { statusBar()->showMessage(result.message()); });
    showRanges();
}

void RangesWindow::addRange() {
    const DayruleResult result =
        m_ruler->addRange(DayruleRange(m_start->time(), m_end->time(), m_ruler->currentKind()));
    if (!result) statusBar()->showMessage(result.message());
}

void RangesWindow::removeRange() {
    const DayruleResult result = m_ruler->removeRange(m_list->currentRow());
    if (!result) statusBar()->showMessage("Choose a range in the list first.");
}

// A range that lies over lunch keeps the hour free to book: the box goes back off.
void RangesWindow::blockLunch(bool on) {
    const DayruleResult result =
        m_ruler->setBlockedRanges(on ? QList{kLunch} : QList<DayruleRange>{});
    if (result) return;
    statusBar()->showMessage(result.message());
    const QSignalBlocker quiet(m_lunch);
    m_lunch->setChecked(false);
}

// "09:00 - 10:30", and the kind's name after ranges of a kind other than the first.
QString RangesWindow::rangeText(const DayruleRange& range) const {
    QString text = range.start.toString("HH:mm") + " - " + range.end.toString("HH:mm");
    if (range.kind > 0 && range.kind < kKinds.size()) text += " " + kKinds[range.kind].name;
    return text;
}

// The list holds exactly the ruler's ranges, in its order, so row i is range i.
void RangesWindow::showRanges() {
    QStringList lines;
    m_list->clear();
    for (const DayruleRange& range : m_ruler->ranges()) {
        lines << rangeText(range);
        const QColor color = kKinds[range.kind].color;
        m_list->addItem(new QListWidgetItem(
            Swatch(color.isValid() ? color : m_ruler->selectedColor()), lines.back()));
    }
    if (m_printRanges) QTextStream(stdout) << "ranges: " << lines.join(", ") << Qt::endl;
}

void RangesWindow::showSelection(QTime start, QTime end, bool appended) {
    m_start->setTime(start);
    m_end->setTime(end);
    statusBar()->showMessage(
        QString("Selected %1%2")
            .arg(rangeText({start, end}), appended ? ", added to the others" : ""));
}
