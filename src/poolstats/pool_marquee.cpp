/*
 * Drives the marquee window. The constructor reads the pool options into settings and captions
 * once, settles spreads and ranks CurrentWeek. FollowCurrentWeek ranks again with those same
 * settings, and Finished alternates messages with pauses while it walks through the ranking.
 */
#include "poolstats/pool_marquee.h"

namespace quarvell {

std::string MarqueeSortCaption(SortChoice sort) {
  if (sort == SortChoice::Wins) return "Wins";
  if (sort == SortChoice::WinPct) return "Winning Pct";
  return "Con. Pts";
}

std::string MarqueeTiebreakCaption(TiebreakMethod method) {
  if (method == TiebreakMethod::MonGame) return "Mon. Pts";
  if (method == TiebreakMethod::Wins) return "Total Wins";
  if (method == TiebreakMethod::WinPct) return "Win Pct.";
  return "Not Used";
}

PoolMarquee::PoolMarquee(ProgramState& state)
    : state_(state),
      settings_{GradingModeFor(state.PointSpreads), SortChoiceOf(state.PoolSort),
                TiebreakMethodOf(state.TBMethod), MondayTiebreakOf(state.SecondaryTB),
                MondayMeasureOf(state.MondayPts)},
      sortCaption_(MarqueeSortCaption(settings_.Sort)),
      tiebreakCaption_(MarqueeTiebreakCaption(settings_.Tiebreak)) {
  // The spread results are settled before ranking, because the week is graded against them.
  SettleSpreadResults(state_);
  RankWeek();
}

void PoolMarquee::RankWeek() {
  ranking_ =
      RankMarqueeWeek(state_.SeasonGames, state_.PoolPlayers, state_.CurrentWeek - 1, settings_);
  // Only the message index restarts; marqueeStep_ is kept, so a re-rank does not break the
  // message–pause alternation.
  messageRank_ = 0;
}

void PoolMarquee::FollowCurrentWeek() { RankWeek(); }

MarqueeShow PoolMarquee::Finished() {
  ++marqueeStep_;
  // The steps run 1 (message), then 2 (reset to 0, pause), then 1 again; with no players, step 1
  // is a pause as well.
  if (marqueeStep_ == 1) {
    const auto count = static_cast<int>(ranking_.Messages.size());
    if (count == 0) return {};
    MarqueeShow show{ranking_.Messages[static_cast<std::size_t>(messageRank_)],
                     kMarqueeMessageEffect, messageRank_ + 1};
    // After the last player the index wraps, so with 3 players the ranks shown run 1, 2, 3, 1.
    if (++messageRank_ >= count) messageRank_ = 0;
    return show;
  }
  marqueeStep_ = 0;
  return {};
}

}  // namespace quarvell
