/*
 * Converts pool players to and from fixed-size byte records, and loads and saves the pool file
 * made of them. A record holds the space-padded name, then picks and confidence points, each as 16
 * blocks of 22 bytes, a little-endian 16-bit id and 22 tiebreaker bytes. Loading creates a missing
 * file empty. Saving keeps old bytes beyond the new records, while rewriting replaces the whole
 * file.
 */
#include "core/player_record.h"

namespace quarvell {
namespace {

// Each block is 16 × 22 = 352 bytes: picks start at 18, confidence at 18 + 352 = 370, the id at
// 370 + 352 = 722 (two bytes), and tiebreakers from 724.
constexpr std::size_t kPicksAt = 18;
constexpr std::size_t kConfAt = 370;
constexpr std::size_t kIdAt = 722;
constexpr std::size_t kTiebreakAt = 724;

std::string EncodePlayers(const std::vector<PlayerRecord>& players) {
  std::string bytes(players.size() * kPlayerRecordSize, '\0');
  for (std::size_t i = 0; i < players.size(); ++i)
    EncodePlayer(players[i], bytes.data() + i * kPlayerRecordSize);
  return bytes;
}

}  // namespace

std::string PlayerRecord::TrimmedName() const {
  // An empty or all-space name gives an empty string; only trailing spaces are removed.
  const std::size_t end = Name.find_last_not_of(' ');
  return end == std::string::npos ? std::string{} : Name.substr(0, end + 1);
}

void PlayerRecord::SetName(const std::string& cp1252Name) {
  Name = cp1252Name.substr(0, kNameLength);
  Name.resize(kNameLength, ' ');
}

PlayerRecord DecodePlayer(const unsigned char* p) {
  PlayerRecord r;
  r.Name.assign(reinterpret_cast<const char*>(p), kNameLength);
  for (int g = 0; g < 16; ++g) {
    for (int w = 0; w < 22; ++w) {
      // The file is game-major while the record is indexed [week][game]. For example, the pick for
      // game 1, week 3 is at 18 + 22 + 3 = 43.
      r.Picks[w][g] = p[kPicksAt + 22 * g + w];
      r.ConfPts[w][g] = p[kConfAt + 22 * g + w];
    }
  }
  r.Id = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[kIdAt] | (p[kIdAt + 1] << 8)));
  for (int w = 0; w < 22; ++w) r.Tiebreaker[w] = p[kTiebreakAt + w];
  return r;
}

void EncodePlayer(const PlayerRecord& r, char* p) {
  std::string name = r.Name.substr(0, kNameLength);
  name.resize(kNameLength, ' ');
  for (int i = 0; i < kNameLength; ++i) p[i] = name[i];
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
  // A trailing partial record is ignored, and empty bytes give an empty pool.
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
  const auto file = programFolder / kPoolFile;
  return UpdateWholeFile(
      file,
      [&](const ReadResult& old) {
        // An unreadable old file is kept as it is, and the save returns a failure built from the
        // read.
        if (old.Status == ReadStatus::Unreadable)
          return FileUpdate::Keep(CannotReadBeforeWriting(file, old));
        std::string bytes = EncodePlayers(players);
        // A file longer than the new records keeps its tail, so old records stay after the new
        // ones.
        if (old.Bytes.size() > bytes.size()) bytes += old.Bytes.substr(bytes.size());
        return FileUpdate::Write(std::move(bytes));
      },
      kTempFile);
}

FileResult RewritePoolFile(const std::filesystem::path& programFolder,
                           const std::vector<PlayerRecord>& players) {
  return WriteWholeFile(programFolder / kPoolFile, EncodePlayers(players), kTempFile);
}

}  // namespace quarvell
