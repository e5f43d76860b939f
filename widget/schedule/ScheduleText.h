#pragma once
// The texts both file formats share: day keys, clock times, colours and kind names.

#include "dayrule/DayruleKind.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QTime>

namespace dayrule_schedule {

// "monday" to "sunday".
QString DayKey(Qt::DayOfWeek day);
// "09:00".
QByteArray ClockText(QTime time);
// A time "hh:mm" from "00:00" to "23:59", and for an end also "24:00", the end of the day, which
// is 00:00 as the ruler stores it. Invalid for any other text; *onGrid says whether the minutes
// fall on a quarter.
QTime TimeOfText(const QString& text, bool end, bool* onGrid);
// "#rrggbb", or "#aarrggbb" for a colour that is not opaque.
QByteArray ColorText(const QColor& color);
// The colour of such a text; invalid for any other.
QColor ColorOfText(const QString& text);
// The index of the kind of that name, or -1.
int KindOfName(const QList<DayruleKind>& kinds, const QString& name);
// Why a file of `size` bytes is not read.
QString TooLargeReason(qint64 size);

} // namespace dayrule_schedule
