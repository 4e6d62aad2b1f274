#pragma once
// The pool marquee's ranking of one week: every player's graded picks of the week, ordered
// best first by the pool's primary key and its tie-break method, and one scrolling message
// per player in that order.

#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// One player's week. Counters are plain ints and the Monday distance is held whole.
struct MarqueeRow {
  int Player = 0;  // index of the player in the pool
  int Wins = 0;    // the week's graded picks
  int Losses = 0;
  int Ties = 0;
  float Points = 0;     // full points of the won picks, half of the tied ones
  int TBDiff = 0;       // distance of the Monday guess from the actual figure; 0 when not played
  float Pct = 0;        // winning percentage, 0 without a graded pick
  bool Played = false;  // at least one pick in the week, decided or not

  friend bool operator==(const MarqueeRow&, const MarqueeRow&) = default;
};

// The pool options the marquee reads.
struct MarqueeSettings {
  GradingMode Mode = GradingMode::StraightUp;
  SortChoice Sort = SortChoice::Confidence;
  TiebreakMethod Tiebreak = TiebreakMethod::NotUsed;
  MondayTiebreak Monday = MondayTiebreak::None;  // Monday shows the distance in the messages
  MondayMeasure Measure = MondayMeasure::TotalPoints;
};

struct MarqueeWeek {
  std::vector<MarqueeRow> Rows;  // in ranking order once sorted
  int PlayedCount = 0;           // players with a pick in the week
};

// Fresh rows, row r holding player r, graded for week index `weekIndex` (0..20; any other index
// grades nothing), with their percentages.
MarqueeWeek ScoreMarqueeWeek(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             int weekIndex, const MarqueeSettings& settings);

// Puts rows that entered in pool order into ranking order: the primary key by PoolSort, ties
// broken by the TBMethod key (MonGame: the smaller Monday distance, so a player without a
// pick, whose distance is 0, comes first; Wins; WinPct; anything else no tie-break), the
// remaining ties in pool order.
void SortMarqueeRows(std::vector<MarqueeRow>& rows, const MarqueeSettings& settings);

// The message of one row: the player's name and his week, or that he picked nothing.
std::string PoolMessage(const MarqueeRow& row, const PlayerRecord& player,
                        const MarqueeSettings& settings);
// One message per row, in row order.
std::vector<std::string> BuildPoolMessages(const std::vector<MarqueeRow>& rows,
                                           const std::vector<PlayerRecord>& players,
                                           const MarqueeSettings& settings);

// The whole ranking of a week: graded, ordered and told.
struct MarqueeRanking {
  MarqueeWeek Week;
  std::vector<std::string> Messages;
};
MarqueeRanking RankMarqueeWeek(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                               int weekIndex, const MarqueeSettings& settings);

}  // namespace quarvell
