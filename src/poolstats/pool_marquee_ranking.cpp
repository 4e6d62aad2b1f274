/*
 * Grades one week for every player, orders the rows and builds one message per player.
 * RankMarqueeWeek scores the rows in pool order and builds the messages while row r still holds
 * player r. It then sorts the rows and moves each message to its row's new place by the row's
 * Player index. Key and Value turn every sort option into a double where the larger value ranks
 * first, so one comparator serves every setting.
 */
#include "poolstats/pool_marquee_ranking.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/number_format.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// The keys as values where greater is better: every key fits a double exactly.
enum class Key { None, Wins, Pct, Points, MondayDistance };

Key PrimaryKey(SortChoice sort) {
  if (sort == SortChoice::Wins) return Key::Wins;
  if (sort == SortChoice::WinPct) return Key::Pct;
  return Key::Points;
}

Key TiebreakKey(TiebreakMethod method) {
  if (method == TiebreakMethod::MonGame) return Key::MondayDistance;
  if (method == TiebreakMethod::Wins) return Key::Wins;
  if (method == TiebreakMethod::WinPct) return Key::Pct;
  return Key::None;
}

// With Key::None every row gives 0, so the tie-break compares equal and the stable sort keeps pool
// order.
double Value(const MarqueeRow& row, Key key) {
  switch (key) {
    case Key::Wins:
      return row.Wins;
    case Key::Pct:
      return row.Pct;
    case Key::Points:
      return row.Points;
    case Key::MondayDistance:
      // Negating makes the smaller distance the larger key: a distance of 3 gives -3, which beats
      // 7 at -7.
      return -row.TBDiff;  // the smaller distance first
    case Key::None:
      break;
  }
  return 0;
}

}  // namespace

MarqueeWeek ScoreMarqueeWeek(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             int weekIndex, const MarqueeSettings& settings) {
  MarqueeWeek result;
  result.Rows.resize(players.size());
  for (std::size_t r = 0; r < players.size(); ++r) result.Rows[r].Player = static_cast<int>(r);
  // Even for a week outside 0..kWeeks - 1 there is one zeroed row per player, with its index set.
  if (weekIndex < 0 || weekIndex >= kWeeks) return result;

  const auto w = static_cast<std::size_t>(weekIndex);
  const PreparedWeeks prepared(games, settings.Mode, weekIndex, weekIndex);
  // The actual Monday figure is found once, before the player loop, and every player's guess is
  // measured against it.
  const int actual = GetMondayFigure(games[w][kMondaySlot], settings.Measure);
  for (MarqueeRow& row : result.Rows) {
    const PlayerRecord& player = players[static_cast<std::size_t>(row.Player)];
    const Tally tally = GradeWeeks(prepared, player, weekIndex, weekIndex);
    row.Wins = tally.W();
    row.Losses = tally.L();
    row.Ties = tally.T();
    row.Points = tally.Pts();
    row.Played = tally.Played();
    if (row.Played) {
      ++result.PlayedCount;
      // Only players who played get a distance; the others keep 0.
      row.TBDiff = GetTiebreakDiff(player.Tiebreaker[w], actual);
    }
    row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties);
  }
  return result;
}

void SortMarqueeRows(std::vector<MarqueeRow>& rows, const MarqueeSettings& settings) {
  // One stable sort on both keys gives what a stable pass on the tie-break key followed by a
  // stable pass on the primary key gives.
  const Key primary = PrimaryKey(settings.Sort);
  const Key tiebreak = TiebreakKey(settings.Tiebreak);
  // Example with Sort Wins and Tiebreak WinPct: two rows with 8 wins each are ordered by Pct, and
  // rows equal on both keys keep their entry order.
  std::stable_sort(rows.begin(), rows.end(), [&](const MarqueeRow& a, const MarqueeRow& b) {
    const double pa = Value(a, primary), pb = Value(b, primary);
    if (pa != pb) return pa > pb;
    return Value(a, tiebreak) > Value(b, tiebreak);
  });
}

std::string PoolMessage(const MarqueeRow& row, const PlayerRecord& player,
                        const MarqueeSettings& settings) {
  // Built in place: a pool of tens of thousands of players builds as many messages.
  std::string text;
  text.reserve(64);
  const std::string_view name = player.Name;
  // Leading and trailing blanks are trimmed, so "  Ann " gives "Ann"; an empty or all-blank name
  // adds nothing and the message starts with the two blanks.
  const std::size_t first = name.find_first_not_of(' ');
  if (first != std::string_view::npos)
    text += name.substr(first, name.find_last_not_of(' ') - first + 1);
  text += "  ";
  // A player without a pick gets only his name and this phrase; no counts follow.
  if (!row.Played) return text += " No Selections Made    ";
  auto whole = [&text](const char* label, int value) {
    text += label;
    // Twelve characters hold any int, including -2147483648, which needs 11.
    char digits[12];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  whole("Won ", row.Wins);
  whole("  Lost ", row.Losses);
  whole("  Tied ", row.Ties);
  // Confidence pools show the week's points; every other sort shows the percentage, in the same
  // "#0.0" format.
  if (settings.Sort == SortChoice::Confidence) {
    text += "  CPts ";
    AppendNumber(text, row.Points, "#0.0");
  } else {
    text += "  Pct ";
    AppendNumber(text, row.Pct, "#0.0");
  }
  text += "  ";
  // The Monday distance is shown only when the Monday tiebreak is set, whatever the sort.
  if (settings.Monday == MondayTiebreak::Monday) whole("Tb ", row.TBDiff);
  return text += ' ';
}

std::vector<std::string> BuildPoolMessages(const std::vector<MarqueeRow>& rows,
                                           const std::vector<PlayerRecord>& players,
                                           const MarqueeSettings& settings) {
  std::vector<std::string> messages;
  messages.reserve(rows.size());
  for (const MarqueeRow& row : rows)
    messages.push_back(PoolMessage(row, players[static_cast<std::size_t>(row.Player)], settings));
  return messages;
}

MarqueeRanking RankMarqueeWeek(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                               int weekIndex, const MarqueeSettings& settings) {
  MarqueeRanking ranking;
  ranking.Week = ScoreMarqueeWeek(games, players, weekIndex, settings);
  // The messages are told while the rows still stand in pool order, which reads the players
  // one after another, and then moved into ranking order with the rows.
  std::vector<std::string> byPlayer = BuildPoolMessages(ranking.Week.Rows, players, settings);
  SortMarqueeRows(ranking.Week.Rows, settings);
  ranking.Messages.reserve(byPlayer.size());
  for (const MarqueeRow& row : ranking.Week.Rows)
    ranking.Messages.push_back(std::move(byPlayer[static_cast<std::size_t>(row.Player)]));
  return ranking;
}

}  // namespace quarvell
