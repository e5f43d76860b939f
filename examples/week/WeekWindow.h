#pragma once
// The example's main window: the week editor, a legend of the kinds of range (the one checked is
// the kind the user draws), the File and Edit menus, the file it shows and whether it has changes
// that are not saved.

#include <QButtonGroup>
#include <QMainWindow>
#include <QUndoStack>
#include <dayrule/DayruleScheduleFile.h>
#include <dayrule/DayruleWeekWidget.h>

class WeekWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WeekWindow(QWidget* parent = nullptr);

    DayruleWeekWidget& week() const { return *m_week; }
    // Reads a file into the window; what it could not keep is listed in `skipped`. Refused, the
    // window keeps what it had.
    DayruleFileResult openFile(const QString& fileName);
    // Writes the week to a file, JSON or iCalendar as its name says.
    DayruleFileResult saveFile(const QString& fileName);
    // One line per day and range, Monday first: "Mon 09:00-17:00 Comfort".
    QStringList printed() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void newFile();
    void open();
    bool save();
    bool saveAs();
    void copyDayTo();
    // Whether what is not saved may go: saved first, or let go, when the user says so.
    bool maySetAside();
    void showFileName();
    // The legend's buttons for the week's kinds, again whenever they change (a file brings its
    // own).
    void showKinds();

    DayruleWeekWidget* m_week;
    QButtonGroup* m_kinds;
    QWidget* m_legend;
    QUndoStack m_undo;
    QString m_fileName;
};
