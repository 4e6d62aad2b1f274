// The pool marquee's ranking and messages on the small pool worked by hand, a week of fifteen
// games, bad team bytes, and the message cycle the board is driven by.

#include "poolstats/pool_marquee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poolstats/statpak_hand_season.h"

namespace quarvell {
namespace {

using Lines = std::vector<std::string>;

// Week 1 of the hand season: Ann 2-0-1 with 8 points, 4 off the Monday total of 44; Bob 0-2-1
// with 2 points, 6 off; Cy picked nothing; Di 1-0-0 with 2 points, right on the total (her
// byte 31 counts nothing).
TEST(PoolMarqueeRanking, HandWorkedWeekUnderEachSetting) {
  struct Case {
    const char* Name;
    std::string PointSpreads, PoolSort, TBMethod, SecondaryTB, MondayPts;
    int Week;
    int PlayedCount;
    Lines Messages;
  } cases[] = {
      {"the defaults: points, then the smaller Monday distance",
       "No",
       "Confidence",
       "MonGame",
       "Monday",
       "TotalPoints",
       1,
       3,
       {"Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 ", "Di  Won 1  Lost 0  Tied 0  CPts 2.0  Tb 0 ",
        "Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 6 ", "Cy   No Selections Made    "}},
      {"the winning margin",
       "No",
       "Confidence",
       "MonGame",
       "Monday",
       "WinningMargin",
       1,
       3,
       {"Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 36 ",
        "Di  Won 1  Lost 0  Tied 0  CPts 2.0  Tb 40 ",
        "Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 46 ", "Cy   No Selections Made    "}},
      // Bob and Cy both have no win: Cy, who picked nothing, has distance 0 and goes first.
      {"wins, a non-player first on equal keys in the Monday pass",
       "No",
       "Wins",
       "MonGame",
       "None",
       "TotalPoints",
       1,
       3,
       {"Ann  Won 2  Lost 0  Tied 1  Pct 83.3   ", "Di  Won 1  Lost 0  Tied 0  Pct 100.0   ",
        "Cy   No Selections Made    ", "Bob  Won 0  Lost 2  Tied 1  Pct 16.7   "}},
      // The Monday distance is shown but breaks no tie: Bob and Di stay in pool order.
      {"no tie-break with the Monday tiebreaker shown",
       "No",
       "Confidence",
       "NotUsed",
       "Monday",
       "TotalPoints",
       1,
       3,
       {"Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 ",
        "Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 6 ", "Di  Won 1  Lost 0  Tied 0  CPts 2.0  Tb 0 ",
        "Cy   No Selections Made    "}},
      {"the percentage, ties by wins",
       "No",
       "WinPct",
       "Wins",
       "None",
       "TotalPoints",
       1,
       3,
       {"Di  Won 1  Lost 0  Tied 0  Pct 100.0   ", "Ann  Won 2  Lost 0  Tied 1  Pct 83.3   ",
        "Bob  Won 0  Lost 2  Tied 1  Pct 16.7   ", "Cy   No Selections Made    "}},
      // Against the spread the first game is a push (every pick ties for half its points),
      // 3 covers the tied game and the unplayed game counts nothing.
      {"against the spread",
       "Yes",
       "Confidence",
       "MonGame",
       "Monday",
       "TotalPoints",
       1,
       3,
       {"Ann  Won 2  Lost 0  Tied 1  CPts 7.5  Tb 4 ",
        "Bob  Won 0  Lost 1  Tied 2  CPts 2.5  Tb 6 ", "Di  Won 0  Lost 0  Tied 1  CPts 1.0  Tb 0 ",
        "Cy   No Selections Made    "}},
      // Week 3: Cy's only pick is on the unplayed Monday game; he played, with nothing graded.
      {"a pick on an unplayed game makes a player of the week",
       "No",
       "Confidence",
       "MonGame",
       "Monday",
       "TotalPoints",
       3,
       4,
       {"Di  Won 1  Lost 0  Tied 0  CPts 4.0  Tb 0 ",
        "Ann  Won 1  Lost 0  Tied 0  CPts 1.0  Tb 35 ",
        "Cy  Won 0  Lost 0  Tied 0  CPts 0.0  Tb 30 ",
        "Bob  Won 0  Lost 1  Tied 0  CPts 0.0  Tb 41 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ProgramState s = test::HandSeason();
    s.PointSpreads = c.PointSpreads;
    s.PoolSort = c.PoolSort;
    s.TBMethod = c.TBMethod;
    s.SecondaryTB = c.SecondaryTB;
    s.MondayPts = c.MondayPts;
    s.CurrentWeek = c.Week;
    const PoolMarquee marquee(s);
    EXPECT_EQ(marquee.PoolMessages(), c.Messages);
    EXPECT_EQ(marquee.PlayedCount(), c.PlayedCount);
    EXPECT_EQ(marquee.MessageRank(), 0);
  }
}

// Fifteen decided games in week 1, team 2s + 1 beating 2s + 2 in slot s and the Monday game
// (29 v 30) tied 17-17.
ProgramState FifteenGames() {
  ProgramState s;
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool monday = slot == kMondaySlot;
    s.SeasonGames[0][static_cast<std::size_t>(slot)] =
        test::PlayedGame(2 * slot + 1, 2 * slot + 2, monday ? 17 : 20, monday ? 17 : 10);
  }
  s.PointSpreads = "No";
  s.PoolSort = "WinPct";
  s.TBMethod = "MonGame";
  s.SecondaryTB = "None";
  s.MondayPts = "TotalPoints";
  s.CurrentWeek = 1;
  return s;
}

// 9 wins, 5 losses and a tie; team bytes that name no team count in no tally and do not make
// a player of the week, also on a game whose own team bytes are out of range.
TEST(PoolMarqueeRanking, MessagesOfAFullWeekAndBadTeamBytes) {
  ProgramState s = FifteenGames();
  s.SeasonGames[0][13] = test::PlayedGame(41, 200, 30, 3);
  PlayerRecord nine = test::NamedPlayer("Nine Five One"), odd = test::NamedPlayer("  Odd");
  for (int slot = 0; slot < 9; ++slot) test::Pick(nine, 0, slot, 2 * slot + 1, 1);
  for (int slot = 9; slot < 13; ++slot) test::Pick(nine, 0, slot, 2 * slot + 2, 1);
  test::Pick(nine, 0, 13, 7, 1);  // a team that is not in its game: a tie
  test::Pick(nine, 0, kMondaySlot, 29, 1);
  nine.Tiebreaker[0] = 30;
  test::Pick(odd, 0, 0, 31, 9), test::Pick(odd, 0, 13, 41, 9), test::Pick(odd, 0, 1, 255, 9);
  s.PoolPlayers = {nine, odd};

  PoolMarquee marquee(s);
  EXPECT_EQ(marquee.PoolMessages(), (Lines{"Nine Five One  Won 9  Lost 4  Tied 2  Pct 66.7   ",
                                           "Odd   No Selections Made    "}));
  EXPECT_EQ(marquee.PlayedCount(), 1);

  test::Pick(nine, 0, 13, 28, 1);  // back on its own game's loser
  s.SeasonGames[0][13] = test::PlayedGame(27, 28, 20, 10);
  s.PoolPlayers = {nine};
  EXPECT_EQ(PoolMarquee(s).PoolMessages(),
            (Lines{"Nine Five One  Won 9  Lost 5  Tied 1  Pct 63.3   "}));
  s.SecondaryTB = "Monday";
  EXPECT_EQ(PoolMarquee(s).PoolMessages(),
            (Lines{"Nine Five One  Won 9  Lost 5  Tied 1  Pct 63.3  Tb 4 "}));
}

TEST(PoolMarqueeRanking, Captions) {
  const std::pair<const char*, const char*> sorts[] = {{"Wins", "Wins"},
                                                       {"WinPct", "Winning Pct"},
                                                       {"Confidence", "Con. Pts"},
                                                       {"wins", "Con. Pts"}};
  for (const auto& [value, caption] : sorts)
    EXPECT_EQ(MarqueeSortCaption(SortChoiceOf(value)), caption) << value;
  const std::pair<const char*, const char*> methods[] = {{"MonGame", "Mon. Pts"},
                                                         {"Wins", "Total Wins"},
                                                         {"WinPct", "Win Pct."},
                                                         {"NotUsed", "Not Used"},
                                                         {"", "Not Used"}};
  for (const auto& [value, caption] : methods)
    EXPECT_EQ(MarqueeTiebreakCaption(TiebreakMethodOf(value)), caption) << value;
}

// What the board is asked to show: a message, a pause, the next message...
std::string Shown(const MarqueeShow& show) {
  if (!show.Text) return "pause " + std::to_string(show.Effect);
  return std::to_string(*show.Rank) + " " + *show.Text + "/" + std::to_string(show.Effect);
}

// Three players: ranks 1, 2, 3, 1 with a pause after each; a week step starts the next
// message with the new week's best, whether a message or a pause is running.
TEST(PoolMarqueeCycle, MessagesInRankOrderEachFollowedByAPause) {
  ProgramState s = test::HandSeason();
  s.PoolPlayers.pop_back();  // Ann, Bob, Cy
  s.CurrentWeek = 1;
  PoolMarquee marquee(s);
  Lines shown;
  for (int i = 0; i < 8; ++i) shown.push_back(Shown(marquee.Finished()));
  EXPECT_EQ(shown, (Lines{"1 Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 /0", "pause 30",
                          "2 Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 6 /0", "pause 30",
                          "3 Cy   No Selections Made    /0", "pause 30",
                          "1 Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 /0", "pause 30"}));

  // Week 2: Ann 3-0 with 6 points, Bob missed it, Cy 0-3.
  marquee.Finished();  // Bob's message is running when the week moves
  s.CurrentWeek = 2;
  marquee.FollowCurrentWeek();
  EXPECT_EQ(marquee.MessageRank(), 0);
  EXPECT_EQ(marquee.PlayedCount(), 2);
  EXPECT_EQ(Shown(marquee.Finished()), "pause 30");
  EXPECT_EQ(Shown(marquee.Finished()), "1 Ann  Won 3  Lost 0  Tied 0  CPts 6.0  Tb 3 /0");
  EXPECT_EQ(Shown(marquee.Finished()), "pause 30");
  s.CurrentWeek = 1;  // now while the pause runs
  marquee.FollowCurrentWeek();
  EXPECT_EQ(Shown(marquee.Finished()), "1 Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 /0");
  EXPECT_EQ(Shown(marquee.Finished()), "pause 30");
  EXPECT_EQ(Shown(marquee.Finished()), "2 Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 6 /0");
}

TEST(PoolMarqueeCycle, WithoutPlayersOnlyPauses) {
  ProgramState s = test::HandSeason();
  s.PoolPlayers.clear();
  PoolMarquee marquee(s);
  EXPECT_EQ(marquee.PlayedCount(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(marquee.Finished()), "pause 30") << i;
}

}  // namespace
}  // namespace quarvell
