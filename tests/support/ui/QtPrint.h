#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <ostream>

// How test failures show Qt's geometry and texts (found by argument lookup in the
// global namespace, where Qt's classes live).
inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
