/*
 * Turns a week's games into marquee messages and favourite labels, and drives the board's
 * alternation of game messages and pauses. Next flips marqueeStep_ between 1 and 0: the odd call
 * runs GameStep and the even call returns a pause. GameStep scans forward from gameSlot_ to the
 * next slot holding a game, shows it, and wraps gameSlot_ to 0 after the last slot. ChooseWeek
 * resets both the scan and gameFound_.
 */
#include "analyzer/nfl_marquee.h"

#include <algorithm>

#include "data/game_rules.h"
#include "widgets/spread_mask.h"

namespace quarvell {
namespace {

constexpr const char* kTwoBlanks = "  ";

std::string PointsText(float points) {
  // An empty spread text becomes "0", so the Spread label is never blank.
  const std::string text = SpreadText(points);  // empty for 0
  return text.empty() ? "0" : text;
}

}  // namespace

std::string GameMarqueeText(const GameRecord& game, const TeamTable& locations) {
  if (!game.IsPlayed())
    return TeamEntry(locations, game.AwayTeam) + " at " + TeamEntry(locations, game.HomeTeam);
  // On equal scores, e.g. 17 to 17, the >= keeps the home team first.
  const bool homeFirst = game.HomeScore >= game.AwayScore;
  const int first = homeFirst ? game.HomeTeam : game.AwayTeam;
  const int second = homeFirst ? game.AwayTeam : game.HomeTeam;
  const int firstScore = homeFirst ? game.HomeScore : game.AwayScore;
  const int secondScore = homeFirst ? game.AwayScore : game.HomeScore;
  return TeamEntry(locations, first) + " " + std::to_string(firstScore) + " " +
         TeamEntry(locations, second) + " " + std::to_string(secondScore);
}

FavoriteLabels GameFavoriteLabels(const GameRecord& game, const TeamTable& locations) {
  switch (GetFavorite(game)) {
    case Side::Away:
      return {TeamEntry(locations, game.AwayTeam), PointsText(game.HomeSpread)};
    case Side::Home:
      return {TeamEntry(locations, game.HomeTeam), PointsText(game.AwaySpread)};
    case Side::None:
      break;
  }
  return {kPickEm, "0"};
}

NflMarquee::NflMarquee(const SeasonGames& games, const TeamTable& locations, int currentWeek)
    : games_(games), locations_(locations) {
  ChooseWeek(currentWeek);
}

void NflMarquee::ChooseWeek(int week) {
  // An out-of-range week is clamped into 1..kWeeks before it becomes a 0-based index.
  viewWeekIndex_ = std::clamp(week, 1, kWeeks) - 1;
  gameSlot_ = 0;
  gameFound_ = false;
}

const GameRecord& NflMarquee::Slot(int slot) const {
  return games_[static_cast<std::size_t>(viewWeekIndex_)][static_cast<std::size_t>(slot)];
}

NflMarqueeStep NflMarquee::Next() {
  ++marqueeStep_;
  // Every step first resets the message to two blanks. A game step that finds no further game,
  // after the week has already shown one, therefore leaves a blank message.
  marqueeText_ = kTwoBlanks;
  if (marqueeStep_ == 1) return GameStep();
  marqueeStep_ = 0;
  return {kNflPauseEffect, std::nullopt};
}

NflMarqueeStep NflMarquee::GameStep() {
  while (gameSlot_ < kSlots && !Slot(gameSlot_).IsGame()) ++gameSlot_;
  if (gameSlot_ < kSlots) {
    const GameRecord& game = Slot(gameSlot_);
    gameFound_ = true;
    marqueeText_ = GameMarqueeText(game, locations_);
    labels_ = GameFavoriteLabels(game, locations_);
  } else {
    // Past the week's last game: a blank message, or the notice of a week without games.
    if (!gameFound_) marqueeText_ = kNoGamesScheduled;
    labels_ = {};
  }
  // The slot moves past the game just shown. After the last slot it wraps to 0, so the next scan
  // restarts at the week's first slot while gameFound_ stays set.
  if (++gameSlot_ >= kSlots) gameSlot_ = 0;
  return {kNflGameEffect, marqueeText_};
}

}  // namespace quarvell
