#pragma once
// Digital pool players for the tests: as records in memory and as the bytes of "Digital.dat".

#include <cstdint>
#include <string>

#include "sidepools/digital_file.h"

namespace quarvell::test {

inline DigitalPlayerRecord DigitalPlayer(const std::string& name, int team) {
  DigitalPlayerRecord p;
  p.Name = name;
  p.Name.resize(kDigitalNameLength, ' ');
  p.Team = static_cast<std::uint8_t>(team);
  return p;
}

// One 20-byte record: the name blank padded to 18 bytes, the team byte, then byte 19.
inline std::string DigitalRecordBytes(const std::string& name, int team, int seen = 0) {
  std::string bytes = name;
  bytes.resize(kDigitalNameLength, ' ');
  bytes += static_cast<char>(team);
  bytes += static_cast<char>(seen);
  return bytes;
}

}  // namespace quarvell::test
