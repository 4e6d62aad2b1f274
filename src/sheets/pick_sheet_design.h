#pragma once
// The five pick-sheet windows share one dialog; this table holds how each behaves otherwise:
// what its OK tests first, what it saves and prepares, how its options interlock, and the
// texts of its refusals. Where a window's controls stand is the window layer's
// (ui/pick_sheet_layout.h).

#include <string>
#include <string_view>

namespace quarvell {

enum class PickSheetKind { Standard, Compact, Tearoff, TopTen, NoExcuse };

// What OK tests before it does anything else.
enum class FirstOkTest {
  None,
  Copies,       // One Per Player or a count above 0 (the printer-only windows)
  Destination,  // one of the three destinations chosen
};

struct PickSheetDesign {
  PickSheetKind Kind;
  std::string_view WindowName;  // "frmStandard", ...
  std::string FrameCaption;     // the outer frame's caption, which stands in for a title
  std::string JobName;          // the sheet's name on its print job
  bool HasDestination;          // the " Send Output To: " frame; without it: the printer only
  bool HasTeamChoice;           // the " USE  NFL" frame, the "Team" key and SheetTeamNames
  std::string CopiesCaption;    // lblNum
  bool WeekBoxLocked;           // only the spinner changes the week
  bool SwallowsEnter;           // Enter in the comment box does nothing
  int RaiseTwips;               // above the screen's centre
  FirstOkTest FirstTest;
  int CommentThreshold;     // a longer comment is split
  int SplitBack;            // the split looks from n / 2 - SplitBack
  bool TalliesRecords;      // SheetTeamRecords
  bool FillsAbbrs;          // SheetTeamAbbrs (the tear-off strip)
  bool KeepsLastWeekIndex;  // the top-ten sheet's LastWeekIndex, set by its own window class
  // "YES" also chooses "Printer" (only where there is a choice of destination); "NO" shows the
  // copies unless "Text File" or "Clipboard" is chosen.
  std::string CopiesRefusal;       // One Per Player unchecked and a count of 0
  std::string DestinationRefusal;  // no destination chosen
};

const PickSheetDesign& DesignOf(PickSheetKind kind);

// The refusals' box title, and the refusal of a typed week that is no week of the season.
inline constexpr const char* kIncompleteDataTitle = "Incomplete Data";
inline constexpr const char* kWeekRefusal = "The week must be a whole number from 1 to 21.";

// The help topic of the five windows.
constexpr int kPickSheetHelpContext = 2;

}  // namespace quarvell
