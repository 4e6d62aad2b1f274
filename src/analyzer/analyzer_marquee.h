#pragma once
// The NFL analyzer's marquee row as its window keeps it: the view week whose games the board
// shows, the board's message, whether the lamp grid is drawn and whether the row is shown. The
// view week is the window's own; stepping it never touches the program's CurrentWeek.

#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

inline constexpr const char* kHideMarqueeCaption = "Hide &Marquee";
inline constexpr const char* kShowMarqueeCaption = "Show &Marquee";

class AnalyzerMarquee {
 public:
  // Opens on `currentWeek` (1..21) with the grid drawn, unless the screen shows more than 256
  // colours.
  AnalyzerMarquee(const SeasonGames& games, const TeamTable& locations, int currentWeek,
                  long colorCount);

  // One step of the view week (+1 or -1): false at week 1 or 21 (a beep, nothing changed);
  // otherwise the message is built again for the new week.
  bool StepViewWeek(int delta);
  void ToggleGrid() { gridShown_ = !gridShown_; }
  void ToggleShown() { shown_ = !shown_; }

  int ViewWeek() const { return viewWeekIndex_ + 1; }
  int ViewWeekIndex() const { return viewWeekIndex_; }
  const std::string& MarqueeText() const { return marqueeText_; }
  bool GridShown() const { return gridShown_; }
  bool MarqueeShown() const { return shown_; }
  const char* GridCaption() const { return gridShown_ ? "Hide &Grid" : "Show &Grid"; }
  const char* MarqueeCaption() const { return shown_ ? kHideMarqueeCaption : kShowMarqueeCaption; }

 private:
  const SeasonGames& games_;
  const TeamTable& locations_;
  int viewWeekIndex_ = 0;
  std::string marqueeText_;
  bool gridShown_ = true;
  bool shown_ = true;
};

}  // namespace quarvell
