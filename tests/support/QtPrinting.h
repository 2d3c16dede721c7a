// Readable test failures for Qt's value types.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets GoogleTest print Qt values readably: it finds the PrintTo overload by argument-dependent
// lookup, as Qt's types and these functions share the global namespace.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[';
    // A blank follows each text, the last too: a and b print as ["a" "b" ].
    for (const QString& text : list) *out << '"' << text.toStdString() << "\" ";
    *out << ']';
}
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << 'x' << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
