/*
 * Converts pool players to and from fixed 746-byte records, and reads and writes the pool file.
 * Saves go through UpdateWholeFile with a streaming source: EncodedPlayers fills one piece of
 * records per call, taking each player from a PlayerAt getter, and puts the file's kept bytes
 * after the last piece. Both save forms hand the same encoder different kept bytes: SavePoolFile
 * keeps what lies past the new records, and RewritePoolFile keeps only the old file's trailing
 * partial record.
 */
#include "data/player_record.h"

#include <algorithm>

namespace quarvell {
namespace {

// Byte offsets in a record: the name at 0..17, 16×22 pick bytes from 18, 16×22 confidence bytes
// from 370 (18 + 352), the two-byte Id at 722 (370 + 352), and 22 tiebreaker bytes from 724,
// ending at 746.
constexpr std::size_t kPicksAt = 18;
constexpr std::size_t kConfAt = 370;
constexpr std::size_t kIdAt = 722;
constexpr std::size_t kTiebreakAt = 724;

// The records of the `count` players, a piece of at most about a megabyte at a time, then
// `after`: a pool of tens of thousands of players is never encoded whole.
ByteSource EncodedPlayers(std::size_t count, PlayerAt player, std::string after = {}) {
  // 1400 records × 746 bytes = 1,044,400 bytes per piece.
  constexpr std::size_t kRecordsAPiece = 1400;
  return [count, player = std::move(player), after = std::move(after),
          next = std::size_t{0}](std::string& piece) mutable {
    // Each call encodes records next..end-1. For example, 3000 players give pieces of 1400, 1400
    // and 200 records, and only the third call appends `after` and returns false. With no players,
    // the first call gives just `after`.
    const std::size_t end = std::min(count, next + kRecordsAPiece);
    piece.resize((end - next) * kPlayerRecordSize);
    for (std::size_t i = next; i < end; ++i)
      EncodePlayer(player(i), piece.data() + (i - next) * kPlayerRecordSize);
    next = end;
    // The return value is true while records remain. The kept bytes go only into the last piece,
    // so they land directly after the final record.
    if (next < count) return true;
    piece += after;
    return false;
  };
}

// The getter refers to the vector rather than holding a copy, so the vector must outlive the save
// that uses it.
PlayerAt PlayersOf(const std::vector<PlayerRecord>& players) {
  return [&players](std::size_t index) -> const PlayerRecord& { return players[index]; };
}

}  // namespace

std::string PlayerRecord::TrimmedName() const {
  // A name that is all blanks gives an empty string.
  const std::size_t end = Name.find_last_not_of(' ');
  return end == std::string::npos ? std::string{} : Name.substr(0, end + 1);
}

void PlayerRecord::SetName(const std::string& cp1252Name) { Name = StoredName(cp1252Name); }

std::string StoredName(std::string_view cp1252Name) {
  std::string name(kNameLength, ' ');
  // At most 18 bytes are copied, so a longer name is cut and a shorter one keeps the blanks after
  // it.
  cp1252Name.copy(name.data(), std::min<std::size_t>(cp1252Name.size(), kNameLength));
  return name;
}

PlayerRecord DecodePlayer(const unsigned char* p) {
  PlayerRecord r;
  r.Name.assign(reinterpret_cast<const char*>(p), kNameLength);
  // The file stores each slot g as 22 consecutive week bytes, while the arrays are indexed
  // [week][slot]. The loops therefore transpose: record byte 18 + 22*g + w goes to Picks[w][g].
  for (int g = 0; g < 16; ++g) {
    for (int w = 0; w < 22; ++w) {
      r.Picks[w][g] = p[kPicksAt + 22 * g + w];
      r.ConfPts[w][g] = p[kConfAt + 22 * g + w];
    }
  }
  // The Id is little-endian, low byte first. The unsigned 16-bit value is reinterpreted as signed,
  // so the bytes FF FF read as -1.
  r.Id = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[kIdAt] | (p[kIdAt + 1] << 8)));
  for (int w = 0; w < 22; ++w) r.Tiebreaker[w] = p[kTiebreakAt + w];
  return r;
}

void EncodePlayer(const PlayerRecord& r, char* p) {
  // A Name set directly, without SetName, may have any length. It is still cut or blank-padded to
  // 18 bytes, so the fields after it keep their offsets.
  const std::size_t length = std::min(r.Name.size(), static_cast<std::size_t>(kNameLength));
  for (std::size_t i = 0; i < static_cast<std::size_t>(kNameLength); ++i)
    p[i] = i < length ? r.Name[i] : ' ';
  for (int g = 0; g < 16; ++g) {
    for (int w = 0; w < 22; ++w) {
      p[kPicksAt + 22 * g + w] = static_cast<char>(r.Picks[w][g]);
      p[kConfAt + 22 * g + w] = static_cast<char>(r.ConfPts[w][g]);
    }
  }
  const auto id = static_cast<std::uint16_t>(r.Id);
  p[kIdAt] = static_cast<char>(id & 0xFF);
  p[kIdAt + 1] = static_cast<char>(id >> 8);
  for (int w = 0; w < 22; ++w) p[kTiebreakAt + w] = static_cast<char>(r.Tiebreaker[w]);
}

std::vector<PlayerRecord> DecodePool(const std::string& bytes) {
  // Integer division drops a trailing partial record: 1500 bytes give 2 records (1492 bytes), and
  // the last 8 bytes are ignored.
  const std::size_t count = bytes.size() / kPlayerRecordSize;
  std::vector<PlayerRecord> players;
  players.reserve(count);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = 0; i < count; ++i)
    players.push_back(DecodePlayer(data + i * kPlayerRecordSize));
  return players;
}

PoolLoad LoadPoolFile(const std::filesystem::path& programFolder) {
  LoadedBytes loaded = LoadFileBytes(programFolder / kPoolFile, true);
  return {DecodePool(loaded.Bytes), std::move(loaded.Result)};
}

FileResult SavePoolFile(const std::filesystem::path& programFolder,
                        const std::vector<PlayerRecord>& players) {
  return SavePoolFile(programFolder, players.size(), PlayersOf(players));
}

FileResult SavePoolFile(const std::filesystem::path& programFolder, std::size_t count,
                        const PlayerAt& player) {
  const auto file = programFolder / kPoolFile;
  const std::size_t written = count * kPlayerRecordSize;
  // Only what lies beyond the records written is read: the bytes kept after them.
  return UpdateWholeFile(
      file,
      [&](const ReadResult& beyond) {
        // When the bytes after the records cannot be read, the file is kept as it is and the
        // failure is reported. Streaming new records then would lose whatever followed them.
        if (beyond.Status == ReadStatus::Unreadable)
          return FileUpdate::Keep(CannotReadBeforeWriting(file, beyond));
        return FileUpdate::Stream(EncodedPlayers(count, player, beyond.Bytes));
      },
      kTempFile, written);
}

FileResult RewritePoolFile(const std::filesystem::path& programFolder,
                           const std::vector<PlayerRecord>& players) {
  return RewritePoolFile(programFolder, players.size(), PlayersOf(players));
}

FileResult RewritePoolFile(const std::filesystem::path& programFolder, std::size_t count,
                           const PlayerAt& player) {
  const auto file = programFolder / kPoolFile;
  // Only the file's last bytes beyond its whole records are read: the partial record kept.
  return UpdateWholeFile(
      file,
      [&](const ReadResult& partial) {
        if (partial.Status == ReadStatus::Unreadable)
          return FileUpdate::Keep(CannotReadBeforeWriting(file, partial));
        return FileUpdate::Stream(EncodedPlayers(count, player, partial.Bytes));
      },
      kTempFile, [](std::size_t size) { return size - size % kPlayerRecordSize; });
}

}  // namespace quarvell
