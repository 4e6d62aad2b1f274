/*
 * Builds the scores window and hands its three week hooks to ScoresEditor. Each week's rows come
 * from the model's BuildWeek with the team locations. TakeWeek and CheckWeek give the model the
 * boxes' texts and edited flags. Loading ends by showing the current week and restoring the
 * pointer.
 */
#include "editors/ui/scores_window.h"

#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "widgets/byte_box.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmScores::frmScores(ProgramState& state, QWidget* parent)
    : GameRowsWindow(state, ScoresEditor::Question(), parent), model_(state.SeasonGames) {
  SetUpFixedDialog(this, windows::frmScores, QStringLiteral(" Enter  NFL  Game Scores"), 5130,
                   6090);
  const FormBuilder form(this);
  // The rows start 120 twips down and their boxes take ScoreBoxRule, while the week controls share
  // the button row at top 5205.
  CreateRows(form, 120, ScoreBoxRule());
  Label200 = CreateWeekControls(form, "Label200", "Week", 360, 5205);
  cmdOK = form.Button("cmdOK", "&OK", {2160, 5205, 1215, 420});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {3495, 5205, 1215, 420});
  connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

  CenterForm(this);
  // ShowLoadedWeek must run after every control exists, since it writes lblWeek and fills the
  // rows.
  ShowLoadedWeek();
  SetHourglass(false);
}

void frmScores::ShowWeek(int week) { ShowRows(model_.BuildWeek(week, state_.TeamLocation)); }

void frmScores::TakeWeek(int week) { model_.TakeWeek(week, Boxes()); }

void frmScores::CheckWeek(int week) { model_.CheckWeek(week, Boxes()); }

}  // namespace quarvell
