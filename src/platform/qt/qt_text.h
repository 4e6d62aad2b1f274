#pragma once
// Conversions between the domain's Windows-1252 text and Qt's strings, at the window edge.

#include <QString>
#include <string>
#include <string_view>

namespace quarvell {

QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);  // characters Windows-1252 lacks become "?"

}  // namespace quarvell
