#pragma once
// Small behaviours shared by the windows: placement, twips, whole-text selection on focus,
// week spin steps, help topics and the boxes of failed commands and writes.

#include <QString>
#include <functional>
#include <string>

#include "data/menu_rules.h"
#include "data/team_tables.h"
#include "data/week_step.h"
#include "platform/safe_file.h"
#include "widgets/close_question.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

namespace quarvell {

struct ProgramState;

constexpr int kTwipsPerInch = 1440;

// Twips to pixels and back on the widget's screen (its logical resolution).
int TwipsToPixelsX(int twips, const QWidget* widget);
int TwipsToPixelsY(int twips, const QWidget* widget);
double PixelsToTwipsX(int pixels, const QWidget* widget);
double PixelsToTwipsY(int pixels, const QWidget* widget);

// Places the window in the middle of its screen, its top raised by `raiseTwips`.
void CenterForm(QWidget* form, int raiseTwips = 0);

// Selects the whole text of the box, so that typing replaces it.
void SelectAllText(QLineEdit* box);
// Makes the box select its whole text each time it gets the focus.
void SelectAllTextOnFocus(QLineEdit* box);

// Checks the group's button of id `id`; a negative id leaves every button of the group off.
void ShowGroupChoice(QButtonGroup* group, int id);

// Adds the 30 teams' locations to a drop-down list in name order, each with its team number
// as the item's data.
void AddTeamLocations(QComboBox* list, const TeamTable& locations);

// How a window's week spinner behaves at its limits and writes its week.
struct WeekStepOptions {
  WeekTextForm Form = WeekTextForm::BlankLed;
  int Low = 1;
  int High = 21;
  bool BeepAtLow = true;
  bool BeepAtHigh = true;
};

// One spin step of the week shown in `weekControl` (a label or a text box): the control
// shows the new week at once and `CurrentWeek` takes it. At a limit nothing changes and the
// spinner beeps (or stays silent, by the options). Returns whether the week moved.
bool StepCurrentWeek(ProgramState& state, QWidget* weekControl, int delta,
                     const WeekStepOptions& options = {});
// The same for a week the window keeps for itself; `CurrentWeek` stays as it is.
bool StepLocalWeek(QWidget* weekControl, int& week, int delta, const WeekStepOptions& options = {});

// The Help button of a window: the help file at the window's context number.
void ShowHelpTopic(int context, QWidget* owner);

// The Options menu's box for a failed command: "Error:", number, blank, description; no icon,
// titled "Quarvell 2.2".
void ShowCommandError(const CommandError& error);

// The box that reports a file that could not be written (the reason names the file), with
// the warnings of files the same save did write.
void ShowWriteFailure(const FileResult& result);

// Reports a save: a failure in the box of ShowWriteFailure; a save done whose file may not yet
// be safe on disk in a warning box that says so; a clean save shows nothing. Returns whether
// the save was done (its file replaced the old one), warning or not.
bool ReportSave(const FileResult& result);
// The warning box of ReportSave.
void ShowSaveWarning(const std::string& warning);

// An editor left with unsaved changes asks whether to save them (Yes, No, Cancel); Yes runs
// `save`. Returns whether the editor may close: on No, or on Yes when the save succeeded.
// Cancel, or a save that failed, keeps the editor open with its changes.
bool AskToSaveChanges(const CloseQuestion& question, const std::function<bool()>& save);

}  // namespace quarvell
