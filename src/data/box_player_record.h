#pragma once
// The sports box's player and box owner record, and the two files made of it: the players
// file "SBPlayer.dat" and the box owners file "SportBox.Dat" (2,100 records, week-major).
// Both hold fixed 20-byte records without a header: the name in 18 Windows-1252 bytes, blank
// padded, then the identifier as a signed 16-bit little-endian number.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvell {

inline constexpr const char* kBoxPlayersFile = "SBPlayer.dat";
inline constexpr const char* kBoxOwnersFile = "SportBox.Dat";
constexpr int kBoxNameLength = 18;
constexpr int kBoxRecordSize = 20;
constexpr int kBoxes = 100;    // boxes 0..99 of a week: row x 10 + column
constexpr int kBoxWeeks = 21;  // weeks 1..21
constexpr int kBoxOwnerRecords = kBoxWeeks * kBoxes;
constexpr int kBoxOwnersFileSize = kBoxOwnerRecords * kBoxRecordSize;  // 42,000 bytes

struct BoxPlayerRecord {
  std::string Name = std::string(kBoxNameLength, ' ');  // 18 bytes
  std::int16_t Id = 0;                                  // 0: no owner

  // A box is owned when its identifier is not 0.
  bool Owned() const { return Id != 0; }
  // The name without its padding blanks, and without anything from a NUL on (a record never
  // written holds 18 NUL bytes).
  std::string ShownName() const;

  friend bool operator==(const BoxPlayerRecord&, const BoxPlayerRecord&) = default;
};

// A name cut or blank-padded to 18 bytes.
std::string BoxName(const std::string& cp1252Name);

// What a record that was never written reads as: 18 NUL bytes and identifier 0.
BoxPlayerRecord UnwrittenBoxRecord();
// What an emptied box holds: 18 blanks and identifier 0.
inline BoxPlayerRecord EmptiedBoxRecord() { return {}; }

BoxPlayerRecord DecodeBoxRecord(const char* record);
void EncodeBoxRecord(const BoxPlayerRecord& player, char* record);

// The players of "SBPlayer.dat": whole records only, in file order.
std::vector<BoxPlayerRecord> DecodeBoxPlayers(const std::string& bytes);
std::string EncodeBoxPlayers(const std::vector<BoxPlayerRecord>& players);

// The owners of every box of every week, [week index 0..20][box 0..99].
using BoxWeek = std::array<BoxPlayerRecord, kBoxes>;
using BoxOwners = std::array<BoxWeek, kBoxWeeks>;

// The record number (from 1) of a box of a week (1..21) in "SportBox.Dat".
constexpr int BoxOwnerRecordNumber(int week, int box) { return (week - 1) * kBoxes + box + 1; }

// Reads the owners: records beyond the end of a short file read as never written.
BoxOwners DecodeBoxOwners(const std::string& bytes);
// All 2,100 records, 42,000 bytes.
std::string EncodeBoxOwners(const BoxOwners& owners);

}  // namespace quarvell
