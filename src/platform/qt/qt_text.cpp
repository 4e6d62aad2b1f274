/*
 * Converts at the Qt edge by going through UTF-8 in both directions.
 */
#include "platform/qt/qt_text.h"

#include "platform/cp1252.h"

namespace quarvell {

QString ToQString(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQString(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace quarvell
