// The result's sentences, in the application's language (the catalogue's context
// "DayruleResult", with the widget's translations).
#include "dayrule/DayruleResult.h"

#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleSchedule.h"

#include <QCoreApplication>

QString DayruleResult::message() const {
    QString what;
    // Ranges are counted from 1, as people count them; kinds are named by their kind number,
    // the index a range's kind holds.
    enum class Names { Range, Kind } names = Names::Range;
    switch (m_error) {
    case NoError:
        return {};
    case InvalidTime:
        //: Why a range was refused: a start or end is no valid time.
        what = QCoreApplication::translate("DayruleResult", "not a valid time");
        break;
    case AfterLastQuarter:
        //: Why a range was refused: a time after 23:45, which the ruler cannot show.
        what = QCoreApplication::translate("DayruleResult",
                                           "a time after 23:45, the ruler's last quarter");
        break;
    case EmptyRange:
        //: Why a range was refused: it would be shorter than a quarter hour.
        what =
            QCoreApplication::translate("DayruleResult", "start and end fall on the same quarter");
        break;
    case NoSuchRange:
        //: Why a removal was refused: the ruler has no range of that number.
        what = QCoreApplication::translate("DayruleResult", "there is no such range");
        break;
    case UnreadableText:
        //: Why a range was refused: one of its texts does not read as a clock time.
        what = QCoreApplication::translate("DayruleResult", "the text is no clock time");
        break;
    case UnequalLists:
        //: Why ranges given as texts were refused: there are more starts than ends or the other
        //: way round.
        what = QCoreApplication::translate("DayruleResult",
                                           "the start and end lists differ in length");
        break;
    case NoSuchDay:
        //: Why a schedule's range was refused: its day is none of Monday to Sunday.
        what = QCoreApplication::translate("DayruleResult", "not a day of the week");
        break;
    case NoSuchKind:
        //: Why a range was refused: its kind (a category such as "Comfort") is not in the table.
        what = QCoreApplication::translate("DayruleResult",
                                           "its kind has no entry in the table of kinds");
        break;
    case TooManyRanges:
        //: Why ranges were refused: %1 is the most a day of a schedule holds.
        what = QCoreApplication::translate("DayruleResult", "more ranges than a day keeps (%1)")
                   .arg(DayruleSchedule::MaxRangesPerDay);
        break;
    case BadKindName:
        //: Why a kind was refused: %1 is the longest name a kind may have.
        what = QCoreApplication::translate("DayruleResult",
                                           "a kind needs a name of 1 to %1 characters")
                   .arg(DayruleKind::MaxNameLength);
        names = Names::Kind;
        break;
    case DuplicateKind:
        //: Why a kind was refused: two kinds of the table have the same name.
        what = QCoreApplication::translate("DayruleResult", "another kind has the same name");
        names = Names::Kind;
        break;
    case KindInUse:
        //: Why a table of kinds was refused: it lacks a kind that a stored range has.
        what = QCoreApplication::translate(
            "DayruleResult", "a stored range has this kind, which the new table lacks");
        names = Names::Kind;
        break;
    case TooManyKinds:
        //: Why a table of kinds was refused: %1 is the most kinds a schedule holds.
        what = QCoreApplication::translate("DayruleResult", "more kinds than a schedule keeps (%1)")
                   .arg(DayruleSchedule::MaxKinds);
        break;
    case BlockedTime:
        //: Why a range was refused: it lies in time the application blocked (a lunch hour).
        what = QCoreApplication::translate("DayruleResult", "it lies in blocked time");
        break;
    case TooShort:
        //: Why a range was refused: it, or what trimming it off would leave of another range, is
        //: shorter than the shortest range the application allows.
        what = QCoreApplication::translate(
            "DayruleResult", "it, or what it leaves of another range, is shorter than the minimum");
        break;
    case RangeLimit:
        //: Why a range was refused: the application allows no more ranges.
        what = QCoreApplication::translate("DayruleResult",
                                           "one range more than the most the ruler keeps");
        break;
    case Overlap:
        //: Why a range was refused: it overlaps another, and the application forbids overlaps.
        what = QCoreApplication::translate("DayruleResult", "it overlaps another range");
        break;
    }
    if (m_index < 0) return what;
    if (names == Names::Kind)
        //: A refusal of one kind: %1 is its kind number, %2 the reason.
        return QCoreApplication::translate("DayruleResult", "kind %1: %2")
            .arg(QString::number(m_index), what);
    //: A refusal of one range: %1 is its number, counted from 1, %2 the reason.
    return QCoreApplication::translate("DayruleResult", "range %1: %2")
        .arg(QString::number(m_index + 1), what);
}
