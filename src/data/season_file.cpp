/*
 * Converts the season's 315 games to and from 23-byte records, and reads and writes the season
 * file. Record k holds week k / kSlots and slot k % kSlots. Each record has seventeen one-byte
 * fields plus two four-byte floats, the spreads at offsets 6 and 10. Saving replaces the first
 * 7,245 bytes and keeps any tail the file already holds.
 */
#include "data/season_file.h"

#include <cstring>

namespace quarvell {
namespace {

float ReadFloat(const unsigned char* p) {
  // The four bytes are joined low byte first into the float's bit pattern, and memcpy reinterprets
  // those bits as a float.
  const std::uint32_t bits =
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

void WriteFloat(char* p, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  // Bytes are written low byte first, the order ReadFloat expects.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

GameRecord DecodeRecord(const unsigned char* p) {
  GameRecord g;
  g.HomeTeam = p[0];
  g.AwayTeam = p[1];
  g.HomeScore = p[2];
  g.AwayScore = p[3];
  g.WinScore = p[4];
  g.LoseScore = p[5];
  g.HomeSpread = ReadFloat(p + 6);
  g.AwaySpread = ReadFloat(p + 10);
  g.Winner = p[14];
  g.Loser = p[15];
  g.SpreadWinner = p[16];
  g.SpreadLoser = p[17];
  g.AwayConf = p[18];
  g.HomeConf = p[19];
  g.AwayDiv = p[20];
  g.HomeDiv = p[21];
  g.Spare = p[22];
  return g;
}

void EncodeRecord(const GameRecord& g, char* p) {
  const auto b = [](std::uint8_t v) { return static_cast<char>(v); };
  p[0] = b(g.HomeTeam);
  p[1] = b(g.AwayTeam);
  p[2] = b(g.HomeScore);
  p[3] = b(g.AwayScore);
  p[4] = b(g.WinScore);
  p[5] = b(g.LoseScore);
  WriteFloat(p + 6, g.HomeSpread);
  WriteFloat(p + 10, g.AwaySpread);
  p[14] = b(g.Winner);
  p[15] = b(g.Loser);
  p[16] = b(g.SpreadWinner);
  p[17] = b(g.SpreadLoser);
  p[18] = b(g.AwayConf);
  p[19] = b(g.HomeConf);
  p[20] = b(g.AwayDiv);
  p[21] = b(g.HomeDiv);
  p[22] = b(g.Spare);
}

}  // namespace

SeasonGames DecodeSeason(const std::string& bytes) {
  SeasonGames games{};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (int k = 0; k < kSeasonRecords; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * kGameRecordSize;
    // Decoding stops at the first incomplete record, and the games after it stay
    // value-initialized. For example, 100 bytes give 4 records (92 bytes), and 8 bytes go unused.
    if (at + kGameRecordSize > bytes.size()) break;
    // With 15 slots per week, k = 20 lands in week 1, slot 5.
    games[k / kSlots][k % kSlots] = DecodeRecord(data + at);
  }
  return games;
}

std::string EncodeSeason(const SeasonGames& games) {
  std::string bytes(kSeasonFileSize, '\0');
  for (int k = 0; k < kSeasonRecords; ++k)
    EncodeRecord(games[k / kSlots][k % kSlots],
                 bytes.data() + static_cast<std::size_t>(k) * kGameRecordSize);
  return bytes;
}

SeasonLoad LoadSeasonFile(const std::filesystem::path& file) {
  LoadedBytes loaded = LoadFileBytes(file, true);
  return {DecodeSeason(loaded.Bytes), std::move(loaded.Result)};
}

FileResult SaveSeasonFile(const std::filesystem::path& programFolder, const SeasonGames& games) {
  const auto file = programFolder / kCurrentSeasonFile;
  return UpdateWholeFile(file, [&](const ReadResult& old) {
    // An unreadable old file is kept unchanged and the failure reported, since its tail cannot be
    // carried over.
    if (old.Status == ReadStatus::Unreadable)
      return FileUpdate::Keep(CannotReadBeforeWriting(file, old));
    std::string bytes = EncodeSeason(games);
    // A file longer than 7,245 bytes keeps its bytes from offset 7,245 on, after the new records.
    // A file no longer than that becomes exactly 7,245 bytes.
    if (old.Bytes.size() > bytes.size()) bytes += old.Bytes.substr(bytes.size());
    return FileUpdate::Write(std::move(bytes));
  });
}

}  // namespace quarvell
