/*
 * Converts between the sports box's 20-byte records and BoxPlayerRecord values, one record at a
 * time or for the two whole files. The name takes bytes 0..17, the identifier's low byte is at 18
 * and its high byte at 19. The decoders cut a byte string into such records, and the encoders
 * write them back at the same offsets. Owner records run week by week, so record r belongs to week
 * index r / 100 and box r % 100.
 */
#include "data/box_player_record.h"

#include <cstring>

#include "data/text.h"

namespace quarvell {

std::string BoxPlayerRecord::ShownName() const {
  // find returns npos when there is no NUL, and substr then keeps the whole name. For example,
  // "Smith" followed by 13 NUL bytes gives "Smith".
  return TrimBlanks(std::string_view(Name).substr(0, Name.find('\0')));
}

std::string BoxName(const std::string& cp1252Name) { return LeftAlign(cp1252Name, kBoxNameLength); }

BoxPlayerRecord UnwrittenBoxRecord() { return {std::string(kBoxNameLength, '\0'), 0}; }

BoxPlayerRecord DecodeBoxRecord(const char* record) {
  BoxPlayerRecord player;
  player.Name.assign(record, kBoxNameLength);
  const auto low = static_cast<unsigned char>(record[18]);
  const auto high = static_cast<unsigned char>(record[19]);
  // The bytes are joined as an unsigned value and then read as signed. For example, FF FF gives
  // 65535, which becomes -1.
  player.Id = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  return player;
}

void EncodeBoxRecord(const BoxPlayerRecord& player, char* record) {
  // The name is made exactly 18 bytes, so the memcpy never reads past its end.
  const std::string name = BoxName(player.Name);
  std::memcpy(record, name.data(), kBoxNameLength);
  // Casting to unsigned keeps the shift well defined for negative identifiers. For example, -1
  // becomes 0xFFFF and is written as FF FF.
  const auto id = static_cast<std::uint16_t>(player.Id);
  record[18] = static_cast<char>(id & 0xFF);
  record[19] = static_cast<char>(id >> 8);
}

std::vector<BoxPlayerRecord> DecodeBoxPlayers(const std::string& bytes) {
  std::vector<BoxPlayerRecord> players;
  // Integer division drops a trailing partial record. For example, 45 bytes give 2 players, and
  // the last 5 bytes are ignored.
  const std::size_t count = bytes.size() / kBoxRecordSize;
  players.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    players.push_back(DecodeBoxRecord(bytes.data() + i * kBoxRecordSize));
  return players;
}

std::string EncodeBoxPlayers(const std::vector<BoxPlayerRecord>& players) {
  std::string bytes(players.size() * kBoxRecordSize, '\0');
  for (std::size_t i = 0; i < players.size(); ++i)
    EncodeBoxRecord(players[i], bytes.data() + i * kBoxRecordSize);
  return bytes;
}

// The substr drops any bytes past 42,000, so a longer file reads as exactly 2,100 records.
BoxOwners DecodeBoxOwners(const std::string& bytes) {
  // A short file reads as if zero bytes followed it: a cut record keeps the part that is
  // there, and the records beyond the end read as never written.
  std::string whole = bytes.substr(0, kBoxOwnersFileSize);
  whole.resize(kBoxOwnersFileSize, '\0');
  BoxOwners owners;
  // For example, r = 250 goes to week index 2, box 50. That is record number 251, which
  // BoxOwnerRecordNumber(3, 50) also gives.
  for (int r = 0; r < kBoxOwnerRecords; ++r)
    owners[r / kBoxes][r % kBoxes] =
        DecodeBoxRecord(whole.data() + static_cast<std::size_t>(r) * kBoxRecordSize);
  return owners;
}

std::string EncodeBoxOwners(const BoxOwners& owners) {
  // The arrays are fixed, so the output is always exactly 42,000 bytes, and every record is
  // overwritten whole.
  std::string bytes(kBoxOwnersFileSize, '\0');
  for (int r = 0; r < kBoxOwnerRecords; ++r) {
    const BoxPlayerRecord& box = owners[r / kBoxes][r % kBoxes];
    EncodeBoxRecord(box, bytes.data() + static_cast<std::size_t>(r) * kBoxRecordSize);
  }
  return bytes;
}

}  // namespace quarvell
