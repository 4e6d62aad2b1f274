#pragma once
// What a pick-sheet window's OK does, before the window's layout prints or writes the sheet:
// its tests and refusals, the tally of the team records, the pick-sheet settings saved, the
// comment split and the team-name tables chosen. The window gathers its controls into
// PickSheetChoices, runs RunPickSheetOk, and then runs the output the result names.
//
//   PickSheet sheet;
//   const PickSheetOk ok = RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state,
//   sheet); if (!ok.Refusal.empty()) ...show it, the window stays open... else if (ok.Output ==
//   SheetDestination::TextFile) ...BuildSheetText(sheet, state)...

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/safe_file.h"
#include "sheets/pick_sheet_design.h"
#include "sheets/sheet_team_records.h"

namespace quarvell {

// OpOutput's index, or None.
enum class SheetDestination { None = -1, TextFile = 0, Printer = 1, Clipboard = 2 };

// The dialog's controls as OK reads them.
struct PickSheetChoices {
  bool NamesOn = false;   // OpName(0) "YES" chosen
  bool FavUnd = true;     // OpGroup(0) "Fav/Und" chosen, else "Home/Away"
  bool CityNames = true;  // OpCName chosen, else OpTName
  SheetDestination Destination = SheetDestination::None;
  bool OnePerPlayer = false;  // CkNum checked
  int CopiesShown = 0;        // the number lblNumCopies shows (0 when empty)
  std::string WeekText;       // txtWeek as typed
  std::string Comment;        // txtComment as typed
};

// The window state that OK prepares and the layouts read.
struct PickSheet {
  std::string CommentLine1;
  std::string CommentLine2;
  int CommentThreshold = 65;
  TeamTable SheetTeamNames{};
  TeamTable SheetTeamAbbrs{};
  SheetTeamRecords Records{};
  int Week = 1;          // the week box's number, 1..21
  std::string WeekText;  // the week box's text as typed
  bool FavUnd = true;
  bool NamesOn = false;
  int Copies = 0;  // PoolSize with One Per Player, else the count shown
};

struct PickSheetOk {
  std::string Refusal;  // not empty: the "Incomplete Data" box's text; no output runs
  SheetDestination Output = SheetDestination::None;
  std::optional<FileResult> SettingsWrite;  // when the settings were written
};

// The OK sequence of the design's window. `extraStep` is the window's own step after the
// team records (the top-ten leaders, the no-excuse standings). What a refused OK had done
// before its refusal stays done, as each window's sequence has it.
PickSheetOk RunPickSheetOk(const PickSheetDesign& design, const PickSheetChoices& choices,
                           ProgramState& state, PickSheet& sheet,
                           const std::function<void()>& extraStep = {});

// The week of a week box's text: a whole number 1..21 (blanks around it allowed).
std::optional<int> SheetWeekOf(const std::string& weekText);
// The number a week box's text begins with (leading blanks, a sign, digits and decimals), 0
// when it begins with none: a value above 0 clears One Per Player.
double WeekBoxValue(const std::string& weekText);

// The comment lines a layout prints: the comment itself, or its two split lines when it is
// longer than the sheet's threshold.
std::vector<std::string> SheetCommentLines(const PickSheet& sheet, const std::string& comment);

// Writes "Comment", "Team" (unless empty) and "GroupBy" to section "Picksheets", in that
// order and in one rewrite of the settings file (refused when it could not be read at start).
FileResult SavePicksheetSettings(const ProgramState& state, const std::string& comment,
                                 const std::optional<std::string>& team,
                                 const std::string& groupBy);

// Names on more copies than there are players: the printing failure's text, checked before the
// job starts; nothing when the copies can be printed.
std::optional<std::string> NamedCopiesProblem(const PickSheet& sheet, int poolSize);

// "Pksht" & the week box's text & ".txt": the text file of the standard, tear-off and top-ten
// sheets.
std::string SheetFileName(const std::string& weekText);
// The clipboard's confirmation: "Week " & the week box's text & " Picksheet has been sent to
// the Clipboard".
std::string SheetClipboardText(const std::string& weekText);
inline constexpr const char* kSheetClipboardTitle = "Clipboard";

}  // namespace quarvell
