/*
 * Holds the fixed design of each of the five pick-sheet windows and returns one by kind. Each
 * entry sets the window and its captions, which test OK runs first, and which refusal texts it
 * shows. It also sets the comment threshold and split offset, and whether OK tallies records,
 * fills abbreviations or keeps the last week index. RunPickSheetOk reads these fields in place of
 * per-window code.
 */
#include "sheets/pick_sheet_design.h"

#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The refusal texts differ in wording, final stop and line breaks and are chosen per window; CR LF
// breaks a text in the message box.
constexpr const char* kCopiesRefusalWithStop =
    "You need to specify the number\r\nof copies to print.";
constexpr const char* kCopiesRefusal = "You need to specify the number\r\nof copies to print";
constexpr const char* kSheetsRefusal = "You need to specify the number\r\nof Picksheets to print";
constexpr const char* kWhereRefusalTwoLines =
    "You need to specify where\r\nyou want the output to go to.";
constexpr const char* kWhereRefusalOneLine = "You need to specify where you want the output to go.";
constexpr const char* kCopiesIfPrinting = "Select # of Copies If Printing";
constexpr const char* kSheetsToPrint = "Select # of Picksheets to print";

// Compact and NoExcuse have no destination, lock the week box, test copies first, and split
// comments above 60 starting 3 back; the other three use 65 with no offset. NoExcuse alone has no
// team choice and no record tally. Tearoff alone fills abbreviations, and TopTen alone keeps the
// last week index. The empty destination refusals are never shown, because RunPickSheetOk returns
// before its destination checks for designs without a destination.
const PickSheetDesign kDesigns[] = {
    {.Kind = PickSheetKind::Standard,
     .WindowName = windows::frmStandard,
     .FrameCaption = "Standard   Piksheet",
     .JobName = "Standard Pick Sheet",
     .HasDestination = true,
     .HasTeamChoice = true,
     .CopiesCaption = kCopiesIfPrinting,
     .WeekBoxLocked = false,
     .SwallowsEnter = true,
     .RaiseTwips = 0,
     .FirstTest = FirstOkTest::None,
     .CommentThreshold = 65,
     .SplitBack = 0,
     .TalliesRecords = true,
     .FillsAbbrs = false,
     .KeepsLastWeekIndex = false,
     .CopiesRefusal = kCopiesRefusalWithStop,
     .DestinationRefusal = kWhereRefusalTwoLines},
    {.Kind = PickSheetKind::Compact,
     .WindowName = windows::frmCompact,
     .FrameCaption = "Compact   Piksheet",
     .JobName = "Compact Pick Sheet",
     .HasDestination = false,
     .HasTeamChoice = true,
     .CopiesCaption = kSheetsToPrint,
     .WeekBoxLocked = true,
     .SwallowsEnter = false,
     .RaiseTwips = 200,
     .FirstTest = FirstOkTest::Copies,
     .CommentThreshold = 60,
     .SplitBack = 3,
     .TalliesRecords = true,
     .FillsAbbrs = false,
     .KeepsLastWeekIndex = false,
     .CopiesRefusal = kSheetsRefusal,
     .DestinationRefusal = {}},
    {.Kind = PickSheetKind::Tearoff,
     .WindowName = windows::frmTearoff,
     .FrameCaption = "Tear-Off   Piksheet",
     .JobName = "Tear-Off Pick Sheet",
     .HasDestination = true,
     .HasTeamChoice = true,
     .CopiesCaption = kCopiesIfPrinting,
     .WeekBoxLocked = false,
     .SwallowsEnter = false,
     .RaiseTwips = 0,
     .FirstTest = FirstOkTest::Destination,
     .CommentThreshold = 65,
     .SplitBack = 0,
     .TalliesRecords = true,
     .FillsAbbrs = true,
     .KeepsLastWeekIndex = false,
     .CopiesRefusal = kCopiesRefusal,
     .DestinationRefusal = kWhereRefusalOneLine},
    {.Kind = PickSheetKind::TopTen,
     .WindowName = windows::frmTopTen,
     .FrameCaption = "The Top Ten Picksheet",
     .JobName = "Top Ten Pick Sheet",
     .HasDestination = true,
     .HasTeamChoice = true,
     .CopiesCaption = kCopiesIfPrinting,
     .WeekBoxLocked = false,
     .SwallowsEnter = true,
     .RaiseTwips = 0,
     .FirstTest = FirstOkTest::None,
     .CommentThreshold = 65,
     .SplitBack = 0,
     .TalliesRecords = true,
     .FillsAbbrs = false,
     .KeepsLastWeekIndex = true,
     .CopiesRefusal = kCopiesRefusalWithStop,
     .DestinationRefusal = kWhereRefusalTwoLines},
    {.Kind = PickSheetKind::NoExcuse,
     .WindowName = windows::frmNoExcuse,
     .FrameCaption = " The No Excuse Picksheet ",
     .JobName = "No Excuse Pick Sheet",
     .HasDestination = false,
     .HasTeamChoice = false,
     .CopiesCaption = kSheetsToPrint,
     .WeekBoxLocked = true,
     .SwallowsEnter = false,
     .RaiseTwips = 200,
     .FirstTest = FirstOkTest::Copies,
     .CommentThreshold = 60,
     .SplitBack = 3,
     .TalliesRecords = false,
     .FillsAbbrs = false,
     .KeepsLastWeekIndex = false,
     .CopiesRefusal = kSheetsRefusal,
     .DestinationRefusal = {}},
};

}  // namespace

// A linear search; a kind with no entry gets the first, Standard, design.
const PickSheetDesign& DesignOf(PickSheetKind kind) {
  for (const PickSheetDesign& design : kDesigns)
    if (design.Kind == kind) return design;
  return kDesigns[0];
}

}  // namespace quarvell
