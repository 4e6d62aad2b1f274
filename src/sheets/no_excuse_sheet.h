#pragma once
// The no-excuse pick sheet: printed only, one landscape page a copy, the NFL standings of the
// season so far on the left half, the week's pick sheet with each team's record on the right
// half, a vertical rule between them and the maker's line under the standings.

#include "data/program_state.h"
#include "sheets/no_excuse_standings.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"
#include "sheets/sheet_layout.h"

namespace quarvell {

class NoExcuseSheet : public SheetLayout {
 public:
  // The sheet, the state and the standings must outlive this object.
  NoExcuseSheet(const PickSheet& sheet, const ProgramState& state,
                const NoExcuseStandings& standings);

  // Sets the printer to landscape for this job, before anything reads the page.
  static void SetLandscape(Printer& printer);
  // One page; copy k carries the name of player k when names are on.
  void PrintCopy(Printer& printer, int copy) const;

 private:
  void PrintStandings(Printer& printer) const;
  void PrintSchedule(Printer& printer, int copy) const;
  void PrintGame(Printer& printer, const SheetGame& game) const;
  // A team's name at x and its record after it, smaller where they would run past `end`.
  void PrintTeam(Printer& printer, double x, const std::string& name, int team, double end) const;

  const NoExcuseStandings& standings_;
};

}  // namespace quarvell
