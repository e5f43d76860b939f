/*
 * Builds the window around one week widget, which holds the schedule, and one undo stack, whose
 * clean state stands for "nothing to save". Opening and saving carry a schedule between the widget
 * and a file, and only on success move the remembered file name and that clean state. The three
 * calls main uses, to open, save and print, show no dialog; the menu handlers wrap the first two
 * in file dialogs and messages. New, Open and closing first ask whether unsaved changes may go.
 */
#include "WeekWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A thermostat's kinds: kind 0 is the ruler's own block colour.
const QList<DayruleKind> kKinds = {DayruleKind(QStringLiteral("Standard")),
                                   DayruleKind(QStringLiteral("Comfort"), QColor("#e07020")),
                                   DayruleKind(QStringLiteral("Eco"), QColor("#3a9a48"))};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the width and height given, so 13 by 13 frames
    // the whole 14 by 14 pixmap; with 14 the right and bottom edges would fall outside it.
    painter.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

const QString kFilter =
    QStringLiteral("Schedules (*.json *.ics);;JSON (*.json);;iCalendar (*.ics)");

// "Mon", whatever the user's language: the printed lines are for scripts.
QString ShortName(Qt::DayOfWeek day) {
    return QLocale::c().dayName(day, QLocale::ShortFormat);
}

// Asks for the days to copy a day to; empty when the user cancels.
QList<Qt::DayOfWeek> AskDays(QWidget* parent, const DayruleWeekWidget& week, Qt::DayOfWeek from) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Copy %1 to").arg(week.locale().dayName(from)));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("Copy the ranges of %1 to:").arg(week.locale().dayName(from))));
    // The dialog owns the boxes through its layout, so these pointers hold until the function
    // returns.
    QList<QPair<Qt::DayOfWeek, QCheckBox*>> boxes;
    for (const Qt::DayOfWeek day : week.days()) {
        if (day == from) continue;
        auto* box = new QCheckBox(week.locale().dayName(day));
        layout->addWidget(box);
        boxes.append({day, box});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel and closing the dialog both give an empty list, and so does OK with no box checked;
    // the caller treats them alike and copies nothing.
    if (dialog.exec() != QDialog::Accepted) return {};
    QList<Qt::DayOfWeek> days;
    for (const auto& [day, box] : boxes)
        if (box->isChecked()) days.append(day);
    return days;
}

} // namespace

WeekWindow::WeekWindow(QWidget* parent)
    : QMainWindow(parent), m_week(new DayruleWeekWidget), m_kinds(new QButtonGroup(this)),
      m_legend(new QWidget) {
    // The whole day, nights included, with editing in place; the user's changes, and the
    // window's own (a copy, a clear), are steps to undo.
    m_week->setTimeSlots(24);
    m_week->setEditRanges(true);
    m_week->setUndoStack(&m_undo);
    m_week->setUndoableCalls(true);
    (void)m_week->setKinds(kKinds);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"), QKeySequence::New, this, &WeekWindow::newFile);
    file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &WeekWindow::open);
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &WeekWindow::save);
    file->addAction(QStringLiteral("Save &As..."), QKeySequence::SaveAs, this, &WeekWindow::saveAs);
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = m_undo.createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo.createRedoAction(this, QStringLiteral("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Copy Day to..."), this, &WeekWindow::copyDayTo);
    // The lambda asks for the current day when the action is triggered; a day read here would stay
    // the one current at start.
    edit->addAction(QStringLiteral("C&lear Day"), this,
                    [this] { m_week->clearDay(m_week->currentDay()); });
    edit->addAction(QStringLiteral("Clear &Every Day"), m_week, &DayruleWeekWidget::clearAll);

    // The legend: one button per kind, in its colour; Alt+1 is the first, Alt+2 the second...
    new QHBoxLayout(m_legend);
    m_legend->layout()->setContentsMargins(0, 0, 0, 0);
    // idClicked comes from clicks and not from setChecked, so the connection below can check a
    // button without sending the kind back to the widget in a loop.
    connect(m_kinds, &QButtonGroup::idClicked, m_week, &DayruleWeekWidget::setCurrentKind);
    connect(m_week, &DayruleWeekWidget::currentKindChanged, this, [this](int kind) {
        if (QAbstractButton* button = m_kinds->button(kind)) button->setChecked(true);
    });
    connect(m_week, &DayruleWeekWidget::kindsChanged, this, &WeekWindow::showKinds);
    // The kinds were set before kindsChanged was connected, so the first legend has to be built by
    // hand.
    showKinds();
    connect(m_week, &DayruleWeekWidget::rangeRefused, this,
            [this](Qt::DayOfWeek day, const DayruleResult& result) {
                statusBar()->showMessage(
                    QStringLiteral("%1: %2").arg(m_week->locale().dayName(day), result.message()));
            });

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(m_legend);
    column->addWidget(m_week);
    column->addWidget(new QLabel(QStringLiteral(
        "Drag across the days to select the same hours on each. Right-click a day, or press "
        "Ctrl+C and Ctrl+V, to copy it.")));
    column->addStretch();
    setCentralWidget(central);
    resize(1000, 290);

    connect(&m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    showFileName();
}

// Reads into a local schedule first, so a file that fails to load returns before the widget, the
// undo steps or the file name are touched. Success can still come with skipped entries, which the
// caller has to report.
DayruleFileResult WeekWindow::openFile(const QString& fileName) {
    DayruleSchedule schedule;
    DayruleFileResult read = DayruleScheduleFile::load(fileName, &schedule);
    if (!read) return read;
    // A file without kinds holds ranges of kind 0 only: the window's kinds stay to draw with.
    if (schedule.kinds().isEmpty()) (void)schedule.setKinds(kKinds);
    // The widget's refusal is turned into a file result, so callers have one kind of error to
    // handle.
    if (const DayruleResult set = m_week->setSchedule(schedule); !set)
        return DayruleFileResult(DayruleFileResult::BadValue, set.message());
    // What was read is the file's, not a change to undo.
    m_undo.clear();
    m_fileName = fileName;
    showFileName();
    return read;
}

// The clean mark and the file name change only after the write succeeds; after a failure the
// window still counts as modified and keeps its old name.
DayruleFileResult WeekWindow::saveFile(const QString& fileName) {
    DayruleFileResult written = DayruleScheduleFile::save(fileName, m_week->schedule());
    if (!written) return written;
    // Marks the present step as the saved one without dropping the history: undoing past it makes
    // the window modified, and redoing back to it makes it unmodified again.
    m_undo.setClean();
    m_fileName = fileName;
    showFileName();
    return written;
}

QStringList WeekWindow::printed() const {
    const DayruleSchedule schedule = m_week->schedule();
    QStringList lines;
    // Runs from Monday to Sunday whatever day the user's locale starts the week with; a day
    // without ranges adds no line.
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
        const auto day = static_cast<Qt::DayOfWeek>(d);
        for (const DayruleRange& range : schedule.ranges(day)) {
            QString line = ShortName(day) + ' ' + DayruleRange(range.start, range.end).toString();
            // Kind 0 and a number past the end of the list add no name. With this window's own
            // kinds, kind 1 on Monday gives "Mon 09:00-17:00 Comfort", and kind 0 just "Mon
            // 09:00-17:00".
            if (range.kind > 0 && range.kind < schedule.kinds().size())
                line += ' ' + schedule.kinds().at(range.kind).name;
            lines.append(line);
        }
    }
    return lines;
}

// Quit in the File menu calls close(), so it passes through this question too; ignoring the event
// keeps the window open.
void WeekWindow::closeEvent(QCloseEvent* event) {
    if (maySetAside())
        event->accept();
    else
        event->ignore();
}

void WeekWindow::newFile() {
    if (!maySetAside()) return;
    m_week->clearAll();
    (void)m_week->setKinds(kKinds);
    // Has to follow the clearing above, which is itself a step to undo: emptying the stack last
    // leaves the new week unmodified, with no way back into the old one.
    m_undo.clear();
    m_fileName.clear();
    showFileName();
}

void WeekWindow::open() {
    if (!maySetAside()) return;
    const QString fileName =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open"), {}, kFilter);
    if (fileName.isEmpty()) return;
    const DayruleFileResult read = openFile(fileName);
    if (!read) {
        QMessageBox::warning(this, QStringLiteral("Open"),
                             QStringLiteral("%1 cannot be read: %2")
                                 .arg(QFileInfo(fileName).fileName(), read.message()));
        return;
    }
    // The schedule is already in the window by now; the message only tells the user which lines
    // were left out.
    if (!read.skipped().isEmpty()) {
        QStringList lines;
        for (const DayruleFileResult::Skipped& s : read.skipped())
            lines.append(QStringLiteral("line %1: %2").arg(s.line).arg(s.message));
        QMessageBox::information(this, QStringLiteral("Open"),
                                 QStringLiteral("Not everything in the file is kept:\n") +
                                     lines.join('\n'));
    }
}

// False means nothing was written, whether the write failed or the user cancelled the file dialog;
// maySetAside relies on this to keep the changes.
bool WeekWindow::save() {
    if (m_fileName.isEmpty()) return saveAs();
    const DayruleFileResult written = saveFile(m_fileName);
    if (!written) QMessageBox::warning(this, QStringLiteral("Save"), written.message());
    return written.ok();
}

bool WeekWindow::saveAs() {
    QString fileName =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), m_fileName, kFilter);
    if (fileName.isEmpty()) return false;
    DayruleScheduleFile::Format format;
    // Only whether the name tells a format matters here, since saveFile takes the name alone; a
    // name that tells none gets the JSON ending.
    if (!DayruleScheduleFile::formatOfFileName(fileName, &format)) fileName += ".json";
    const DayruleFileResult written = saveFile(fileName);
    if (!written) QMessageBox::warning(this, QStringLiteral("Save As"), written.message());
    return written.ok();
}

// The day is read once, before the dialog, so the day named there is the one copied.
void WeekWindow::copyDayTo() {
    const Qt::DayOfWeek from = m_week->currentDay();
    const QList<Qt::DayOfWeek> to = AskDays(this, *m_week, from);
    if (!to.isEmpty()) (void)m_week->copyDay(from, to);
}

// Answering Save lets the changes go only if the save succeeds, so a cancelled file dialog or a
// failed write also stops the close, New or Open that asked. Cancel returns false as well.
bool WeekWindow::maySetAside() {
    if (m_undo.isClean()) return true;
    const auto answer = QMessageBox::warning(
        this, QStringLiteral("Weekly schedule"),
        QStringLiteral("The week has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void WeekWindow::showKinds() {
    // buttons() returns a list of its own, so deleting a button, which also takes it out of the
    // group, does not disturb the loop.
    for (QAbstractButton* button : m_kinds->buttons()) delete button;
    auto* row = static_cast<QHBoxLayout*>(m_legend->layout());
    while (QLayoutItem* item = row->takeAt(0)) delete item;
    row->addWidget(new QLabel(QStringLiteral("Kind:")));
    const QList<DayruleKind> kinds = m_week->kinds();
    for (int i = 0; i < kinds.size(); ++i) {
        auto* button = new QToolButton;
        button->setText(kinds[i].name);
        // Nine digit keys serve the first nine kinds: i = 0 gives Alt+1 and i = 8 gives Alt+9,
        // while a tenth kind gets a button without a shortcut.
        if (i < 9) button->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        // A kind without a valid colour of its own shows the widget's block colour.
        button->setIcon(
            Swatch(kinds[i].color.isValid() ? kinds[i].color : m_week->selectedColor()));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        button->setChecked(i == m_week->currentKind());
        // The button's id is the kind's index, which lets idClicked go straight to setCurrentKind
        // and button(kind) find the button to check.
        m_kinds->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch();
}

// Qt puts its modified mark where "[*]" stands, so both titles contain it and are set before
// setWindowModified. A file home.json gives "home.json[*] - Weekly schedule", without its folder.
void WeekWindow::showFileName() {
    setWindowTitle(m_fileName.isEmpty() ? QStringLiteral("Weekly schedule[*]")
                                        : QFileInfo(m_fileName).fileName() +
                                              QStringLiteral("[*] - Weekly schedule"));
    setWindowModified(!m_undo.isClean());
}
