#pragma once
// Windows-1252 text: the byte encoding of every stored file, report and page.
// Domain code keeps text as std::string holding these bytes (one byte, one column);
// these functions convert at the edge to and from UTF-8.

#include <string>
#include <string_view>

namespace quarvell {

// Each byte becomes its Unicode character; bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 lacks become "?". Invalid UTF-8 sequences also become "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

}  // namespace quarvell
