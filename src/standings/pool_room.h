#pragma once
// The pool room's computations: one row per member with his figures of every week and of a
// range of weeks, the grading passes that fill them, the pool's order as stable passes on
// them, and the lines of the four panels (weekly best and worst, the five hottest, the best
// Monday-night record, the best Monday-night tiebreaker average).
//
// The rows stay in member order (row i holds member i); an order is a list of member
// indexes that the passes rearrange, so a member's figures travel with him through every
// sort as a whole row would.

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/settings.h"
#include "standings/grading.h"

namespace quarvell {

// A member's figures in one week. Counters are plain ints (a pool may hold tens of
// thousands of members); the Monday difference is held whole.
struct RoomWeek {
  int W = 0;
  int L = 0;
  int T = 0;
  float Pts = 0;   // confidence points: a win adds the pick's points, a tie half of them
  float Pct = 0;   // winning percentage
  int Rank = 0;    // position in the week's order, 1 = first; no two members share one
  int TBDiff = 0;  // Monday tiebreaker difference, set only when Played
  bool Played = false;
};

struct RoomRow {
  int Player = 0;  // index of the member in the pool
  std::array<RoomWeek, 22> Weeks{};
  int TW = 0;  // wins, losses and ties over the weeks of panels 2 to 4
  int TL = 0;
  int TT = 0;
  float TPts = 0;
  int TBSum = 0;    // Monday differences of the weeks counted in WeeksPlayed
  float TBAvg = 0;  // TBSum / WeeksPlayed
  float TPct = 0;
  int WeeksPlayed = 0;
};

// A member's figures over a range of weeks alone, without a RoomRow's week by week figures:
// all that panels 3 and 4 show, small enough that a pool's rows stay in the cache.
struct RoomRange {
  int Player = 0;  // index of the member in the pool
  int TW = 0;
  int TL = 0;
  int TT = 0;
  float TPts = 0;
  int TBSum = 0;
  float TBAvg = 0;
  float TPct = 0;
  int WeeksPlayed = 0;
};

// The options the passes read.
struct RoomSettings {
  GradingMode Mode = GradingMode::StraightUp;
  SortChoice Sort = SortChoice::Confidence;
  TiebreakMethod Tiebreak = TiebreakMethod::NotUsed;  // Wins or WinPct pass; else none
  MondayTiebreak Monday = MondayTiebreak::None;       // Monday: the Monday pass
  MondayMeasure Measure = MondayMeasure::TotalPoints;
};
// The room's options from the settings, each converted once.
RoomSettings RoomSettingsOf(const SettingsValues& values);

// Fresh rows, all figures zero, row i holding member i.
std::vector<RoomRow> FreshRoomRows(std::size_t members);

// Weeks WkStart..WkEnd (week indexes, none when WkStart > WkEnd) into TW, TL, TT and TPts;
// each week a member picked adds one to WeeksPlayed and its Monday difference to TBSum.
// Straight up and against the spread.
void GetRegSeasonWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, int WkStart, int WkEnd,
                      MondayMeasure measure);
void GetPtSpSeasonWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                       const std::vector<PlayerRecord>& players, int WkStart, int WkEnd,
                       MondayMeasure measure);

// The same over week indexes 0..last, grading only the Monday-night game: WeeksPlayed counts
// the weeks in which the member picked it.
void GetRegMondayWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, int last, MondayMeasure measure);
void GetPtSpMondayWins(std::vector<RoomRow>& rows, const SeasonGames& games,
                       const std::vector<PlayerRecord>& players, int last, MondayMeasure measure);

// TBAvg of every row (TBSum / WeeksPlayed with the Monday tiebreaker on, else 0), and TPct.
void GetTBAverages(std::vector<RoomRow>& rows, MondayTiebreak monday);

// Member indexes 0..n-1: the rows' order before any pass.
std::vector<int> MemberOrder(std::size_t members);

// The pool's order (PoolOrderPasses) as stable passes on the members' keys of the range's
// figures. Members equal on every key keep their order.
void OrderRoomRange(std::vector<int>& order, const std::vector<RoomRow>& rows,
                    const RoomSettings& settings);
// One pass on TBAvg, the smaller first.
void OrderRoomByTBAverage(std::vector<int>& order, const std::vector<RoomRow>& rows);

// The column heading of panel 1 (lblStat) by PoolSort.
std::string RoomStatHeading(SortChoice sort);

// Panel 1's lines from each week's best row and worst row (-1: none), weeks 0..size - 1: the
// best line, the worst line and a separator, the POST SEASON line after week 17 when the post
// season has begun.
std::vector<std::string> FirstLastLines(const std::vector<RoomRow>& rows,
                                        const std::vector<PlayerRecord>& players,
                                        const std::vector<int>& best, const std::vector<int>& worst,
                                        const RoomSettings& settings);
// Panel 2: the lines of the first five members of `order` (all when fewer).
std::vector<std::string> FillHottest(const std::vector<RoomRow>& rows,
                                     const std::vector<int>& order,
                                     const std::vector<PlayerRecord>& players,
                                     const RoomSettings& settings);
// Panel 3: one line a member, in `order`.
std::vector<std::string> FillBestMN(const std::vector<RoomRow>& rows, const std::vector<int>& order,
                                    const std::vector<PlayerRecord>& players,
                                    const RoomSettings& settings);
// Panel 4: one line a member, in `order`.
std::vector<std::string> FillBestTB(const std::vector<RoomRow>& rows, const std::vector<int>& order,
                                    const std::vector<PlayerRecord>& players,
                                    const RoomSettings& settings);

// The lines of panel 3 or 4, one a member in the panel's order, each made when it is asked
// for: a drop-down list asks only for the lines in sight. It reads the members' names from
// the pool it was made from, which must outlive it unchanged.
class RoomRangeLines {
 public:
  enum class Panel { BestMN, BestTB };

  RoomRangeLines() = default;
  RoomRangeLines(Panel panel, std::vector<RoomRange> rows, std::vector<int> order,
                 const std::vector<PlayerRecord>& players, const RoomSettings& settings);

  std::size_t Size() const { return order_.size(); }
  // Line `i` of the panel, as FillBestMN or FillBestTB makes it.
  std::string Line(std::size_t i) const;
  std::vector<std::string> All() const;

 private:
  Panel panel_ = Panel::BestMN;
  std::vector<RoomRange> rows_;  // row m for member m
  std::vector<int> order_;
  const std::vector<PlayerRecord>* players_ = nullptr;
  RoomSettings settings_;
};

// The four GETs on the program's tables, each from fresh rows. Panel 2 covers weeks
// startWeek..endWeek (1-based, as the range labels show them), panels 1, 3 and 4 weeks
// 1..currentWeek.
std::vector<std::string> GetFirstLastLines(const SeasonGames& games,
                                           const std::vector<PlayerRecord>& players,
                                           const RoomSettings& settings, int currentWeek);
std::vector<std::string> GetHottestLines(const SeasonGames& games,
                                         const std::vector<PlayerRecord>& players,
                                         const RoomSettings& settings, int startWeek, int endWeek);
std::vector<std::string> GetBestMNLines(const SeasonGames& games,
                                        const std::vector<PlayerRecord>& players,
                                        const RoomSettings& settings, int currentWeek);
std::vector<std::string> GetBestTBLines(const SeasonGames& games,
                                        const std::vector<PlayerRecord>& players,
                                        const RoomSettings& settings, int currentWeek);
// Panels 3 and 4's GETs with their lines made when asked for.
RoomRangeLines GetBestMNList(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             const RoomSettings& settings, int currentWeek);
RoomRangeLines GetBestTBList(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             const RoomSettings& settings, int currentWeek);

}  // namespace quarvell
