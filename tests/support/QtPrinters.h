#pragma once
// How GoogleTest prints the Qt values tests compare: strings, colours, sizes and variants as
// text, so that a failure says what was found.

#include <QColor>
#include <QDebug>
#include <QSize>
#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}

inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

inline void PrintTo(const QVariant& v, std::ostream* os) {
    QString text;
    QDebug(&text).nospace() << v;
    *os << text.toStdString();
}
