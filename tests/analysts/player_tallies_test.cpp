/*
 * Tests TallyPlayer, which grades one player's picks over a range of weeks and credits each graded
 * pick to per-division, per-team and summary records (overall, conference home or away, favourite
 * or underdog). Most tests build a one-game season through OnePick and check which records gain a
 * win, loss or tie, and how many points. A win earns the pick's confidence, a tie half of it (6
 * gives 3, 8 gives 4, 4 gives 2) and a loss nothing. Other tests cover week ranges, team numbers
 * outside the table, counts above 255, and the text that BuildBettingAgainstLines makes after
 * CalcPercentages.
 */
#include "analysts/player_tallies.h"

#include <gtest/gtest.h>

#include "analysts/analyst_games.h"
#include "data/game_rules.h"
#include "data/team_tables.h"

namespace quarvell {
namespace {

using namespace test;

// Counts, points and percentage of one record.
struct Record {
  // A default Record is all zeros, so passing {} asserts that nothing was credited to that record.
  int W = 0, L = 0, T = 0;
  float Pts = 0;
};
// Compares the four count and point fields of the tally; `what` names the record in any failure
// message.
void ExpectRecord(const AnalystTally& t, Record r, const char* what) {
  EXPECT_EQ(t.Wins, r.W) << what;
  EXPECT_EQ(t.Losses, r.L) << what;
  EXPECT_EQ(t.Ties, r.T) << what;
  EXPECT_EQ(t.Points, r.Pts) << what;
}

// The tallies of one player with one pick on one game of week 1.
PlayerAnalystTallies OnePick(const GameRecord& game, int pick, int confidence,
                             GradingMode mode = GradingMode::StraightUp) {
  SeasonGames games{};
  games[0][0] = game;
  // Spread results are settled for every week before grading against the spread; straight-up
  // grading reads only the score.
  if (mode == GradingMode::AgainstSpread) ResolveSpreadResults(games, kWeeks - 1);
  PlayerRecord p = NamedPlayer("Abe");
  // Week 0, slot 0: the pick lands on the single game placed above.
  Pick(p, 0, 0, pick, confidence);
  return TallyPlayer(games, p, 0, 0, mode);
}

// DivisionCode starts at 1 while the division arrays are indexed from 0.
int Division(int team) { return GetTeamDivision(team).DivisionCode - 1; }

TEST(PlayerTallies, WinWithinOneDivisionCountsTwiceForIt) {
  // Dallas and Arizona share a division here, so that division's involving record gains one credit
  // for each of the game's two teams: 2 wins and 2 × 5 = 10 points.
  const PlayerAnalystTallies t = OnePick(ScoredGame(kDallas, kArizona, 24, 17), kDallas, 5);
  const int east = Division(kDallas);
  ExpectRecord(t.DivInvolving[east], {2, 0, 0, 10}, "division involving");
  ExpectRecord(t.DivBettingOn[east], {1, 0, 0, 5}, "division betting on");
  // Betting against is expected to be involving less betting on: 2 − 1 = 1 win and 10 − 5 = 5
  // points.
  ExpectRecord(BettingAgainst(t.DivInvolving[east], t.DivBettingOn[east]), {1, 0, 0, 5},
               "division against");
  ExpectRecord(t.TeamInvolving[kDallas], {1, 0, 0, 5}, "Dallas involving");
  ExpectRecord(t.TeamInvolving[kArizona], {1, 0, 0, 5}, "Arizona involving");
  ExpectRecord(t.TeamBettingOn[kDallas], {1, 0, 0, 5}, "Dallas betting on");
  // Only the team picked gains a betting-on record; its opponent stays empty.
  ExpectRecord(t.TeamBettingOn[kArizona], {}, "Arizona betting on");
  ExpectRecord(t.SummaryRecords[Overall], {1, 0, 0, 5}, "overall");
  // The pick was on the home team of an NFC game, so the NFC home record is credited.
  ExpectRecord(t.SummaryRecords[NFCHome], {1, 0, 0, 5}, "NFC home");
}

TEST(PlayerTallies, WinAcrossTwoDivisions) {
  const PlayerAnalystTallies t = OnePick(ScoredGame(kDallas, kAtlanta, 24, 17), kDallas, 5);
  // The opponent now sits in another division, so each division is involved once.
  const int east = Division(kDallas), west = Division(kAtlanta);
  ExpectRecord(t.DivInvolving[east], {1, 0, 0, 5}, "east involving");
  ExpectRecord(t.DivInvolving[west], {1, 0, 0, 5}, "west involving");
  ExpectRecord(t.DivBettingOn[east], {1, 0, 0, 5}, "east betting on");
  ExpectRecord(t.DivBettingOn[west], {}, "west betting on");
  // East has nothing against it, since its only team in the game was the one bet on; west, bet
  // against, shows the win.
  ExpectRecord(BettingAgainst(t.DivInvolving[east], t.DivBettingOn[east]), {}, "east against");
  ExpectRecord(BettingAgainst(t.DivInvolving[west], t.DivBettingOn[west]), {1, 0, 0, 5},
               "west against");
}

TEST(PlayerTallies, LossGoesToBothTeamsAndTheTeamBetOn) {
  // A pick on the losing away team: both involving records and the team bet on gain the loss with
  // 0 points, and the summary credits the NFC road record.
  const PlayerAnalystTallies t = OnePick(ScoredGame(kDallas, kAtlanta, 24, 17), kAtlanta, 5);
  ExpectRecord(t.TeamInvolving[kDallas], {0, 1, 0, 0}, "Dallas involving");
  ExpectRecord(t.TeamInvolving[kAtlanta], {0, 1, 0, 0}, "Atlanta involving");
  ExpectRecord(t.TeamBettingOn[kAtlanta], {0, 1, 0, 0}, "Atlanta betting on");
  ExpectRecord(t.SummaryRecords[NFCAway], {0, 1, 0, 0}, "NFC road");
}

TEST(PlayerTallies, TiePickedOnTheAwayUnderdog) {
  // A drawn game; the away side is credited 3 points, so it is the underdog.
  const PlayerAnalystTallies t = OnePick(ScoredGame(kDallas, kAtlanta, 17, 17, 0, 3), kAtlanta, 6);
  // In straight-up grading a drawn game is a tie for the pick: 6 halves to 3 points.
  const Record tie{0, 0, 1, 3};
  ExpectRecord(t.TeamInvolving[kDallas], tie, "Dallas involving");
  ExpectRecord(t.TeamInvolving[kAtlanta], tie, "Atlanta involving");
  ExpectRecord(t.TeamBettingOn[kAtlanta], tie, "Atlanta betting on");
  ExpectRecord(t.TeamBettingOn[kDallas], {}, "Dallas betting on");
  ExpectRecord(t.SummaryRecords[Overall], tie, "overall");
  ExpectRecord(t.SummaryRecords[NFCAway], tie, "NFC road");
  // With the away side credited 3 and the home side 0, the away pick counts as an underdog and the
  // favourite record stays empty.
  ExpectRecord(t.SummaryRecords[NFCUnd], tie, "NFC underdogs");
  ExpectRecord(t.SummaryRecords[NFCFav], {}, "NFC favourites");
}

TEST(PlayerTallies, PushAgainstTheSpreadIsATieAndAnUnplayedGameNothing) {
  // Dallas wins by 3 and Atlanta is credited 3: a push against the spread.
  const GameRecord game = ScoredGame(kDallas, kAtlanta, 20, 17, 0, 3);
  const PlayerAnalystTallies spread = OnePick(game, kDallas, 4, GradingMode::AgainstSpread);
  // The push is booked as a tie with half of confidence 4, that is 2 points; Dallas gives the
  // points, so the NFC favourite record gets it.
  ExpectRecord(spread.TeamInvolving[kAtlanta], {0, 0, 1, 2}, "push involving");
  ExpectRecord(spread.TeamBettingOn[kDallas], {0, 0, 1, 2}, "push betting on");
  ExpectRecord(spread.SummaryRecords[NFCFav], {0, 0, 1, 2}, "push favourite");
  // Straight up the same game is a win.
  ExpectRecord(OnePick(game, kDallas, 4).SummaryRecords[Overall], {1, 0, 0, 4}, "straight up");

  // A scheduled game without a score adds nothing to the overall record in either mode.
  const GameRecord unplayed = WithDivisions(ScheduledGame(kDallas, kAtlanta, 0, 3));
  for (GradingMode mode : {GradingMode::StraightUp, GradingMode::AgainstSpread})
    ExpectRecord(OnePick(unplayed, kDallas, 4, mode).SummaryRecords[Overall], {}, "unplayed");
}

TEST(PlayerTallies, PickNamingNeitherTeam) {
  // A pick of a team that is not in the game is graded as a tie: half of 8 gives 4 points.
  const PlayerAnalystTallies t = OnePick(ScoredGame(kDallas, kAtlanta, 24, 17, 0, 3), kCarolina, 8);
  const Record tie{0, 0, 1, 4};
  ExpectRecord(t.SummaryRecords[Overall], tie, "overall");
  // No side record from AFCHome through NFCUnd is credited, because the pick took neither side.
  for (int r = AFCHome; r <= NFCUnd; ++r) ExpectRecord(t.SummaryRecords[r], {}, "no side");
  ExpectRecord(t.TeamInvolving[kDallas], tie, "home involving");
  ExpectRecord(t.TeamInvolving[kAtlanta], tie, "away involving");
  ExpectRecord(t.TeamInvolving[kCarolina], {}, "the team picked plays not");
  // The betting-on credit for such a pick goes to the away team (Atlanta), not to the team named.
  ExpectRecord(t.TeamBettingOn[kAtlanta], tie, "away betting on");
  ExpectRecord(t.TeamBettingOn[kCarolina], {}, "picked betting on");
}

TEST(PlayerTallies, FavouritesAndUnderdogsByCredits) {
  // Each case varies only the two spread credits and names the favourite or underdog record
  // expected to gain the win.
  struct Case {
    const char* what;
    float homeSpread, awaySpread;
    int record;  // the record of the home pick's conference, or -1 for none
  };
  // Baltimore (AFC) at home against Buffalo (AFC); a winning pick on Baltimore.
  const Case cases[] = {
      {"equal credits", 3, 3, -1},
      {"no spread", 0, 0, -1},
      {"home credited 3: underdog", 3, 0, AFCUnd},
      {"home credited 0 against 6.5: favourite", 0, 6.5f, AFCFav},
  };
  // Baltimore wins 21–10 in every case, so the overall and AFC home records always gain 1 win and
  // 2 points. A favourite or underdog record is credited only when the credits differ: more credit
  // to the home side makes the home pick the underdog, less makes it the favourite.
  for (const Case& c : cases) {
    const PlayerAnalystTallies t = OnePick(
        ScoredGame(kBaltimore, kBuffalo, 21, 10, c.homeSpread, c.awaySpread), kBaltimore, 2);
    ExpectRecord(t.SummaryRecords[Overall], {1, 0, 0, 2}, c.what);
    ExpectRecord(t.SummaryRecords[AFCHome], {1, 0, 0, 2}, c.what);
    for (int r : {AFCFav, AFCUnd, NFCFav, NFCUnd})
      ExpectRecord(t.SummaryRecords[r], r == c.record ? Record{1, 0, 0, 2} : Record{}, c.what);
  }
}

TEST(PlayerTallies, RangeSlotsWithoutPicksAndWeeksOutsideIt) {
  SeasonGames games{};
  // Dallas beats Atlanta in slot 0 of weeks 0 to 3, and the confidences are w + 1, that is 1 to 4.
  for (int w = 0; w < 4; ++w) games[w][0] = ScoredGame(kDallas, kAtlanta, 24, 17);
  games[1][1] = ScoredGame(kChicago, kDenver, 10, 3);  // no pick on it
  PlayerRecord p = NamedPlayer("Abe");
  for (int w = 0; w < 4; ++w) Pick(p, w, 0, kDallas, w + 1);
  const auto overall = [&](int start, int end) {
    return TallyPlayer(games, p, start, end, GradingMode::StraightUp).SummaryRecords[Overall];
  };
  // Start and end are week indexes, both included: weeks 1 and 2 give confidences 2 + 3 = 5.
  ExpectRecord(overall(1, 2), {2, 0, 0, 5}, "weeks 2-3");
  // An end past the last played week counts all four picks: 1 + 2 + 3 + 4 = 10.
  ExpectRecord(overall(0, 20), {4, 0, 0, 10}, "the season");
  // A start after the end gives an empty record rather than failing.
  ExpectRecord(overall(3, 1), {}, "start after end");
  // Indexes below 0 or past the season are expected to be clamped to the season.
  ExpectRecord(overall(-3, 40), {4, 0, 0, 10}, "indexes beyond the season");
}

TEST(PlayerTallies, TeamNumbersOutsideTheTable) {
  // A pick byte naming no team counts nowhere; a game with such a team credits only the team
  // that exists.
  ExpectRecord(OnePick(ScoredGame(kDallas, kAtlanta, 24, 17), 31, 5).SummaryRecords[Overall], {},
               "pick 31");
  // Neither 31 nor 200 is a team number, so such a pick is graded nowhere.
  ExpectRecord(OnePick(ScoredGame(kDallas, kAtlanta, 24, 17), 200, 5).SummaryRecords[Overall], {},
               "pick 200");
  GameRecord strange = ScoredGame(kDallas, kAtlanta, 24, 17);
  // Team 40 is past the team table, so only Dallas's side of the game can be credited.
  strange.AwayTeam = 40;
  EnterScore(strange, 24, 17);
  const PlayerAnalystTallies t = OnePick(strange, kDallas, 5);
  ExpectRecord(t.SummaryRecords[Overall], {1, 0, 0, 5}, "overall");
  ExpectRecord(t.TeamInvolving[kDallas], {1, 0, 0, 5}, "Dallas");
  ExpectRecord(t.DivInvolving[Division(kDallas)], {1, 0, 0, 5}, "the team's division only");
  // Summing games over every division shows that only one division was credited, and only once.
  int credited = 0;
  for (const AnalystTally& d : t.DivInvolving) credited += d.Games();
  EXPECT_EQ(credited, 1);
}

TEST(PlayerTallies, CountsPassTheOldByteWidth) {
  // 21 weeks of 15 won picks: 315, beyond the byte counters of the stored records.
  SeasonGames games{};
  PlayerRecord p = NamedPlayer("Abe");
  for (int w = 0; w < kWeeks; ++w)
    for (int s = 0; s < kSlots; ++s) {
      // The same Dallas win over Arizona fills every slot of every week, each picked on Dallas
      // with confidence 1.
      games[w][s] = ScoredGame(kDallas, kArizona, 20, 10);
      Pick(p, w, s, kDallas, 1);
    }
  const PlayerAnalystTallies t = TallyPlayer(games, p, 0, kWeeks - 1, GradingMode::StraightUp);
  ExpectRecord(t.SummaryRecords[Overall], {315, 0, 0, 315}, "overall");
  // Dallas and Arizona share a division, so the division count doubles to 630, still with no wrap
  // at 255.
  ExpectRecord(t.DivInvolving[Division(kDallas)], {630, 0, 0, 630}, "division");
  // The formatted line must carry the full 315 as well as the tally.
  EXPECT_EQ(FormatSummaryLine(t.SummaryRecords[Overall], true), "315   315   0 0  315.0");
}

TEST(BuildBettingAgainstLines, PercentagesWorkedAgainOrPointDifferences) {
  // All three games of week 0 involve Atlanta: a win against it, a loss with it and a draw against
  // it.
  SeasonGames games{};
  games[0][0] = ScoredGame(kDallas, kAtlanta, 24, 17);
  games[0][1] = ScoredGame(kArizona, kAtlanta, 24, 17);
  games[0][2] = ScoredGame(kAtlanta, kCarolina, 10, 10);
  PlayerRecord p = NamedPlayer("Abe");
  Pick(p, 0, 0, kDallas, 3);    // won against Atlanta
  Pick(p, 0, 1, kAtlanta, 4);   // lost with Atlanta
  Pick(p, 0, 2, kCarolina, 6);  // tied against Atlanta
  // The percentages are computed here, before the lines are built, because the last column of each
  // line is read from them.
  PlayerAnalystTallies t = TallyPlayer(games, p, 0, 0, GradingMode::StraightUp);
  CalcPercentages(t);
  const TeamTable& names = DefaultTeamTables().TeamLocation;
  const BettingAgainstLines pct = BuildBettingAgainstLines(t, names, false);
  // Team lines are indexed from 0, hence kAtlanta − 1. Against Atlanta the record is 1 win and 1
  // tie: (1 + 0.5) / 2 = 75.0%.
  EXPECT_EQ(pct.TeamAgainstLines[kAtlanta - 1], "Atlanta        1  0 1  75.0");
  EXPECT_EQ(pct.TeamAgainstLines[kDallas - 1], "Dallas         0  0 0   0.0");
  // The expected NFC West line equals Atlanta's: the tie against Atlanta was picked on Carolina,
  // another NFC West team, which leaves the division 1–0–1 against.
  EXPECT_EQ(pct.DivAgainstLines[Division(kAtlanta)], "NFC West       1  0 1  75.0");
  const BettingAgainstLines points = BuildBettingAgainstLines(t, names, true);
  // With the points flag the last column holds points instead: 3 for the win plus half of 6 for
  // the tie, 6.0.
  EXPECT_EQ(points.TeamAgainstLines[kAtlanta - 1], "Atlanta        1  0 1   6.0");
}

}  // namespace
}  // namespace quarvell
