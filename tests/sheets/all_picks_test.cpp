// The all-picks report's model: who played the week, the saved choices and the season tallies.
#include "sheets/all_picks.h"

#include <gtest/gtest.h>

#include "data/settings.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;

enum Team { Ari = 1, Buf = 4, Chi = 6, Dal = 8, Den = 9, Gb = 11, Mia = 16, NyJ = 21, Sea = 27 };

// Week 1: Dallas beats Arizona (Arizona given 3.5), Miami and the Jets tie, Denver and Seattle
// still 0-0, Green Bay beats Chicago 24-17 with Chicago given 7 (a push).
ProgramState TallyState() {
  ProgramState state;
  auto& week = state.SeasonGames[0];
  week[0] = PlayedGame(Dal, Ari, 27, 10, 0, 3.5f);
  week[1] = PlayedGame(Mia, NyJ, 20, 20);
  week[2] = test::ScheduledGame(Den, Sea);
  week[14] = PlayedGame(Gb, Chi, 24, 17, 0, 7);
  state.SeasonGames[1][0] = PlayedGame(Sea, Buf, 10, 3);
  state.CurrentWeek = 1;
  PlayerRecord a = NamedPlayer("Abbott");
  Pick(a, 0, 0, Dal, 5);   // won
  Pick(a, 0, 1, NyJ, 4);   // a tie
  Pick(a, 0, 2, Sea, 3);   // not played
  Pick(a, 0, 14, Chi, 1);  // lost straight up, a push against the spread
  Pick(a, 1, 0, Sea, 9);   // week 2
  PlayerRecord b = NamedPlayer("Baxter");
  Pick(b, 1, 0, Buf, 2);  // week 2 only
  PlayerRecord c = NamedPlayer("Castillo");
  Pick(c, 0, 0, Mia, 6);  // a team not in the game: a tie
  Pick(c, 0, 14, Gb, 8);  // won
  state.PoolPlayers = {a, b, c};
  return state;
}

TEST(AllPicks, OnlyPicksOfTheWeekShownMakeAPlayerActive) {
  const ProgramState state = TallyState();
  const ActivePlayers week1 = CountActivePlayers(state.PoolPlayers, 1);
  EXPECT_EQ(week1.Flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(week1.Count, 2);
  EXPECT_EQ(CountActivePlayers(state.PoolPlayers, 2).Count, 2);
  EXPECT_EQ(CountActivePlayers(state.PoolPlayers, 3).Count, 0);
  EXPECT_EQ(CountActivePlayers({}, 1).Count, 0);
}

TEST(AllPicks, TalliesStraightUpAndAgainstTheSpread) {
  ProgramState state = TallyState();
  std::vector<AllPicksTally> t = BuildTallies(state, false);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], (AllPicksTally{0, 1, 1, 1, 7, 0}));  // no percentage unless WinPct
  EXPECT_EQ(t[1], (AllPicksTally{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t[2], (AllPicksTally{2, 1, 0, 1, 11, 0}));

  state.CurrentWeek = 2;  // the report's own week counts
  state.PoolSort = "WinPct";
  t = BuildTallies(state, false);
  EXPECT_EQ(t[0], (AllPicksTally{0, 2, 1, 1, 16, 62.5f}));
  EXPECT_EQ(t[1], (AllPicksTally{1, 0, 1, 0, 0, 0}));

  state.CurrentWeek = 1;
  state.PoolSort = "Confidence";
  state.PointSpreads = "Yes";
  t = BuildTallies(state, false);
  EXPECT_EQ(t[0], (AllPicksTally{0, 1, 0, 2, 7.5f, 0}));  // the push is a tie, half a point
  EXPECT_EQ(state.SeasonGames[0][2].SpreadWinner, kNotPlayed);
  EXPECT_EQ(state.SeasonGames[20][0].SpreadWinner, kNotPlayed);
}

TEST(AllPicks, TheStandingsOrderIsOneStablePassOnThePoolSortFigure) {
  ProgramState state = TallyState();
  state.CurrentWeek = 2;
  auto order = [&](const char* poolSort, bool standings) {
    state.PoolSort = poolSort;
    std::vector<int> players;
    for (const AllPicksTally& t : BuildTallies(state, standings)) players.push_back(t.PlayerIndex);
    return players;
  };
  // Points: Abbott 16, Baxter 0, Castillo 11. Wins: 2, 0, 1. Percentages: 62.5, 0, 75.
  EXPECT_EQ(order("Confidence", true), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(order("Wins", true), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(order("WinPct", true), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(order("WinPct", false), (std::vector<int>{0, 1, 2}));
  // Equal figures keep name order.
  state.PoolPlayers[1] = state.PoolPlayers[0];
  state.PoolPlayers[1].SetName("Baxter");
  EXPECT_EQ(order("Confidence", true), (std::vector<int>{0, 1, 2}));
}

TEST(AllPicks, SettingsAreReadWithDefaultsAndWrittenInOneRewrite) {
  test::TempFolder folder;
  const auto ini = folder / "Vorn97.ini";
  AllPicksSettings read = ReadAllPicksSettings(ini);
  EXPECT_EQ(read.APSort, "Names");
  EXPECT_EQ(read.PrintCopies, "Active");
  folder.Write("Vorn97.ini", "[AllPicks]\r\nAPSort=Standings\r\nPrintCopies=EntireAndMoreText\r\n");
  read = ReadAllPicksSettings(ini);
  EXPECT_EQ(read.APSort, "Standings");
  EXPECT_EQ(read.PrintCopies, "EntireAndMore");  // 13 characters are read

  ProgramState state;
  state.IniFile = ini;
  ASSERT_TRUE(SaveAllPicksChoices(state, "Name", {"Names", "Entire"}));
  EXPECT_EQ(ReadSetting(ini, "Picksheets", "Team", "", 10), "Name");
  EXPECT_EQ(ReadSetting(ini, "AllPicks", "APSort", "", 15), "Names");
  EXPECT_EQ(ReadSetting(ini, "AllPicks", "PrintCopies", "", 15), "Entire");
}

TEST(AllPicks, CaptionOfTheStandingsOrder) {
  EXPECT_EQ(StandingsOrderCaption(SortChoiceOf("WinPct")), "Winning Percentage");
  EXPECT_EQ(StandingsOrderCaption(SortChoiceOf("Wins")), "Total Wins");
  EXPECT_EQ(StandingsOrderCaption(SortChoiceOf("Confidence")), "Confidence Points");
  EXPECT_EQ(StandingsOrderCaption(SortChoiceOf("wins")), "Confidence Points");
}

}  // namespace
}  // namespace quarvell
