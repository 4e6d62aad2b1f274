#include "standings/pool_standings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/setting_choices.h"
#include "data/text.h"
#include "standings/standings_lines.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;
using test::ScheduledGame;

// Two scored weeks and an unscored third.
//   week 1: 1 beats 2 20-10 (2 given 7: 1 covers); 4 beats 3 21-17 (3 given 3: 4 covers);
//           Monday 5 beats 6 24-20 (44 points; 6 given 4: push).
//   week 2: 8 beats 7 13-10 (7 given 3: push); 9 beats 10 28-7 (10 given 10: 9 covers);
//           Monday 11 beats 12 21-17 (38 points; 12 given 6: 12 covers).
//   week 3: 13 v 14 and Monday 15 v 16, not played.
// Straight up, week 2 and weeks 1-2:
//   Ann  3-0-0  6 pts  T/B 2 | 6-0-0 12 pts    Ben  2-1-0 5 pts T/B 8 | 2-4-0 5 pts
//   Cal  3-0-0  6 pts  T/B 0 | 3-0-0  6 pts    Dee  no picks at all
//   Eve  2-1-0  4 pts  T/B 3 | 3-3-0  5 pts  (and an unscored week-3 pick)
ProgramState SmallPool() {
  ProgramState s;
  s.SeasonGames[0][0] = PlayedGame(1, 2, 20, 10, 0, 7);
  s.SeasonGames[0][1] = PlayedGame(3, 4, 17, 21, 3, 0);
  s.SeasonGames[0][14] = PlayedGame(5, 6, 24, 20, 0, 4);
  s.SeasonGames[1][0] = PlayedGame(7, 8, 10, 13, 3, 0);
  s.SeasonGames[1][1] = PlayedGame(9, 10, 28, 7, 0, 10);
  s.SeasonGames[1][14] = PlayedGame(11, 12, 21, 17, 0, 6);
  s.SeasonGames[2][0] = ScheduledGame(13, 14);
  s.SeasonGames[2][14] = ScheduledGame(15, 16);

  PlayerRecord ann = NamedPlayer("Ann"), ben = NamedPlayer("Ben"), cal = NamedPlayer("Cal"),
               dee = NamedPlayer("Dee"), eve = NamedPlayer("Eve");
  Pick(ann, 0, 0, 1, 3), Pick(ann, 0, 1, 4, 2), Pick(ann, 0, 14, 5, 1), ann.Tiebreaker[0] = 40;
  Pick(ann, 1, 0, 8, 3), Pick(ann, 1, 1, 9, 2), Pick(ann, 1, 14, 11, 1), ann.Tiebreaker[1] = 40;
  Pick(ben, 0, 0, 2, 3), Pick(ben, 0, 1, 3, 1), Pick(ben, 0, 14, 6, 2), ben.Tiebreaker[0] = 44;
  Pick(ben, 1, 0, 8, 3), Pick(ben, 1, 1, 9, 2), Pick(ben, 1, 14, 12, 1), ben.Tiebreaker[1] = 30;
  Pick(cal, 1, 0, 8, 1), Pick(cal, 1, 1, 9, 2), Pick(cal, 1, 14, 11, 3), cal.Tiebreaker[1] = 38;
  Pick(eve, 0, 0, 1, 1), Pick(eve, 0, 1, 3, 3), Pick(eve, 0, 14, 6, 2), eve.Tiebreaker[0] = 50;
  Pick(eve, 1, 0, 8, 3), Pick(eve, 1, 1, 10, 2), Pick(eve, 1, 14, 11, 1), eve.Tiebreaker[1] = 35;
  Pick(eve, 2, 0, 13, 1);
  s.PoolPlayers = {ann, ben, cal, dee, eve};
  s.CurrentWeek = 2;
  return s;  // settings at their defaults: Confidence, MonGame, Monday, TotalPoints, no spreads
}

std::string Name(const char* name) { return LeftAlign(name, 18) + " "; }

using Lines = std::vector<std::string>;

TEST(PoolStandings, OpensOnTheWeekView) {
  ProgramState s = SmallPool();
  s.StandingsSort = "Wins";
  PoolStandings st(s);
  const StandingsListing& l = st.Listing();
  EXPECT_EQ(s.StandingsSort, "Confidence");  // taken from PoolSort
  EXPECT_EQ(st.InitialSortByItem(), kSortByConfidence);
  EXPECT_EQ(l.View, StandingsView::OneWeek);
  EXPECT_EQ(l.Caption, WeekHeading(SortChoice::Confidence));
  EXPECT_EQ(l.EndLabel, "2");
  EXPECT_EQ(l.StartLabel, "1");
  EXPECT_EQ(l.PoolCount, "5");
  EXPECT_EQ(l.ActiveLabel, "Played Week 2");
  EXPECT_EQ(l.ActiveCount, "4");
  EXPECT_EQ(l.LeftLabel, " Week 2 ");
  EXPECT_EQ(l.LeftLabelLeft, 2680);
  EXPECT_EQ(l.RightLabel, " Weeks 1 - 2 ");
  EXPECT_EQ(l.RightLabelLeft, 5530);
  // Season order (Monday, then points): Ann 12, Cal 6, Eve 5 (T/B 3), Ben 5 (T/B 8), Dee.
  // Week order on top (Monday, then week points): Cal and Ann at 6 by T/B 0 and 2, Ben 5,
  // Eve 4. Dee made no pick this week and is not listed.
  EXPECT_EQ(l.Lines, (Lines{
                         Name("Cal") + "  3  0  0     6.0   0     3    0   0      6.0    2",
                         Name("Ann") + "  3  0  0     6.0   2     6    0   0     12.0    1",
                         Name("Ben") + "  2  1  0     5.0   8     2    4   0      5.0    3",
                         Name("Eve") + "  2  1  0     4.0   3     3    3   0      5.0    3",
                     }));
  EXPECT_EQ(l.LinePlayers, (std::vector<int>{2, 0, 1, 4}));
  for (const std::string& line : l.Lines) EXPECT_EQ(line.size(), 69u);
}

TEST(PoolStandings, ShowAllListsEveryone) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.SetShowAll(true);
  ASSERT_EQ(st.Listing().Lines.size(), 5u);
  EXPECT_EQ(st.Listing().Lines[4],
            Name("Dee") + "  0  0  0     0.0   0     0    0   0      0.0    5");
  st.SetShowAll(false);
  EXPECT_EQ(st.Listing().Lines.size(), 4u);
}

TEST(PoolStandings, SeasonViewKeepsTheWeekOrderWithinARank) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.BuildSeason();
  const StandingsListing& l = st.Listing();
  EXPECT_EQ(l.View, StandingsView::Season);
  EXPECT_EQ(l.Caption, SeasonHeading(SortChoice::Confidence));
  EXPECT_EQ(l.ActiveLabel, "Played Weeks 1-2");
  EXPECT_EQ(l.ActiveCount, "4");
  EXPECT_EQ(l.LeftLabel, " Weeks 1 - 2 ");
  EXPECT_EQ(l.LeftLabelLeft, 3375);
  EXPECT_EQ(l.RightLabel, " Week 2 ");
  EXPECT_EQ(l.RightLabelLeft, 6190);
  // Ben and Eve share rank 3; the week view listed Ben first, so the season view does too,
  // although the season's Monday tiebreak put Eve first.
  EXPECT_EQ(l.Lines, (Lines{
                         "  1 " + Name("Ann") + "    6    0   0     12.0    3  0  0     6.0   2",
                         "  2 " + Name("Cal") + "    3    0   0      6.0    3  0  0     6.0   0",
                         "  3 " + Name("Ben") + "    2    4   0      5.0    2  1  0     5.0   8",
                         "  3 " + Name("Eve") + "    3    3   0      5.0    2  1  0     4.0   3",
                     }));
  st.SetShowAll(true);
  EXPECT_EQ(st.Listing().Lines.back(),
            "  5 " + Name("Dee") + "    0    0   0      0.0    0  0  0     0.0   0");
}

TEST(PoolStandings, SortByRegradesAndRanks) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.BuildSeason();
  st.ChooseSortBy(kSortByWins);
  EXPECT_EQ(s.StandingsSort, "Wins");
  const StandingsListing& l = st.Listing();
  EXPECT_EQ(l.View, StandingsView::Season);
  EXPECT_EQ(l.Caption, SeasonHeading(SortChoice::Wins));
  // Range wins: Ann 6, Cal 3 and Eve 3 (Cal first by T/B 0), Ben 2.
  EXPECT_EQ(l.Lines, (Lines{
                         "  1 " + Name("Ann") + "    6    0   0    100.0    3  0  0   100.0   2",
                         "  2 " + Name("Cal") + "    3    0   0    100.0    3  0  0   100.0   0",
                         "  2 " + Name("Eve") + "    3    3   0     50.0    2  1  0    66.7   3",
                         "  4 " + Name("Ben") + "    2    4   0     33.3    2  1  0    66.7   8",
                     }));

  // Names: name order in both views, ranks and headings of the ranking key still in force.
  st.ChooseSortBy(kSortByNames);
  EXPECT_EQ(s.StandingsSort, "Wins");
  EXPECT_TRUE(st.NamesOrder());
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(st.Listing().Lines[1].substr(0, 4), "  4 ");
  st.BuildOneWeek();
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(st.Listing().Caption, WeekHeading(SortChoice::Wins));

  st.ChooseSortBy(kSortByWins);
  EXPECT_FALSE(st.NamesOrder());
  // Week wins 3 3 2 2, each pair by T/B: Cal 0, Ann 2, Eve 3, Ben 8.
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{2, 0, 4, 1}));

  st.ChooseSortBy(kSortByConfidence);
  EXPECT_EQ(s.StandingsSort, "Confidence");
  EXPECT_EQ(st.Listing().Caption, WeekHeading(SortChoice::Confidence));
}

TEST(PoolStandings, OpensRankedByPercentage) {
  ProgramState s = SmallPool();
  s.PoolSort = "WinPct";
  PoolStandings st(s);
  EXPECT_EQ(st.InitialSortByItem(), kSortByWinPct);
  EXPECT_EQ(st.Listing().Caption, WeekHeading(SortChoice::WinPct));
  st.BuildSeason();
  // 100.0 (Cal by T/B 0, then Ann), 50.0, 33.3.
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{2, 0, 4, 1}));
  EXPECT_EQ(st.Listing().Lines[0].substr(0, 4), "  1 ");
  EXPECT_EQ(st.Listing().Lines[1].substr(0, 4), "  1 ");
  EXPECT_EQ(st.Listing().Lines[3].substr(0, 4), "  4 ");

  s.PoolSort = "Unknown";  // ranks by points, listed with percentages
  PoolStandings other(s);
  EXPECT_EQ(other.InitialSortByItem(), kSortByWinPct);
  EXPECT_EQ(other.Listing().Caption, WeekHeading(SortChoice::WinPct));
  EXPECT_EQ(other.Grading().Rows[1].Player, 0);  // week order on points: Cal, Ann, ...
}

TEST(PoolStandings, WeekSteps) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  EXPECT_TRUE(st.StepEndWeek(+1));
  EXPECT_EQ(s.CurrentWeek, 3);
  EXPECT_EQ(st.Listing().EndLabel, " 3");
  EXPECT_EQ(st.Listing().ActiveLabel, "Played Week 3");
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{4}));  // only Eve picked week 3
  EXPECT_EQ(st.Listing().Lines[0].substr(19, 9), "  0  0  0");

  EXPECT_TRUE(st.StepStartWeek(+1));
  EXPECT_EQ(st.Listing().StartLabel, " 2");
  EXPECT_EQ(st.Listing().StartWeek, 2);
  EXPECT_EQ(st.Listing().RightLabel, " Weeks 2 - 3 ");
  EXPECT_EQ(s.CurrentWeek, 3);

  EXPECT_TRUE(st.StepStartWeek(-1));
  EXPECT_FALSE(st.StepStartWeek(-1));  // at 1
  EXPECT_EQ(st.Listing().StartLabel, " 1");
}

TEST(PoolStandings, WeekLimits) {
  ProgramState s = SmallPool();
  s.CurrentWeek = 20;
  PoolStandings st(s);
  EXPECT_TRUE(st.StepEndWeek(+1));
  EXPECT_FALSE(st.StepEndWeek(+1));
  EXPECT_EQ(s.CurrentWeek, 21);
  EXPECT_EQ(st.Listing().EndLabel, " 21");

  s.CurrentWeek = 1;
  PoolStandings first(s);
  EXPECT_FALSE(first.StepEndWeek(-1));
  EXPECT_EQ(s.CurrentWeek, 1);
  EXPECT_EQ(first.Listing().EndLabel, "1");
}

TEST(PoolStandings, StartAfterEndGivesAnEmptyRange) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.StepStartWeek(+1);
  st.StepStartWeek(+1);  // weeks 3 - 2
  st.BuildSeason();
  EXPECT_TRUE(st.Listing().Lines.empty());
  EXPECT_EQ(st.Listing().ActiveCount, "0");
  EXPECT_EQ(st.Listing().ActiveLabel, "Played Weeks 3-2");
  st.SetShowAll(true);
  ASSERT_EQ(st.Listing().Lines.size(), 5u);
  for (const std::string& line : st.Listing().Lines) {
    EXPECT_EQ(line.substr(0, 4), "  1 ");  // everyone shares the first rank
    EXPECT_EQ(line.substr(23, 23), "    0    0   0      0.0");
  }
}

TEST(PoolStandings, DoubleClickHandsTheListedPlayerToTheStatPak) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.ChooseSortBy(kSortByNames);  // rows Ann, Ben, Cal, Dee, Eve; Dee is not listed
  ASSERT_EQ(st.Listing().LinePlayers, (std::vector<int>{0, 1, 2, 4}));
  EXPECT_FALSE(st.BeginStatPak(-1));
  EXPECT_FALSE(st.BeginStatPak(4));
  EXPECT_FALSE(s.StatPakFromStandings);
  ASSERT_TRUE(st.BeginStatPak(3));
  EXPECT_EQ(s.SelectedPlayer, 4);
  EXPECT_TRUE(s.StatPakFromStandings);

  // The statpak closes without moving the week: nothing changes.
  s.SelectedPlayer = 0, s.StatPakFromStandings = false;
  const Lines before = st.Listing().Lines;
  st.EndStatPak();
  EXPECT_EQ(st.Listing().Lines, before);
  EXPECT_EQ(st.Listing().EndLabel, "2");
}

TEST(PoolStandings, ReturnFromTheStatPakWithAnotherWeek) {
  ProgramState s = SmallPool();
  PoolStandings st(s);
  st.StepEndWeek(+1);
  ASSERT_EQ(st.Listing().EndLabel, " 3");
  ASSERT_TRUE(st.BeginStatPak(0));
  s.CurrentWeek = 1;  // the statpak stepped back
  st.EndStatPak();
  EXPECT_EQ(st.Listing().EndLabel, "1");
  EXPECT_EQ(st.Listing().View, StandingsView::OneWeek);
  // Week 1: Ann 3-0-0 6 pts, Ben 0-3-0, Eve 1-2-0 1 pt.
  EXPECT_EQ(st.Listing().LinePlayers, (std::vector<int>{0, 4, 1}));
}

TEST(PoolStandings, WithoutTheMondayTiebreakerTheColumnShowsNA) {
  ProgramState s = SmallPool();
  s.SecondaryTB = "None";
  PoolStandings st(s);
  for (const std::string& line : st.Listing().Lines) {
    EXPECT_EQ(line.size(), 69u);
    EXPECT_EQ(line.substr(36, 5), "  N/A");
  }
  st.BuildSeason();
  for (const std::string& line : st.Listing().Lines) {
    EXPECT_EQ(line.size(), 70u);
    EXPECT_EQ(line.substr(65), "  N/A");
  }
}

TEST(PoolStandings, AgainstTheSpreadSettlesEveryWeekFirst) {
  ProgramState s = SmallPool();
  s.PointSpreads = "Yes";
  PoolStandings st(s);
  EXPECT_EQ(s.SeasonGames[20][3].SpreadWinner, kNotPlayed);
  EXPECT_EQ(s.SeasonGames[1][0].SpreadWinner, 0);  // the push
  st.SetShowAll(true);
  // Week 2 against the spread: Ann's 8 pushes (half of 3), 9 covers (2), 11 fails.
  const auto& rows = st.Grading().Rows;
  const auto ann = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.Player == 0; });
  EXPECT_EQ(ann->W, 1);
  EXPECT_EQ(ann->L, 1);
  EXPECT_EQ(ann->T, 1);
  EXPECT_EQ(ann->Pts, 3.5f);
}

TEST(PoolStandings, EmptyPool) {
  ProgramState s;
  s.CurrentWeek = 5;
  PoolStandings st(s);
  st.SetShowAll(true);
  EXPECT_TRUE(st.Listing().Lines.empty());
  EXPECT_EQ(st.Listing().PoolCount, "0");
  EXPECT_EQ(st.Listing().ActiveCount, "0");
  st.BuildSeason();
  EXPECT_TRUE(st.Listing().Lines.empty());
  EXPECT_FALSE(st.BeginStatPak(0));
}

}  // namespace
}  // namespace quarvell
