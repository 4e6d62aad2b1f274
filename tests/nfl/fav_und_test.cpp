/*
 * Checks the favourite and underdog tallies. Each tally function is chosen by ChooseFavUndTally
 * from a role and a site, and fills a FavUndRows table with one row per team number. A row counts
 * only the games where that team held that role at that site, with division and conference columns
 * decided by the games' stored codes. SortFavUndRows then orders the rows, BuildFavUndView turns
 * them into per-group lines, and FavUndReport adds the titles that the text file and clipboard
 * share. A fixture of two hand-made games pins the counting rules, and the shipped season file
 * checks that the tallies add up to the spread record.
 */
#include "nfl/fav_und.h"

#include <gtest/gtest.h>

#include "data/season_file.h"
#include "data/team_tables.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::CodedGame;

// Packs a row's overall won, lost and tied counts into one array so a whole record compares in a
// single EXPECT_EQ. Division and Conference below do the same for their own columns.
std::array<int, 3> Record(const FavUndRow& r) { return {r.Wins, r.Losses, r.Ties}; }
std::array<int, 3> Division(const FavUndRow& r) { return {r.DivWins, r.DivLosses, r.DivTies}; }
std::array<int, 3> Conference(const FavUndRow& r) { return {r.ConfWins, r.ConfLosses, r.ConfTies}; }

// Runs a tally into a zeroed table. TheRangeOfWeeks shows the bounds are zero-based week indexes,
// both inclusive, so the default 0..20 takes every week slot.
FavUndRows Tallied(FavUndTally tally, const SeasonGames& games, int WkStart = 0, int WkEnd = 20) {
  FavUndRows rows{};
  tally(rows, games, WkStart, WkEnd);
  return rows;
}

// Dallas (8, home) gives 3 to Miami (16) and wins 24-20: Dallas, the favourite, covers by one.
// Philadelphia (23) is favoured at Washington (30) and loses 17-20.
class FavUndTallies : public ::testing::Test {
 protected:
  // Dallas has 24 against Miami's 20 plus a credit of 3, which is 23, so the home favourite covers
  // by one. Washington has 20 plus 6.5, which beats Philadelphia's 17, so the road favourite fails
  // to cover.
  FavUndTallies() {
    games[0][0] = CodedGame(8, 16, 24, 20, 0, 3);
    games[0][1] = CodedGame(30, 23, 20, 17, 6.5f, 0);
  }
  // Indexed as games[week][slot] and value-initialised, so every slot the tests leave alone stays
  // an unplayed 0-0 game.
  SeasonGames games{};
};

TEST_F(FavUndTallies, EachMemberCountsItsOwnSide) {
  struct Case {
    FavUndTally tally;
    FavUndRole role;
    GameSite site;
    std::array<int, 3> dallas, miami, washington, philadelphia;
  };
  // Each case pairs a tally with the role and site that ChooseFavUndTally must map to it, and
  // gives four teams' records; an empty brace means 0-0-0. Home tallies see only Dallas and
  // Washington, and road tallies only Miami and Philadelphia.
  const Case cases[] = {
      {TallyFavOverall, FavUndRole::Favorite, GameSite::Overall, {1, 0, 0}, {}, {}, {0, 1, 0}},
      {TallyUndOverall, FavUndRole::Underdog, GameSite::Overall, {}, {0, 1, 0}, {1, 0, 0}, {}},
      {TallyFavHome, FavUndRole::Favorite, GameSite::Home, {1, 0, 0}, {}, {}, {}},
      {TallyUndHome, FavUndRole::Underdog, GameSite::Home, {}, {}, {1, 0, 0}, {}},
      {TallyFavRoad, FavUndRole::Favorite, GameSite::Road, {}, {}, {}, {0, 1, 0}},
      {TallyUndRoad, FavUndRole::Underdog, GameSite::Road, {}, {0, 1, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseFavUndTally(c.role, c.site), c.tally);
    const FavUndRows rows = Tallied(c.tally, games);
    // Every row carries its own team number whether or not the team played, so the table stays
    // indexable by team after tallying.
    for (int i = 1; i <= kTeams; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].Team, i);
    EXPECT_EQ(Record(rows[8]), c.dallas);
    EXPECT_EQ(Record(rows[16]), c.miami);
    EXPECT_EQ(Record(rows[30]), c.washington);
    EXPECT_EQ(Record(rows[23]), c.philadelphia);
    // No tally fills points for or against, even for Dallas, which scored 24.
    EXPECT_EQ(rows[8].PointsFor + rows[8].PointsAgainst, 0);
  }
}

TEST_F(FavUndTallies, SplitsByTheStoredCodes) {
  // Dallas-Miami crosses the conferences: overall only. Philadelphia-Washington is a
  // division game: overall, division and conference.
  const FavUndRows rows = Tallied(TallyUndOverall, games);
  // Miami's only game crosses the conferences, so its spread loss shows overall but leaves these
  // two columns at 0-0-0.
  EXPECT_EQ(Division(rows[16]), (std::array{0, 0, 0}));
  EXPECT_EQ(Conference(rows[16]), (std::array{0, 0, 0}));
  EXPECT_EQ(Division(rows[30]), (std::array{1, 0, 0}));
  EXPECT_EQ(Conference(rows[30]), (std::array{1, 0, 0}));
  // The codes decide, not the team numbers: a game stored as a conference game counts there.
  games[0][0].HomeConf = games[0][0].AwayConf = 2;
  EXPECT_EQ(Conference(Tallied(TallyUndOverall, games)[16]), (std::array{0, 1, 0}));
}

TEST_F(FavUndTallies, PushesHalfPointsAndGamesLeftOut) {
  SeasonGames more{};
  more[0][0] = CodedGame(1, 30, 17, 20, 3, 0);     // home underdog covers exactly: a push
  more[0][1] = CodedGame(8, 20, 20, 24, 3.5f, 0);  // half a point never ties
  more[0][2] = CodedGame(6, 10, 27, 3, 0, 0);      // equal credits: no favourite
  more[0][3] = CodedGame(11, 17, 0, 0, 0, 7);      // 0-0: not played
  more[0][4] = CodedGame(40, 29, 10, 13, 0, 3);    // a favourite outside 1..30 counts nowhere
  const FavUndRows underdogs = Tallied(TallyUndOverall, more);
  // The push counts as a tie in the overall, division and conference columns alike.
  EXPECT_EQ(Record(underdogs[1]), (std::array{0, 0, 1}));
  EXPECT_EQ(Division(underdogs[1]), (std::array{0, 0, 1}));
  EXPECT_EQ(Conference(underdogs[1]), (std::array{0, 0, 1}));
  // 20 plus 3.5 is 23.5 against 24, so team 8, the underdog, loses by half a point, and team 20
  // wins as the favourite.
  EXPECT_EQ(Record(underdogs[8]), (std::array{0, 1, 0}));
  // Team 29 still gets its cover, 13 plus 3 against 10, although its opponent's number lies
  // outside the table; only the out-of-range side is dropped.
  EXPECT_EQ(Record(underdogs[29]), (std::array{1, 0, 0}));
  const FavUndRows favourites = Tallied(TallyFavOverall, more);
  EXPECT_EQ(Record(favourites[30]), (std::array{0, 0, 1}));
  EXPECT_EQ(Record(favourites[20]), (std::array{1, 0, 0}));
  for (int team : {6, 10, 11, 17})
    EXPECT_EQ(Record(favourites[team]), (std::array{0, 0, 0})) << team;
  // Only the push and the half-point game have a favourite inside the table, so the whole
  // favourite table holds exactly two results.
  int counted = 0;
  for (const FavUndRow& r : favourites) counted += r.Wins + r.Losses + r.Ties;
  EXPECT_EQ(counted, 2);
}

TEST_F(FavUndTallies, TheRangeOfWeeks) {
  // A second Dallas win as the favourite, at week index 4, so the range decides whether it counts.
  games[4][0] = CodedGame(8, 1, 30, 10, 0, 7);
  EXPECT_EQ(Record(Tallied(TallyFavOverall, games, 0, 4)[8]), (std::array{2, 0, 0}));
  EXPECT_EQ(Record(Tallied(TallyFavOverall, games, 2, 4)[8]), (std::array{1, 0, 0}));
  // A start past the end counts nothing; the bounds are not swapped.
  EXPECT_EQ(Record(Tallied(TallyFavOverall, games, 4, 0)[8]), (std::array{0, 0, 0}));
  // Bounds beyond the season give the same count as the full range.
  EXPECT_EQ(Record(Tallied(TallyFavOverall, games, -5, 40)[8]), (std::array{2, 0, 0}));
}

TEST(SortFavUndRows, WinsAloneKeepTeamNumberOrder) {
  FavUndRows rows{};
  for (int i = 1; i <= kTeams; ++i) rows[static_cast<std::size_t>(i)].Team = i;
  rows[20].Wins = 3, rows[20].Losses = 0;
  rows[8].Wins = 3, rows[8].Losses = 9;  // more losses, lower number: stays first
  rows[23].Wins = 4, rows[23].Losses = 9;
  // Sorted over 30 rows, by wins alone with the most first. Team 8, with 3 wins and 9 losses,
  // stays ahead of team 20, with 3 wins and 0 losses, because equal wins keep team-number order.
  // Teams without wins follow in team order.
  SortFavUndRows(rows, 30);
  EXPECT_EQ(rows[1].Team, 23);
  EXPECT_EQ(rows[2].Team, 8);
  EXPECT_EQ(rows[3].Team, 20);
  EXPECT_EQ(rows[4].Team, 1);
  EXPECT_EQ(rows[30].Team, 30);
}

// The game has scores but no credit on either side, so no game has a favourite. All five teams of
// group 0 are still listed at zero, with ** in the points columns, and group 3 is empty for this
// conference.
TEST(FavUndView, NoPointsEnteredListsEveryTeamAtZero) {
  SeasonGames games{};
  games[0][0] = CodedGame(8, 16, 24, 20, 0, 0);
  const FavUndView view = BuildFavUndView(games, DefaultTeamTables().TeamLocation, 0, 20,
                                          FavUndRole::Favorite, GameSite::Overall, kNFC);
  EXPECT_EQ(view.LineCount(0), 5);
  EXPECT_EQ(view.Line(0, 0),
            "Arizona         0  0  0   **   **     0  0  0     0  0  0    0  0  0");
  EXPECT_EQ(view.ItemData(0, 1), 7);  // Dallas, second by team number
  EXPECT_EQ(view.LineCount(3), 0);
}

// The 1996 season as shipped, weeks 1 to 17.
class FavUnd1996 : public ::testing::Test {
 protected:
  // Decoded once per test from the shipped file. The location table supplies the name at the start
  // of each line.
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
  const TeamTable& location = DefaultTeamTables().TeamLocation;

  // Lines of group 0 over week indexes 0..16, each cut to its first 23 characters: the name and W,
  // L, T.
  std::vector<std::string> NfcEast(FavUndRole role) {
    const FavUndView view = BuildFavUndView(games, location, 0, 16, role, GameSite::Overall, kNFC);
    std::vector<std::string> lines;
    for (int i = 0; i < view.LineCount(0); ++i) lines.push_back(view.Line(0, i).substr(0, 23));
    return lines;
  }
};

TEST_F(FavUnd1996, NfcEastByWinsAlone) {
  // Wins alone decide the order, so Dallas, at 5-9, sits above Washington, at 4-4.
  const auto favourites = NfcEast(FavUndRole::Favorite);
  ASSERT_EQ(favourites.size(), 5u);
  EXPECT_EQ(favourites[0], "Philadelphia    6  6  0");
  EXPECT_EQ(favourites[1], "Dallas          5  9  0");
  EXPECT_EQ(favourites[2], "Washington      4  4  0");
  const auto underdogs = NfcEast(FavUndRole::Underdog);
  ASSERT_EQ(underdogs.size(), 5u);
  EXPECT_EQ(underdogs[0], "Arizona         7  5  0");
  EXPECT_EQ(underdogs[1], "NY Giants       7  7  0");
  EXPECT_EQ(underdogs[2], "Washington      5  2  0");
}

// Favourite plus underdog plus pick 'em games is the record against the spread, home plus
// road favourite the overall favourite, for every team over the whole season.
TEST_F(FavUnd1996, RolesAndSitesAddUpToTheSpreadRecord) {
  TeamRecordTable spread{};
  // The spread record over every week; the favourite, underdog and pick 'em counts must add up to
  // it.
  BuildPsOverallRecord(spread, games, 0, 20);
  TeamRecordTable pickEm{};
  // Played games with no favourite fall outside both roles. This loop scores each side with
  // GetSpreadResult from that side's own view, adding a cover, a fail or a push.
  for (const auto& week : games)
    for (const GameRecord& g : week)
      if (g.IsPlayed() && GetFavorite(g) == Side::None) {
        for (int team : {static_cast<int>(g.HomeTeam), static_cast<int>(g.AwayTeam)}) {
          const bool home = team == g.HomeTeam;
          const SpreadResult r =
              home ? GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread)
                   : GetSpreadResult(g.AwayScore, g.AwaySpread, g.HomeScore, g.HomeSpread);
          auto& rec = pickEm[static_cast<std::size_t>(team)];
          (r == SpreadResult::Covered  ? rec.Wins
           : r == SpreadResult::Failed ? rec.Losses
                                       : rec.Ties)++;
        }
      }
  const FavUndRows fav = Tallied(TallyFavOverall, games);
  const FavUndRows und = Tallied(TallyUndOverall, games);
  const FavUndRows favHome = Tallied(TallyFavHome, games);
  const FavUndRows favRoad = Tallied(TallyFavRoad, games);
  const FavUndRows undHome = Tallied(TallyUndHome, games);
  const FavUndRows undRoad = Tallied(TallyUndRoad, games);
  for (std::size_t t = 1; t <= kTeams; ++t) {
    EXPECT_EQ(fav[t].Wins + und[t].Wins + pickEm[t].Wins, spread[t].Wins) << t;
    EXPECT_EQ(fav[t].Losses + und[t].Losses + pickEm[t].Losses, spread[t].Losses) << t;
    EXPECT_EQ(fav[t].Ties + und[t].Ties + pickEm[t].Ties, spread[t].Ties) << t;
    // Home plus road must split each role exactly; this is checked on wins, underdog losses and
    // underdog conference ties.
    EXPECT_EQ(Record(favHome[t])[0] + Record(favRoad[t])[0], fav[t].Wins) << t;
    EXPECT_EQ(undHome[t].Losses + undRoad[t].Losses, und[t].Losses) << t;
    EXPECT_EQ(undHome[t].ConfTies + undRoad[t].ConfTies, und[t].ConfTies) << t;
  }
}

TEST(FavUndReport, TitlesAndTheClipboardsExtraEmptyLine) {
  // An empty season still yields a full view and report, so the titles and layout can be checked
  // without any games.
  const FavUndView view = BuildFavUndView(SeasonGames{}, DefaultTeamTables().TeamLocation, 0, 4,
                                          FavUndRole::Underdog, GameSite::Road, kAFC);
  const NflStandingsReport report =
      FavUndReport(view, 5, FavUndRole::Underdog, true, GameSite::Road);
  // The boolean chooses the range title, Last 3 Games for true and Season Standings for false; the
  // site adds On Road or Overall, and the week number ends the first title.
  EXPECT_EQ(report.TextTitle,
            (std::vector<std::string>{"NFL Underdog Standings: Week 5", "Last 3 Games   On Road"}));
  EXPECT_EQ(report.PrintTitle, report.TextTitle);
  EXPECT_EQ(report.PageTitle, report.TextTitle);
  EXPECT_EQ(
      FavUndReport(view, 12, FavUndRole::Favorite, false, GameSite::Overall).TextTitle,
      (std::vector<std::string>{"NFL Favorite Standings: Week 12", "Season Standings   Overall"}));
  // The clipboard puts an empty line after each title line, runs straight into the group heading
  // and ends with CR LF.
  const std::string clipboard = NflStandingsClipboardText(report);
  EXPECT_EQ(
      clipboard.rfind("NFL Underdog Standings: Week 5\r\n\r\nLast 3 Games   On Road\r\n\r\n"
                      "NFC Eastern     W  L  T   PF   PA    Division   Conference   vs. AFC\r\n"
                      "Arizona ",
                      0),
      0u);
  EXPECT_EQ(clipboard.substr(clipboard.size() - 2), "\r\n");
  const auto lines = NflStandingsTextLines(report);
  // Two title lines, then 42 more, and the first of those is empty.
  EXPECT_EQ(lines.size(), 2u + 6 * 7);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(FavUndTextFileName("5"), "FavUnd5.txt");
  // The week text goes into the file name unchanged, leading space included.
  EXPECT_EQ(FavUndTextFileName(" 6"), "FavUnd 6.txt");
}

}  // namespace
}  // namespace quarvell
