#include "poolstats/pool_marquee.h"

#include "core/setting_choices.h"

namespace quarvell {

std::string MarqueeSortCaption(const std::string& poolSort) {
  if (poolSort == "Wins") return "Wins";
  if (poolSort == "WinPct") return "Winning Pct";
  return "Con. Pts";
}

std::string MarqueeTiebreakCaption(const std::string& tbMethod) {
  if (tbMethod == "MonGame") return "Mon. Pts";
  if (tbMethod == "Wins") return "Total Wins";
  if (tbMethod == "WinPct") return "Win Pct.";
  return "Not Used";
}

PoolMarquee::PoolMarquee(ProgramState& state)
    : state_(state),
      settings_{GradingModeFor(state.PointSpreads), state.PoolSort, state.TBMethod,
                state.SecondaryTB, state.MondayPts},
      sortCaption_(MarqueeSortCaption(state.PoolSort)),
      tiebreakCaption_(MarqueeTiebreakCaption(state.TBMethod)) {
  SettleSpreadResults(state_);
  RankWeek();
}

void PoolMarquee::RankWeek() {
  ranking_ =
      RankMarqueeWeek(state_.SeasonGames, state_.PoolPlayers, state_.CurrentWeek - 1, settings_);
  messageRank_ = 0;
}

void PoolMarquee::FollowCurrentWeek() { RankWeek(); }

MarqueeShow PoolMarquee::Finished() {
  ++marqueeStep_;
  if (marqueeStep_ == 1) {
    const auto count = static_cast<int>(ranking_.Messages.size());
    if (count == 0) return {};
    MarqueeShow show{ranking_.Messages[static_cast<std::size_t>(messageRank_)],
                     kMarqueeMessageEffect, messageRank_ + 1};
    if (++messageRank_ >= count) messageRank_ = 0;
    return show;
  }
  marqueeStep_ = 0;
  return {};
}

}  // namespace quarvell
