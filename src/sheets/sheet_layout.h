#pragma once
// What every pick-sheet layout reads and prints alike: the prepared sheet, the program state,
// the week's listed games, the comment lines, the name line and the records beside the names.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "platform/printer.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"

namespace quarvell {

class SheetLayout {
 public:
  const std::vector<SheetGame>& Games() const { return games_; }

 protected:
  // Lists the week's games once; the sheet and the state must outlive the layout.
  SheetLayout(const PickSheet& sheet, const ProgramState& state);

  // "Player Sheet For " and the name of player `copy` as stored when names are on, else a
  // blank of `underscores` underscores to write it in.
  std::string NameLine(int copy, int underscores) const;
  // The head of the sheet's text, each line ended by CR LF: an empty line, the name blank
  // indented by `nameIndent`, an empty line, "NFL  Schedule" indented by `titleIndent` and the
  // week number under it, an empty line, and the column heading.
  std::string TextHead(int nameIndent, int titleIndent, std::string_view heading) const;
  // A team's record beside its name: `lead` and "(w-l-t)"; empty for a number outside 1..30.
  std::string RecordText(int team, const char* lead) const;

  // The places of a landscape sheet's schedule (the compact and no-excuse sheets), in twips.
  struct ScheduleColumns {
    double Centre;  // "Monday Nite Game", the tiebreaker blank and the capitals note
    double CommentCentre;
    double FirstTeam;     // "Favorite" and "Away Team"
    double PointsEnd;     // "Pts" is centred on it
    double UnderdogHead;  // "Underdog"
    double HomeHead;      // "Home Team"
    double Left;          // the sheet's edges, which the comment keeps within
    double Right;
  };
  // A landscape sheet from its column headings (underlined, in the font in force) to the
  // comment: each game on a line of its own, the first one an empty line below the headings,
  // the Monday-night game under its heading; then the tiebreaker blank, the capitals note with
  // the favourites and the comment. `pageMate`, the other sheet on the same page: the comment
  // takes the lines and the size that fit both sheets.
  void PrintScheduleBody(Printer& printer, const ScheduleColumns& c,
                         const std::function<void(const SheetGame&)>& printGame,
                         const ScheduleColumns* pageMate = nullptr) const;

  const PickSheet& sheet_;
  const ProgramState& state_;
  const bool tiebreaker_;  // the Monday tiebreaker is on: the sheet has its blank
  const MondayMeasure measure_;
  const bool points_;  // the pool sorts by confidence points
  std::vector<SheetGame> games_;
  std::vector<std::string> comment_;
};

}  // namespace quarvell
