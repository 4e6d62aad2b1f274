/*
 * Checks the standings ordering code against a reference sort. The reference is an early-exit
 * bubble sort that swaps only when the later row is strictly better, so rows that are equal on a
 * key keep their relative order. A randomised test compares SortRows with that reference, for one
 * pass and for three chained passes. The other tests pin down three things: RankRows' shared
 * ranks, OrderStandings for combinations of tiebreak method, secondary tiebreak, sort choice and
 * keying, and the pass lists from WeekOrderPasses and SeasonViewPasses. Players and Ranks reduce
 * rows to integer lists so that orders and ranks compare with EXPECT_EQ.
 */
#include "standings/ordering.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "standings/grading.h"

namespace quarvell {
namespace {

// The order's settings from the settings' texts.
OrderSettings Order(const std::string& tbMethod, const std::string& secondaryTB,
                    const std::string& sort) {
  // Each text goes through its own parser. The last case of EverySettingAndKeying passes lowercase
  // texts and gets the same result as NotUsed, None and an unknown sort, so the texts must match
  // exactly.
  return {TiebreakMethodOf(tbMethod), MondayTiebreakOf(secondaryTB), SortChoiceOf(sort)};
}

// The early-exit bubble sort that swaps only on a strict comparison: the order the library
// sort must reproduce.
bool StrictlyBetter(const StandingsRow& a, const StandingsRow& b, RowKey key) {
  // MondayDiff, SRank and Player put smaller values first, and every other key puts larger values
  // first. Equal values return false, and that is what leaves tied rows where they stand.
  switch (key) {
    case RowKey::MondayDiff:
      return a.TB < b.TB;
    case RowKey::TW:
      return a.TW > b.TW;
    case RowKey::TPct:
      return a.TPct > b.TPct;
    case RowKey::TPts:
      return a.TPts > b.TPts;
    case RowKey::W:
      return a.W > b.W;
    case RowKey::Pct:
      return a.Pct > b.Pct;
    case RowKey::Pts:
      return a.Pts > b.Pts;
    case RowKey::SRank:
      return a.SRank < b.SRank;
    case RowKey::Player:
      return a.Player < b.Player;
  }
  // Only a RowKey value outside the listed enumerators reaches this return, and such a key never
  // causes a swap.
  return false;
}

// Each sweep carries the worst remaining row to the end, so after sweep s the last s places are
// final and the inner bound shrinks by one. The sort stops after the first sweep with no swap.
// With count 0 or 1 no sweep runs.
void BubbleSortRows(std::vector<StandingsRow>& rows, RowKey key) {
  const int count = static_cast<int>(rows.size());
  bool sorted = false;
  // With 5 rows, sweeps 1 to 4 compare pairs j = 0..3, then 0..2, then 0..1, then 0, unless a
  // sweep finishes with sorted still true.
  for (int sweep = 1; sweep < count && !sorted; ++sweep) {
    sorted = true;
    for (int j = 0; j <= count - sweep - 1; ++j) {
      if (StrictlyBetter(rows[j + 1], rows[j], key)) {
        std::swap(rows[j], rows[j + 1]);
        sorted = false;
      }
    }
  }
}

// Player ids in row order, so whole orderings can be compared in one assertion.
std::vector<int> Players(const std::vector<StandingsRow>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.Player);
  return out;
}

// SRank values in row order.
std::vector<int> Ranks(const std::vector<StandingsRow>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.SRank);
  return out;
}

TEST(SortRows, SameOrderAsTheBubbleSort) {
  const RowKey keys[] = {RowKey::MondayDiff, RowKey::TW,  RowKey::TPct,  RowKey::TPts,  RowKey::W,
                         RowKey::Pct,        RowKey::Pts, RowKey::SRank, RowKey::Player};
  // A fixed seed makes all 200 rounds reproducible, so a failing round number can be rerun.
  std::mt19937 random(1997);
  // Returns a value from 0 to n-1, and n must be positive. The small ranges below make ties
  // frequent, which is what exercises stability.
  auto small = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 200; ++round) {
    // Between 0 and 39 rows, so empty and single-row vectors are drawn too.
    std::vector<StandingsRow> rows(static_cast<std::size_t>(small(40)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      StandingsRow& r = rows[i];
      // Since 41 is prime and size - i runs from 1 to at most 39, the ids are distinct and not in
      // index order. For example, 5 rows get 15, 12, 9, 6, 3.
      r.Player = static_cast<int>(rows.size() - i) * 3 % 41;  // not in player order
      r.TB = small(4);
      r.TW = small(4);
      r.TT = small(2);
      r.TL = small(3);
      r.TPct = GetWinPct(r.TW, r.TL, r.TT);
      r.TPts = static_cast<float>(small(6)) / 2;
      r.W = small(3);
      r.Pct = GetWinPct(r.W, small(2), 0);
      r.Pts = static_cast<float>(small(4));
      r.SRank = 1 + small(5);
    }
    // Three passes, as the season order runs them, against three bubble sorts.
    const std::vector<RowKey> passes{keys[small(9)], keys[small(9)], keys[small(9)]};
    std::vector<StandingsRow> expected = rows;
    for (RowKey k : passes) BubbleSortRows(expected, k);
    std::vector<StandingsRow> onePass = rows;
    // The single-key overload is checked alone first, so a fault there is reported apart from the
    // chained case.
    SortRows(onePass, passes[0]);
    std::vector<StandingsRow> firstOnly = rows;
    BubbleSortRows(firstOnly, passes[0]);
    ASSERT_EQ(onePass, firstOnly) << "round " << round;
    std::vector<StandingsRow> together = rows;
    // The vector overload must equal running each pass in turn. Each later pass must keep the
    // order the earlier passes left among its ties.
    SortRows(together, passes);
    ASSERT_EQ(together, expected) << "round " << round;
  }
}

// Sets only the season fields the ordering tests read; every other field keeps StandingsRow's
// default.
StandingsRow Row(int player, float tpts, int tw, float tpct, int tb) {
  StandingsRow r;
  r.Player = player;
  r.TPts = tpts;
  r.TW = tw;
  r.TPct = tpct;
  r.TB = tb;
  return r;
}

TEST(RankRows, CompetitionRanks) {
  std::vector<StandingsRow> rows{Row(0, 30, 0, 0, 0), Row(1, 25, 0, 0, 0), Row(2, 25, 0, 0, 0),
                                 Row(3, 20, 0, 0, 0)};
  // Points 30, 25, 25, 20 give ranks 1, 2, 2, 4: tied rows share a rank, and the next rank skips
  // past the size of the tie.
  RankRows(rows, RowKey::TPts);
  EXPECT_EQ(Ranks(rows), (std::vector<int>{1, 2, 2, 4}));

  std::vector<StandingsRow> none;
  // An empty vector must pass through unchanged.
  RankRows(none, RowKey::TW);
  EXPECT_TRUE(none.empty());
  std::vector<StandingsRow> one{Row(0, 0, 0, 0, 0)};
  // A lone row ranks 1 whatever the settings.
  OrderStandings(one, Order("MonGame", "Monday", "Wins"), Keying::Load);
  EXPECT_EQ(one[0].SRank, 1);
}

TEST(RankRows, EqualPercentagesShareARank) {
  // 2-1-0 and 4-2-0 give the same single-precision percentage.
  std::vector<StandingsRow> rows{Row(0, 0, 2, GetWinPct(2, 1, 0), 0),
                                 Row(1, 0, 4, GetWinPct(4, 2, 0), 0),
                                 Row(2, 0, 1, GetWinPct(1, 1, 0), 0)};
  // The 2-1-0 and 4-2-0 rows tie on percentage and stay in entry order. The 1-1-0 row gets rank 3
  // because the pair above it takes two places.
  OrderStandings(rows, Order("NotUsed", "None", "WinPct"), Keying::Load);
  EXPECT_EQ(Players(rows), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Ranks(rows), (std::vector<int>{1, 1, 3}));
  // With "Wins" as the first tiebreaker the 4-2-0 player is listed first, same rank.
  OrderStandings(rows, Order("Wins", "None", "WinPct"), Keying::Step);
  EXPECT_EQ(Players(rows), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(Ranks(rows), (std::vector<int>{1, 1, 3}));
}

// Six players, entering in player order. Points: 30, 25, 25, 25, 20, 25; range wins: 5, 6, 6,
// 7, 7, 6; percentages 50, 60, 60, 55, 70, 60; Monday differences 4, 2, 1, 9, 0, 2. Players 1
// and 5 are equal on every key.
std::vector<StandingsRow> SixPlayers() {
  return {Row(0, 30, 5, 50, 4), Row(1, 25, 6, 60, 2), Row(2, 25, 6, 60, 1),
          Row(3, 25, 7, 55, 9), Row(4, 20, 7, 70, 0), Row(5, 25, 6, 60, 2)};
}

TEST(OrderStandings, EverySettingAndKeying) {
  struct Case {
    const char* tbMethod;
    const char* secondaryTB;
    const char* sort;
    Keying keying;
    std::vector<int> order;
    std::vector<int> ranks;
  };
  const Keying load = Keying::Load, step = Keying::Step;
  // One 30, four 25s sharing rank 2, and the 20 at rank 6.
  const std::vector<int> pointRanks{1, 2, 2, 2, 2, 6};
  const Case cases[] = {
      // Confidence points: 30 | 25 25 25 25 | 20.
      {"MonGame", "Monday", "Confidence", load, {0, 2, 1, 5, 3, 4}, pointRanks},
      {"MonGame", "Monday", "Confidence", step, {0, 2, 1, 5, 3, 4}, pointRanks},
      {"Wins", "Monday", "Confidence", load, {0, 3, 2, 1, 5, 4}, pointRanks},
      {"Wins", "Monday", "Confidence", step, {0, 3, 1, 2, 5, 4}, pointRanks},
      {"Wins", "None", "Confidence", load, {0, 3, 1, 2, 5, 4}, pointRanks},
      {"WinPct", "Monday", "Confidence", load, {0, 2, 1, 5, 3, 4}, pointRanks},
      {"WinPct", "Monday", "Confidence", step, {0, 1, 2, 5, 3, 4}, pointRanks},
      {"NotUsed", "None", "Confidence", load, {0, 1, 2, 3, 5, 4}, pointRanks},
      {"NotUsed", "None", "Confidence", step, {0, 1, 2, 3, 5, 4}, pointRanks},
      // Hand-edited pairs: the Monday pass runs only in one keying.
      {"MonGame", "None", "Confidence", load, {0, 1, 2, 3, 5, 4}, pointRanks},
      {"MonGame", "None", "Confidence", step, {0, 2, 1, 5, 3, 4}, pointRanks},
      {"NotUsed", "Monday", "Confidence", load, {0, 2, 1, 5, 3, 4}, pointRanks},
      {"NotUsed", "Monday", "Confidence", step, {0, 1, 2, 3, 5, 4}, pointRanks},
      // An unknown ranking key ranks by points.
      {"NotUsed", "None", "Points", load, {0, 1, 2, 3, 5, 4}, pointRanks},
      // Range wins: 7 7 | 6 6 6 | 5.
      {"MonGame", "Monday", "Wins", load, {4, 3, 2, 1, 5, 0}, {1, 1, 3, 3, 3, 6}},
      {"NotUsed", "None", "Wins", step, {3, 4, 1, 2, 5, 0}, {1, 1, 3, 3, 3, 6}},
      // Percentages: 70 | 60 60 60 | 55 | 50.
      {"Wins", "Monday", "WinPct", load, {4, 2, 1, 5, 3, 0}, {1, 2, 2, 2, 5, 6}},
      {"Wins", "Monday", "WinPct", step, {4, 1, 2, 5, 3, 0}, {1, 2, 2, 2, 5, 6}},
      {"wins", "monday", "winpct", load, {0, 1, 2, 3, 5, 4}, pointRanks},  // exact texts
  };
  // Every case starts from a fresh SixPlayers, so no case inherits another's order.
  for (const Case& c : cases) {
    std::vector<StandingsRow> rows = SixPlayers();
    OrderStandings(rows, Order(c.tbMethod, c.secondaryTB, c.sort), c.keying);
    // A label naming the settings and keying, attached to each failure message.
    const std::string what = std::string(c.tbMethod) + "/" + c.secondaryTB + "/" + c.sort +
                             (c.keying == load ? " load" : " step");
    EXPECT_EQ(Players(rows), c.order) << what;
    EXPECT_EQ(Ranks(rows), c.ranks) << what;
  }
}

// Sets the week fields plus TB and SRank; SRank stands for the season rank the rows enter with.
StandingsRow WeekRow(int player, int w, float pct, float pts, int tb, int srank) {
  StandingsRow r;
  r.Player = player;
  r.W = w;
  r.Pct = pct;
  r.Pts = pts;
  r.TB = tb;
  r.SRank = srank;
  return r;
}

TEST(WeekOrder, PassesOnTheShownWeek) {
  // Entering in season order (ranks 1..5). Week points 8, 10, 10, 10, 6; wins 3, 4, 3, 4, 2;
  // percentages 60, 80, 60, 80, 40; Monday differences 3, 5, 1, 0, 2.
  const std::vector<StandingsRow> seasonOrder{
      WeekRow(3, 3, 60, 8, 3, 1), WeekRow(0, 4, 80, 10, 5, 2), WeekRow(4, 3, 60, 10, 1, 3),
      WeekRow(1, 4, 80, 10, 0, 3), WeekRow(2, 2, 40, 6, 2, 5)};
  struct Case {
    const char* tbMethod;
    const char* secondaryTB;
    const char* sort;
    bool names;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"MonGame", "Monday", "Confidence", false, {1, 4, 0, 3, 2}},
      {"Wins", "Monday", "Confidence", false, {1, 0, 4, 3, 2}},
      {"Wins", "None", "Confidence", false, {0, 1, 4, 3, 2}},
      {"NotUsed", "None", "Confidence", false, {0, 4, 1, 3, 2}},
      {"WinPct", "None", "Wins", false, {0, 1, 3, 4, 2}},
      {"MonGame", "Monday", "WinPct", false, {1, 0, 4, 3, 2}},
      {"MonGame", "Monday", "Confidence", true, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    std::vector<StandingsRow> rows = seasonOrder;
    // The last case, with names set, lists players 0 to 4 whatever the other settings say.
    SortRows(rows, WeekOrderPasses(Order(c.tbMethod, c.secondaryTB, c.sort), c.names));
    EXPECT_EQ(Players(rows), c.order)
        << c.tbMethod << "/" << c.secondaryTB << "/" << c.sort << (c.names ? " names" : "");
    // Only the row count is checked here: sorting must neither lose nor duplicate a row.
    EXPECT_EQ(Ranks(rows).size(), 5u);
  }
}

TEST(SeasonViewOrder, RanksKeepTheOrderOfTheWeekView) {
  // Week view order: the two rank-3 players stand as 1 before 4.
  std::vector<StandingsRow> rows{WeekRow(1, 0, 0, 0, 0, 3), WeekRow(2, 0, 0, 0, 0, 5),
                                 WeekRow(4, 0, 0, 0, 0, 3), WeekRow(3, 0, 0, 0, 0, 1),
                                 WeekRow(0, 0, 0, 0, 0, 2)};
  std::vector<StandingsRow> byRank = rows;
  // Without names, rows go by SRank, and the two rank-3 players keep their week-view order of 1
  // before 4. With names, they go by player id.
  SortRows(byRank, SeasonViewPasses(false));
  EXPECT_EQ(Players(byRank), (std::vector<int>{3, 0, 1, 4, 2}));
  SortRows(rows, SeasonViewPasses(true));
  EXPECT_EQ(Players(rows), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace quarvell
