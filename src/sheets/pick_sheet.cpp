/*
 * Runs a pick-sheet window's OK. It applies the design's first test, checks the typed week,
 * optionally tallies records and runs the window's extra step, saves the pick-sheet settings,
 * fills the PickSheet, and then names an output or a refusal. State and sheet are changed in place
 * in that order, so a refusal met after the save leaves the settings written and reports the
 * write. The helpers below parse the week box, pick the printed comment lines, check named copies,
 * and form the file name and clipboard message.
 */
#include "sheets/pick_sheet.h"

#include <cctype>

#include "data/data_saves.h"
#include "data/setting_choices.h"
#include "data/settings.h"
#include "data/week_step.h"
#include "sheets/pick_sheet_comment.h"

namespace quarvell {
namespace {

constexpr const char* kPicksheetsSection = "Picksheets";

bool CopiesChosen(const PickSheetChoices& choices) {
  // One Per Player counts as a choice of copies even when the shown count is 0.
  return choices.OnePerPlayer || choices.CopiesShown != 0;
}

// Refuse keeps what `ok` already holds, such as SettingsWrite, and clears Output, so no output
// runs.
PickSheetOk Refuse(const std::string& text, PickSheetOk ok = {}) {
  ok.Refusal = text;
  ok.Output = SheetDestination::None;
  return ok;
}

}  // namespace

std::optional<int> SheetWeekOf(const std::string& weekText) {
  const std::optional<int> week = WeekOfText(weekText);
  // Text naming no week, or a week outside 1..kWeeks, is refused in the same way.
  if (!week || *week < 1 || *week > kWeeks) return std::nullopt;
  return week;
}

double WeekBoxValue(const std::string& weekText) {
  std::size_t i = weekText.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  double sign = 1;
  // The sign is read once, so "-3" gives -3, "+2.5" gives 2.5, and " x" gives 0.
  if (weekText[i] == '-' || weekText[i] == '+') sign = weekText[i++] == '-' ? -1 : 1;
  double value = 0;
  for (; i < weekText.size() && std::isdigit(static_cast<unsigned char>(weekText[i])); ++i)
    value = value * 10 + (weekText[i] - '0');
  // Each digit after a point adds a smaller place, so "12.34" gives 12 + 0.3 + 0.04. Anything
  // after the number is ignored, so "7abc" gives 7.
  if (i < weekText.size() && weekText[i] == '.') {
    double scale = 0.1;
    for (++i; i < weekText.size() && std::isdigit(static_cast<unsigned char>(weekText[i]));
         ++i, scale /= 10)
      value += (weekText[i] - '0') * scale;
  }
  return sign * value;
}

PickSheetOk RunPickSheetOk(const PickSheetDesign& design, const PickSheetChoices& choices,
                           ProgramState& state, PickSheet& sheet,
                           const std::function<void()>& extraStep) {
  if (design.FirstTest == FirstOkTest::Copies && !CopiesChosen(choices))
    return Refuse(design.CopiesRefusal);
  if (design.FirstTest == FirstOkTest::Destination && choices.Destination == SheetDestination::None)
    return Refuse(design.DestinationRefusal);
  // A typed week that names no week of the season is refused before anything is saved.
  const std::optional<int> week = SheetWeekOf(choices.WeekText);
  if (!week) return Refuse(kWeekRefusal);

  if (design.TalliesRecords) {
    // The records are cleared before tallying week indexes 0..CurrentWeek - 1, so a repeated OK
    // does not count the games twice.
    sheet.Records = {};
    TallyTeamRecords(sheet.Records, state.SeasonGames, 0, state.CurrentWeek - 1);
  }
  // The window's own step runs after the tally and before any setting is changed.
  if (extraStep) extraStep();

  // The grouping is stored for every design. The team setting is stored and passed only with a
  // team choice; otherwise nullopt keeps "Team" out of the file.
  state.PicksheetGroupBy =
      SettingText(choices.FavUnd ? GameGrouping::FavUnd : GameGrouping::HomeAway);
  if (design.HasTeamChoice)
    state.PicksheetTeam = SettingText(choices.CityNames ? TeamNaming::City : TeamNaming::Name);
  state.PicksheetComment = CommentForStorage(choices.Comment);
  PickSheetOk ok;
  ok.SettingsWrite = SavePicksheetSettings(
      state, state.PicksheetComment,
      design.HasTeamChoice ? std::optional<std::string>(state.PicksheetTeam) : std::nullopt,
      state.PicksheetGroupBy);

  sheet.CommentThreshold = design.CommentThreshold;
  // A comment within the threshold leaves both line fields as they were; SheetCommentLines then
  // prints the comment whole.
  if (const auto split =
          SplitComment(state.PicksheetComment, design.CommentThreshold, design.SplitBack)) {
    sheet.CommentLine1 = split->Line1;
    sheet.CommentLine2 = split->Line2;
  }
  if (design.HasTeamChoice)
    sheet.SheetTeamNames = choices.CityNames ? state.TeamLocation : state.TeamNames;
  if (design.FillsAbbrs)
    sheet.SheetTeamAbbrs = choices.CityNames ? state.TeamCityAbr : state.TeamNameAbr;
  sheet.Week = *week;
  sheet.WeekText = choices.WeekText;
  sheet.FavUnd = choices.FavUnd;
  sheet.NamesOn = choices.NamesOn;
  sheet.Copies = choices.OnePerPlayer ? state.PoolSize() : choices.CopiesShown;

  if (!design.HasDestination) {
    ok.Output = SheetDestination::Printer;  // its copies were tested first
    return ok;
  }
  switch (choices.Destination) {
    case SheetDestination::TextFile:
    case SheetDestination::Clipboard:
      ok.Output = choices.Destination;
      return ok;
    case SheetDestination::Printer:
      // Printing needs copies, and this refusal is met only after the settings were saved, which
      // `ok` still reports.
      if (!CopiesChosen(choices)) return Refuse(design.CopiesRefusal, ok);
      ok.Output = SheetDestination::Printer;
      return ok;
    case SheetDestination::None:
      break;
  }
  // Reached only with no destination chosen.
  return Refuse(design.DestinationRefusal, ok);
}

std::vector<std::string> SheetCommentLines(const PickSheet& sheet, const std::string& comment) {
  // With a threshold of 65, a 65-character comment prints whole and a 66-character one prints as
  // the two split lines.
  if (static_cast<int>(comment.size()) <= sheet.CommentThreshold) return {comment};
  return {sheet.CommentLine1, sheet.CommentLine2};
}

FileResult SavePicksheetSettings(const ProgramState& state, const std::string& comment,
                                 const std::optional<std::string>& team,
                                 const std::string& groupBy) {
  // The entries are written in this order, "Comment", optional "Team", then "GroupBy", in one
  // SaveSettings call.
  std::vector<SettingEntry> values{{kPicksheetsSection, "Comment", comment}};
  if (team) values.push_back({kPicksheetsSection, "Team", *team});
  values.push_back({kPicksheetsSection, "GroupBy", groupBy});
  return SaveSettings(state, values);
}

std::optional<std::string> NamedCopiesProblem(const PickSheet& sheet, int poolSize) {
  // Without names, any count prints. With names, a pool of 12 and 13 copies gives a message naming
  // 12.
  if (!sheet.NamesOn || sheet.Copies <= poolSize) return std::nullopt;
  const std::string n = std::to_string(poolSize);
  return "The pool has only " + n + " players: choose One Per Player or at most " + n + " copies.";
}

std::string SheetFileName(const std::string& weekText) { return "Pksht" + weekText + ".txt"; }

std::string SheetClipboardText(const std::string& weekText) {
  return "Week " + weekText + " Picksheet has been sent to the Clipboard";
}

}  // namespace quarvell
