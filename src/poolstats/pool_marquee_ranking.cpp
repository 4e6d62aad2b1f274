#include "poolstats/pool_marquee_ranking.h"

#include <algorithm>

#include "core/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

// The keys as values where greater is better: every key fits a double exactly.
double PrimaryKey(const MarqueeRow& row, const std::string& poolSort) {
  if (poolSort == "Wins") return row.Wins;
  if (poolSort == "WinPct") return row.Pct;
  return row.Points;
}

double TiebreakKey(const MarqueeRow& row, const std::string& tbMethod) {
  if (tbMethod == "MonGame") return -row.TBDiff;
  if (tbMethod == "Wins") return row.Wins;
  if (tbMethod == "WinPct") return row.Pct;
  return 0;
}

}  // namespace

MarqueeWeek ScoreMarqueeWeek(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             int week, const MarqueeSettings& settings) {
  MarqueeWeek result;
  result.Rows.resize(players.size());
  for (std::size_t r = 0; r < players.size(); ++r) result.Rows[r].Player = static_cast<int>(r);
  if (week < 0 || week >= kWeeks) return result;

  const auto w = static_cast<std::size_t>(week);
  const int actual = GetMondayFigure(games[w][kMondaySlot], settings.MondayPts);
  for (MarqueeRow& row : result.Rows) {
    const PlayerRecord& player = players[static_cast<std::size_t>(row.Player)];
    PickTally tally;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      tally.Add(GradePick(games[w][slot], player.Picks[w][slot], settings.Mode),
                player.ConfPts[w][slot]);
    }
    row.Wins = tally.W;
    row.Losses = tally.L;
    row.Ties = tally.T;
    row.Points = tally.Pts;
    row.Played = tally.Played;
    if (row.Played) {
      ++result.PlayedCount;
      row.TBDiff = GetTiebreakDiff(player.Tiebreaker[w], actual);
    }
    row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties);
  }
  return result;
}

void SortMarqueeRows(std::vector<MarqueeRow>& rows, const MarqueeSettings& settings) {
  // One stable sort on both keys gives what a stable pass on the tie-break key followed by a
  // stable pass on the primary key gives.
  std::stable_sort(rows.begin(), rows.end(), [&](const MarqueeRow& a, const MarqueeRow& b) {
    const double pa = PrimaryKey(a, settings.PoolSort), pb = PrimaryKey(b, settings.PoolSort);
    if (pa != pb) return pa > pb;
    return TiebreakKey(a, settings.TBMethod) > TiebreakKey(b, settings.TBMethod);
  });
}

std::string PoolMessage(const MarqueeRow& row, const PlayerRecord& player,
                        const MarqueeSettings& settings) {
  std::string text = TrimBlanks(player.Name) + "  ";
  if (!row.Played) return text + " No Selections Made    ";
  text += "Won " + std::to_string(row.Wins) + "  Lost " + std::to_string(row.Losses) + "  Tied " +
          std::to_string(row.Ties) + "  ";
  if (settings.PoolSort == "Confidence") {
    text += "CPts ";
    AppendNumber(text, row.Points, "#0.0");
  } else {
    text += "Pct ";
    AppendNumber(text, row.Pct, "#0.0");
  }
  text += "  ";
  if (settings.SecondaryTB == "Monday") text += "Tb " + std::to_string(row.TBDiff);
  return text + " ";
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
                               int week, const MarqueeSettings& settings) {
  MarqueeRanking ranking;
  ranking.Week = ScoreMarqueeWeek(games, players, week, settings);
  SortMarqueeRows(ranking.Week.Rows, settings);
  ranking.Messages = BuildPoolMessages(ranking.Week.Rows, players, settings);
  return ranking;
}

}  // namespace quarvell
