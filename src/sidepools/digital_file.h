#pragma once
// The digital pool's players and their file "Digital.dat": records of 20 bytes, no header.
// Each player holds one NFL team; the file is rewritten whole through "Temp.dat".

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/load_result.h"
#include "platform/safe_file.h"

namespace quarvell {

struct ProgramState;

inline constexpr const char* kDigitalFile = "Digital.dat";
constexpr int kDigitalRecordSize = 20;
constexpr int kDigitalNameLength = 18;
// The editor stores at most this many bytes of a name, so the field's last byte is a blank.
constexpr int kDigitalStoredName = 17;

struct DigitalPlayerRecord {
  std::string Name = std::string(kDigitalNameLength, ' ');  // Windows-1252, blank padded
  std::uint8_t Team = 0;                                    // the team the player holds, 1..30
  // Written as 0; the display sets it in memory to the number of digits his team has shown.
  std::uint8_t DigitsSeen = 0;

  // The name without blanks at either end.
  std::string TrimmedName() const;

  friend bool operator==(const DigitalPlayerRecord&, const DigitalPlayerRecord&) = default;
};

// Whole records only: a shorter piece at the end is ignored.
std::vector<DigitalPlayerRecord> DecodeDigitalPlayers(const std::string& bytes);
// The records in order; each name cut or padded to 18 bytes, DigitsSeen written as 0.
std::string EncodeDigitalPlayers(const std::vector<DigitalPlayerRecord>& players);

struct DigitalLoad {
  std::vector<DigitalPlayerRecord> Players;
  LoadResult Result;
};

// Reads "Digital.dat" of the program folder, creating it empty when it does not exist (in a
// folder that cannot be written it stays missing and reads as no players). A file that exists
// but cannot be read gives no players, and is protected from saves for the rest of the run.
DigitalLoad LoadDigitalPlayers(ProgramState& state);

// Rewrites "Digital.dat" with exactly these players, through "Temp.dat"; refused for a file
// that could not be read in this run. A failure leaves the old file whole.
FileResult SaveDigitalPlayers(const ProgramState& state,
                              const std::vector<DigitalPlayerRecord>& players);

}  // namespace quarvell
