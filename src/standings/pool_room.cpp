#include "standings/pool_room.h"

#include <algorithm>
#include <numeric>
#include <type_traits>

#include "standings/ordering.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

int FirstWeek(int week) { return std::max(week, 0); }
int LastWeek(int week) { return std::min(week, kWeeks - 1); }

// The actual Monday figure of every week of the season.
std::array<int, kWeeks> MondayFigures(const SeasonGames& games, MondayMeasure measure) {
  std::array<int, kWeeks> figures{};
  for (int w = 0; w < kWeeks; ++w)
    figures[Index(w)] = GetMondayFigure(games[Index(w)][kMondaySlot], measure);
  return figures;
}

// A week the member played: one more week and its Monday difference.
template <class Row>
void CountPlayedWeek(Row& row, const PlayerRecord& player, int week, int actual) {
  ++row.WeeksPlayed;
  row.TBSum += GetTiebreakDiff(player.Tiebreaker[Index(week)], actual);
}

template <class Row>
void AddToRange(Row& row, int w, int l, int t, float pts) {
  row.TW += w;
  row.TL += l;
  row.TT += t;
  row.TPts += pts;
}

// Every pick of weeks WkStart..WkEnd.
void GetSeasonWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                   const std::vector<PlayerRecord>& players, int WkStart, int WkEnd,
                   GradingMode mode, MondayMeasure measure) {
  const int first = FirstWeek(WkStart), last = LastWeek(WkEnd);
  if (first > last) return;
  const PreparedWeeks prepared(games, mode, first, last);
  const std::array<int, kWeeks> actual = MondayFigures(games, measure);
  for (RoomRow& row : rows) {
    const PlayerRecord& player = players[Index(row.Player)];
    for (int w = first; w <= last; ++w) {
      const auto i = Index(w);
      const Tally week = GradeWeek(prepared.Week[i], player.Picks[i], player.ConfPts[i]);
      row.Weeks[i].Played = week.Played();
      AddToRange(row, week.W(), week.L(), week.T(), week.Pts());
      if (week.Played()) CountPlayedWeek(row, player, w, actual[i]);
    }
  }
}

// The Monday-night game of week indexes 0..last alone, into RoomRows (with each week's
// Played) or RoomRanges.
template <class Row>
void GetMondayWins(std::vector<Row>& rows, const SeasonGames& games,
                   const std::vector<PlayerRecord>& players, int last, GradingMode mode,
                   MondayMeasure measure) {
  last = LastWeek(last);
  const std::array<int, kWeeks> actual = MondayFigures(games, measure);
  for (Row& row : rows) {
    const PlayerRecord& player = players[Index(row.Player)];
    for (int w = 0; w <= last; ++w) {
      const auto i = Index(w);
      PickTally pick;
      pick.Add(GradePick(games[i][kMondaySlot], player.Picks[i][kMondaySlot], mode),
               player.ConfPts[i][kMondaySlot]);
      if constexpr (std::is_same_v<Row, RoomRow>) row.Weeks[i].Played = pick.Played;
      AddToRange(row, pick.W, pick.L, pick.T, pick.Pts);
      if (pick.Played) CountPlayedWeek(row, player, w, actual[i]);
    }
  }
}

// Grades weeks first..last of every row into Weeks, row by row, so that each member's picks
// are read in one sweep: W, L, T, Pts and Played, and TBDiff for a week he played.
void GradeRoomWeeks(std::vector<RoomRow>& rows, const SeasonGames& games,
                    const std::vector<PlayerRecord>& players, int first, int last, GradingMode mode,
                    MondayMeasure measure) {
  const PreparedWeeks prepared(games, mode, first, last);
  const std::array<int, kWeeks> actual = MondayFigures(games, measure);
  for (RoomRow& row : rows) {
    const PlayerRecord& player = players[Index(row.Player)];
    for (int w = first; w <= last; ++w) {
      const auto i = Index(w);
      const Tally graded = GradeWeek(prepared.Week[i], player.Picks[i], player.ConfPts[i]);
      RoomWeek& figures = row.Weeks[i];
      figures.Played = graded.Played();
      figures.W += graded.W();
      figures.L += graded.L();
      figures.T += graded.T();
      figures.Pts += graded.Pts();
      if (figures.Played) figures.TBDiff = GetTiebreakDiff(player.Tiebreaker[i], actual[i]);
    }
  }
}

// One stable pass of the order on a member's key. The keys are read member by member, in
// the rows' own order (one sweep through their memory), and then sorted with their members
// in the present order, so the sort itself reads no row.
template <class KeyOf>
void Pass(std::vector<int>& order, const KeyOf& keyOf, bool descending) {
  using Key = decltype(keyOf(0));
  std::vector<Key> byMember(order.size());
  for (std::size_t m = 0; m < byMember.size(); ++m) byMember[m] = keyOf(static_cast<int>(m));
  struct Keyed {
    Key K;
    int Member;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(order.size());
  for (const int m : order) keyed.push_back({byMember[Index(m)], m});
  SortRowsBy(
      keyed, [](const Keyed& k) { return k.K; }, descending);
  for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].Member;
}

constexpr bool kDescending = true;
constexpr bool kAscending = false;

PoolOrder PoolOrderOf(const RoomSettings& settings) {
  return {settings.Monday == MondayTiebreak::Monday, settings.Tiebreak, settings.Sort};
}

// The pool order's passes on keys given as member -> value.
template <class Monday, class Wins, class Pct, class Pts>
void OrderPool(std::vector<int>& order, const RoomSettings& settings, const Monday& monday,
               const Wins& wins, const Pct& pct, const Pts& pts) {
  for (const PoolKey key : PoolOrderPasses(PoolOrderOf(settings))) {
    switch (key) {
      case PoolKey::MondayDiff:
        Pass(order, monday, kAscending);
        break;
      case PoolKey::Wins:
        Pass(order, wins, kDescending);
        break;
      case PoolKey::Pct:
        Pass(order, pct, kDescending);
        break;
      case PoolKey::Points:
        Pass(order, pts, kDescending);
        break;
    }
  }
}

template <class Row>
void AverageRows(std::vector<Row>& rows, MondayTiebreak tiebreak) {
  const bool monday = tiebreak == MondayTiebreak::Monday;
  for (Row& row : rows) {
    // The quotient is worked out in double precision and kept in single.
    row.TBAvg = monday && row.WeeksPlayed > 0
                    ? static_cast<float>(static_cast<double>(row.TBSum) / row.WeeksPlayed)
                    : 0.0f;
    row.TPct = GetWinPct(row.TW, row.TL, row.TT, row.TPct);
  }
}

template <class Row>
void OrderRange(std::vector<int>& order, const std::vector<Row>& rows,
                const RoomSettings& settings) {
  auto of = [&](int m) -> const Row& { return rows[Index(m)]; };
  OrderPool(
      order, settings, [&](int m) { return of(m).TBAvg; }, [&](int m) { return of(m).TW; },
      [&](int m) { return of(m).TPct; }, [&](int m) { return of(m).TPts; });
}

template <class Row>
void OrderByTBAverage(std::vector<int>& order, const std::vector<Row>& rows) {
  Pass(
      order, [&](int m) { return rows[Index(m)].TBAvg; }, kAscending);
}

}  // namespace

RoomSettings RoomSettingsOf(const SettingsValues& values) {
  return {GradingModeFor(values.PointSpreads), SortChoiceOf(values.PoolSort),
          TiebreakMethodOf(values.TBMethod), MondayTiebreakOf(values.SecondaryTB),
          MondayMeasureOf(values.MondayPts)};
}

std::vector<RoomRow> FreshRoomRows(std::size_t members) {
  std::vector<RoomRow> rows(members);
  for (std::size_t i = 0; i < members; ++i) rows[i].Player = static_cast<int>(i);
  return rows;
}

void GetRegSeasonWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, int WkStart, int WkEnd,
                      MondayMeasure measure) {
  GetSeasonWins(rows, games, players, WkStart, WkEnd, GradingMode::StraightUp, measure);
}

void GetPtSpSeasonWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                       const std::vector<PlayerRecord>& players, int WkStart, int WkEnd,
                       MondayMeasure measure) {
  GetSeasonWins(rows, games, players, WkStart, WkEnd, GradingMode::AgainstSpread, measure);
}

void GetRegMondayWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, int last, MondayMeasure measure) {
  GetMondayWins(rows, games, players, last, GradingMode::StraightUp, measure);
}

void GetPtSpMondayWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                       const std::vector<PlayerRecord>& players, int last, MondayMeasure measure) {
  GetMondayWins(rows, games, players, last, GradingMode::AgainstSpread, measure);
}

void GetTBAverages(std::vector<RoomRow>& rows, MondayTiebreak tiebreak) {
  AverageRows(rows, tiebreak);
}

std::vector<int> MemberOrder(std::size_t members) {
  std::vector<int> order(members);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

void OrderRoomRange(std::vector<int>& order, const std::vector<RoomRow>& rows,
                    const RoomSettings& settings) {
  OrderRange(order, rows, settings);
}

void OrderRoomByTBAverage(std::vector<int>& order, const std::vector<RoomRow>& rows) {
  OrderByTBAverage(order, rows);
}

namespace {

// A member's place in one week's passes as up to three keys compared ascending, the most
// important first (the pool order's passes from the last), each turned so that the better
// value is the smaller; the keys of passes the order has not are 0. Counts and differences
// are small whole numbers, held exactly.
using WeekKeys = std::array<float, 3>;

float Ascending(const RoomWeek& f, PoolKey key) {
  switch (key) {
    case PoolKey::MondayDiff:
      return static_cast<float>(f.TBDiff);
    case PoolKey::Wins:
      return -static_cast<float>(f.W);
    case PoolKey::Pct:
      return -f.Pct;
    case PoolKey::Points:
      break;
  }
  return -f.Pts;
}

WeekKeys KeysOf(const RoomWeek& f, const std::vector<PoolKey>& passes) {
  WeekKeys keys{};
  std::size_t k = 0;
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) keys[k++] = Ascending(f, *pass);
  return keys;
}

}  // namespace

std::vector<std::string> GetFirstLastLines(const SeasonGames& games,
                                           const std::vector<PlayerRecord>& players,
                                           const RoomSettings& settings, int currentWeek) {
  // Each week's order is the week before's order passed on the week's keys, so member a
  // comes before member b in week w when a's keys of week w are smaller, or equal and a came
  // before b in week w - 1; before week 1 the members stand in member order. The panel shows
  // only each week's first member and its last who played, so those are found by comparing
  // members in that way, without ordering the whole pool week by week.
  const int last = LastWeek(currentWeek - 1);
  if (last < 0) return {};
  const std::size_t n = players.size();
  const auto weeks = Index(last + 1);
  std::vector<RoomRow> rows = FreshRoomRows(n);
  GradeRoomWeeks(rows, games, players, 0, last, settings.Mode, settings.Measure);
  const std::vector<PoolKey> passes = PoolOrderPasses(PoolOrderOf(settings));
  std::vector<WeekKeys> keys(weeks * n);  // week w of member m at w * n + m
  for (std::size_t m = 0; m < n; ++m) {
    for (std::size_t w = 0; w < weeks; ++w) {
      RoomWeek& f = rows[m].Weeks[w];
      f.Pct = GetWinPct(f.W, f.L, f.T, f.Pct);
      keys[w * n + m] = KeysOf(f, passes);
    }
  }
  const auto before = [&](std::size_t a, std::size_t b, std::size_t week) {
    for (std::size_t v = week + 1; v-- > 0;) {
      const WeekKeys& ka = keys[v * n + a];
      const WeekKeys& kb = keys[v * n + b];
      if (ka != kb) return ka < kb;
    }
    return a < b;
  };
  std::vector<int> best(weeks, -1), worst(weeks, -1);
  for (std::size_t w = 0; w < weeks; ++w) {
    if (n == 0) continue;
    std::size_t first = 0;
    int lastPlayed = -1;
    for (std::size_t m = 0; m < n; ++m) {
      if (m > 0 && before(m, first, w)) first = m;
      if (rows[m].Weeks[w].Played && (lastPlayed < 0 || before(Index(lastPlayed), m, w)))
        lastPlayed = static_cast<int>(m);
    }
    best[w] = static_cast<int>(first);
    worst[w] = lastPlayed;
  }
  return FirstLastLines(rows, players, best, worst, settings);
}

std::vector<std::string> GetHottestLines(const SeasonGames& games,
                                         const std::vector<PlayerRecord>& players,
                                         const RoomSettings& settings, int startWeek, int endWeek) {
  std::vector<RoomRow> rows = FreshRoomRows(players.size());
  if (settings.Mode == GradingMode::AgainstSpread)
    GetPtSpSeasonWins(rows, games, players, startWeek - 1, endWeek - 1, settings.Measure);
  else
    GetRegSeasonWins(rows, games, players, startWeek - 1, endWeek - 1, settings.Measure);
  GetTBAverages(rows, settings.Monday);  // with the range's percentage
  std::vector<int> order = MemberOrder(players.size());
  OrderRoomRange(order, rows, settings);
  return FillHottest(rows, order, players, settings);
}

namespace {

// Panels 3 and 4: the Monday-night game of weeks 1..currentWeek, averages and percentages.
// They show range figures alone, so each member's are kept in a RoomRange, not a RoomRow.
std::vector<RoomRange> MondayRows(const SeasonGames& games,
                                  const std::vector<PlayerRecord>& players,
                                  const RoomSettings& settings, int currentWeek) {
  std::vector<RoomRange> rows(players.size());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Player = static_cast<int>(i);
  GetMondayWins(rows, games, players, currentWeek - 1, settings.Mode, settings.Measure);
  AverageRows(rows, settings.Monday);
  return rows;
}

}  // namespace

std::vector<std::string> GetBestMNLines(const SeasonGames& games,
                                        const std::vector<PlayerRecord>& players,
                                        const RoomSettings& settings, int currentWeek) {
  return GetBestMNList(games, players, settings, currentWeek).All();
}

std::vector<std::string> GetBestTBLines(const SeasonGames& games,
                                        const std::vector<PlayerRecord>& players,
                                        const RoomSettings& settings, int currentWeek) {
  return GetBestTBList(games, players, settings, currentWeek).All();
}

RoomRangeLines GetBestMNList(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             const RoomSettings& settings, int currentWeek) {
  std::vector<RoomRange> rows = MondayRows(games, players, settings, currentWeek);
  std::vector<int> order = MemberOrder(players.size());
  OrderRange(order, rows, settings);
  return {RoomRangeLines::Panel::BestMN, std::move(rows), std::move(order), players, settings};
}

RoomRangeLines GetBestTBList(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             const RoomSettings& settings, int currentWeek) {
  std::vector<RoomRange> rows = MondayRows(games, players, settings, currentWeek);
  std::vector<int> order = MemberOrder(players.size());
  OrderByTBAverage(order, rows);
  return {RoomRangeLines::Panel::BestTB, std::move(rows), std::move(order), players, settings};
}

}  // namespace quarvell
