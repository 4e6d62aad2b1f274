#pragma once
// The pool marquee: the week's ranking told player by player on a lamp panel, best first,
// a pause after each message, from the top again after the last player, for as long as the
// window is open. The week spinner moves CurrentWeek and ranks again; the next message then
// starts with the new week's best.

#include <optional>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "poolstats/pool_marquee_ranking.h"

namespace quarvell {

// The board's effects: a message scrolls plainly, a pause runs effect 30 alone.
inline constexpr int kMarqueeMessageEffect = 0;
inline constexpr int kMarqueePauseEffect = 30;

// What the board shows next: a message with its effect, or the pause effect alone; with a
// message, the rank label's new number.
struct MarqueeShow {
  std::optional<std::string> Text;
  int Effect = kMarqueePauseEffect;
  std::optional<int> Rank;
};

// "Wins", "Winning Pct" or "Con. Pts" by PoolSort; "Mon. Pts", "Total Wins", "Win Pct." or
// "Not Used" by TBMethod.
std::string MarqueeSortCaption(SortChoice sort);
std::string MarqueeTiebreakCaption(TiebreakMethod method);

class PoolMarquee {
 public:
  // The load: settles the spread results of all 21 weeks when spreads are used, then ranks
  // CurrentWeek; the first message will be the best player's.
  explicit PoolMarquee(ProgramState& state);

  const std::string& SortCaption() const { return sortCaption_; }
  const std::string& TiebreakCaption() const { return tiebreakCaption_; }
  int PlayedCount() const { return ranking_.Week.PlayedCount; }
  const std::vector<MarqueeRow>& Rows() const { return ranking_.Week.Rows; }
  const std::vector<std::string>& PoolMessages() const { return ranking_.Messages; }
  int MessageRank() const { return messageRank_; }
  int MarqueeStep() const { return marqueeStep_; }

  // After the spinner moved CurrentWeek: the new week ranked, the messages started over.
  void FollowCurrentWeek();

  // The board has finished a message or a pause: what it shows next. Every other call is a
  // message (the next player's), every other a pause; a pool without players has pauses only.
  MarqueeShow Finished();

 private:
  void RankWeek();

  ProgramState& state_;
  MarqueeSettings settings_;
  std::string sortCaption_;
  std::string tiebreakCaption_;
  MarqueeRanking ranking_;
  int messageRank_ = 0;
  int marqueeStep_ = 0;
};

}  // namespace quarvell
