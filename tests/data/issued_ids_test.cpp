// The identifiers issued as far as the program can tell: the counter, the pool and the sports
// box's players file as it is now, or unknown while one of the two players files cannot be read.
#include "data/issued_ids.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "data/program_state.h"
#include "support/read_fault.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

TEST(IssuedIds, TheCounterThePoolAndThePlayersFileAsItIsNow) {
  struct Case {
    const char* Name;
    std::optional<std::string> PlayersFile;  // "SBPlayer.dat", or none
    bool PlayersFileFails;                   // it cannot be read
    bool PoolUnreadAtStart;
    int Last;
    const char* Unknown;  // the file whose identifiers are unknown, or ""
  };
  const std::string players = EncodeBoxPlayers({{BoxName("Ann"), 40}, {BoxName("Bo"), 9}});
  const Case cases[] = {
      {"no players file", std::nullopt, false, false, 30, ""},
      {"the players file highest", players, false, false, 40, ""},
      {"an empty players file", "", false, false, 30, ""},
      {"the players file unreadable", players, true, false, 30, "SBPlayer.dat"},
      {"the pool unread at start", players, false, true, 40, "Pool97.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TempFolder folder;
    if (c.PlayersFile) folder.Write(kBoxPlayersFile, *c.PlayersFile);
    ProgramState state;
    state.ProgramFolder = folder.path();
    state.BoxPlayers = 30;
    state.PoolPlayers.resize(2);
    state.PoolPlayers[0].Id = 12;
    if (c.PoolUnreadAtStart)
      state.Protected.Note({folder / kPoolFile, LoadStatus::Unreadable, "Input/output error"});
    std::optional<test::ScopedReadFault> failing;
    if (c.PlayersFileFails) failing.emplace(kBoxPlayersFile, 0, EIO);
    const IssuedIds ids = ProgramIssuedIds(state);
    EXPECT_EQ(ids.Last(), c.Last);
    EXPECT_EQ(ids.UnknownFile() ? ids.UnknownFile()->File.filename().string() : "", c.Unknown);
    EXPECT_EQ(ids.CanIssue(), std::string(c.Unknown).empty());
    // A missing players file is not made; one that cannot be read is never saved over.
    EXPECT_EQ(std::filesystem::exists(folder / kBoxPlayersFile), c.PlayersFile.has_value());
    EXPECT_EQ(state.Protected.Contains(folder / kBoxPlayersFile), c.PlayersFileFails);
  }
}

}  // namespace
}  // namespace quarvell
