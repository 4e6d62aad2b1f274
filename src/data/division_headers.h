/*
 * Fixed header lines that the standings lists print above each division. Each is a 16-character
 * division name followed by the same column labels. The NFC lines end in "vs. AFC" and the AFC
 * lines in "vs. NFC", naming the other conference's column.
 */
#pragma once
// The six division header lines over the standings lists, 69 characters each.

namespace quarvell {

// All six share one column layout, so widening one column means changing every header to keep them
// at 69 characters.
inline constexpr const char* NFCEastHeader =
    "NFC Eastern     W  L  T   PF   PA     Division   Conference  vs. AFC ";
inline constexpr const char* NFCCentralHeader =
    "NFC Central     W  L  T   PF   PA     Division   Conference  vs. AFC ";
inline constexpr const char* NFCWestHeader =
    "NFC Western     W  L  T   PF   PA     Division   Conference  vs. AFC ";
inline constexpr const char* AFCEastHeader =
    "AFC Eastern     W  L  T   PF   PA     Division   Conference  vs. NFC ";
inline constexpr const char* AFCCentralHeader =
    "AFC Central     W  L  T   PF   PA     Division   Conference  vs. NFC ";
inline constexpr const char* AFCWestHeader =
    "AFC Western     W  L  T   PF   PA     Division   Conference  vs. NFC ";

}  // namespace quarvell
