#pragma once
// The NFL marquee ("This Week In The NFL"): the week's games on a lamp panel, one at a time,
// each message followed by a pause, with the favourite of the game on show and the points it
// gives. The board calls back after every message and pause; the cycle answers with the next
// step. The week shown follows the window's week spinner.

#include <optional>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

inline constexpr int kNflOpeningEffect = 1;
inline constexpr int kNflGameEffect = 18;
inline constexpr int kNflPauseEffect = 28;
inline constexpr const char* kNoGamesScheduled = "NO GAMES SCHEDULED FOR THIS WEEK";
inline constexpr const char* kPickEm = "Pik 'em";

// A game as the marquee shows it: played, the higher score first ("Location score Location
// score", the home team first on equal scores); not played yet, "Away at Home".
std::string GameMarqueeText(const GameRecord& game, const TeamTable& locations);

// The favourite of a game by the points credited and the points it gives: the side credited
// fewer points, with the other side's credit; "Pik 'em" and "0" on equal credits. Points are
// written in their shortest decimal form ("8.5", "7").
struct FavoriteLabels {
  std::string Favorite;
  std::string Spread;
};
FavoriteLabels GameFavoriteLabels(const GameRecord& game, const TeamTable& locations);

// One step of the board: a message with its effect, or the effect alone (a pause).
struct NflMarqueeStep {
  int Effect = 0;
  std::optional<std::string> Text;
};

class NflMarquee {
 public:
  // Opens on `currentWeek` (1..21), before the first game of the week.
  NflMarquee(const SeasonGames& games, const TeamTable& locations, int currentWeek);

  // The board has finished a message or a pause (or its opening): the next step. A game
  // step shows the next game of the week from the slot where the last scan stopped (after
  // the week's last game one blank message, unless that game stands in the last slot;
  // "NO GAMES SCHEDULED FOR THIS WEEK" for a week without games) and sets the favourite
  // labels; every other call is a pause.
  NflMarqueeStep Next();

  // The week spinner chose `week` (1..21): the next game step starts at its first game. A
  // message or pause under way runs on.
  void ChooseWeek(int week);

  // The Favorite and Spread labels shown or hidden; their texts stay.
  void ToggleSpread() { spreadShown_ = !spreadShown_; }

  int ViewWeekIndex() const { return viewWeekIndex_; }
  int GameSlot() const { return gameSlot_; }
  bool GameFound() const { return gameFound_; }
  int MarqueeStep() const { return marqueeStep_; }
  const std::string& MarqueeText() const { return marqueeText_; }
  const std::string& Favorite() const { return labels_.Favorite; }
  const std::string& Spread() const { return labels_.Spread; }
  bool SpreadShown() const { return spreadShown_; }
  const char* ShowCaption() const { return spreadShown_ ? "&Hide Spread" : "&Show Spread"; }

 private:
  const GameRecord& Slot(int slot) const;
  NflMarqueeStep GameStep();

  const SeasonGames& games_;
  const TeamTable& locations_;
  int viewWeekIndex_ = 0;
  int gameSlot_ = 0;
  bool gameFound_ = false;
  int marqueeStep_ = 0;
  std::string marqueeText_;
  FavoriteLabels labels_;
  bool spreadShown_ = false;
};

}  // namespace quarvell
