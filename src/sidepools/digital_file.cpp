/*
 * Converts between the player list and the file's fixed 20-byte records, and loads and saves that
 * file through the program state. Loading reports its result to state.Protected, and saving asks
 * state.Protected for a refusal of the same path before it encodes the whole list and writes it
 * through the temp file.
 */
#include "sidepools/digital_file.h"

#include "data/player_record.h"
#include "data/program_state.h"
#include "data/text.h"

namespace quarvell {

std::string DigitalPlayerRecord::TrimmedName() const { return TrimBlanks(Name); }

std::vector<DigitalPlayerRecord> DecodeDigitalPlayers(const std::string& bytes) {
  // Integer division drops a trailing partial record: 45 bytes give 2 players, and the last 5
  // bytes are ignored.
  const std::size_t count = bytes.size() / kDigitalRecordSize;
  std::vector<DigitalPlayerRecord> players(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * kDigitalRecordSize;
    players[i].Name = bytes.substr(at, kDigitalNameLength);
    // Team is the byte at offset 18 and DigitsSeen the one at 19; the uint8_t cast keeps bytes
    // above 127 as 128..255.
    players[i].Team = static_cast<std::uint8_t>(bytes[at + kDigitalNameLength]);
    players[i].DigitsSeen = static_cast<std::uint8_t>(bytes[at + kDigitalNameLength + 1]);
  }
  return players;
}

std::string EncodeDigitalPlayers(const std::vector<DigitalPlayerRecord>& players) {
  std::string bytes;
  bytes.reserve(players.size() * kDigitalRecordSize);
  for (const DigitalPlayerRecord& player : players) {
    AppendLeftAligned(bytes, player.Name, kDigitalNameLength);
    bytes += static_cast<char>(player.Team);
    // The record's last byte is always written as 0, whatever DigitsSeen holds in memory.
    bytes += '\0';
  }
  return bytes;
}

DigitalLoad LoadDigitalPlayers(ProgramState& state) {
  // A folder without write permission is not written, even by the superuser.
  LoadedBytes loaded = LoadFileBytes(state.PathOf(kDigitalFile), CanWrite(state.ProgramFolder));
  state.Protected.Note(loaded.Result);
  return {DecodeDigitalPlayers(loaded.Bytes), std::move(loaded.Result)};
}

FileResult SaveDigitalPlayers(const ProgramState& state,
                              const std::vector<DigitalPlayerRecord>& players) {
  const auto file = state.PathOf(kDigitalFile);
  if (auto refused = state.Protected.Refusal(file)) return *refused;
  return WriteWholeFile(file, EncodeDigitalPlayers(players), kTempFile);
}

}  // namespace quarvell
