/*
 * Sets up the dialog for entering a week's NFL game scores. The GameRowsWindow base builds the
 * game rows, and this class adds a week label, a spin button, OK and Cancel. The rows keep no
 * scores of their own. ShowWeek, TakeWeek and CheckWeek pass the boxes to and from model_, which
 * is built on the state's season games. The constructor shows the loaded week before restoring the
 * normal pointer.
 */
#include "core/ui/scores_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/byte_box.h"
#include "core/program_state.h"
#include "core/ui/form_builder.h"
#include "core/ui/window_helpers.h"
#include "core/window_names.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/spin_button.h"

namespace quarvell {

frmScores::frmScores(ProgramState& state, QWidget* parent)
    : GameRowsWindow(state, ScoresEditor::Question(), parent), model_(state.SeasonGames) {
  SetUpFixedDialog(this, windows::frmScores, QStringLiteral(" Enter  NFL  Game Scores"), 5130,
                   6090);
  const FormBuilder form(this);
  CreateRows(form, 120, ScoreBoxRules());
  Label200 = form.Label("Label200", "Week", {360, 5265, 630, 285}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {1020, 5250, 450, 300},
                       {.Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter,
                        .Color = Qt::black,
                        .Background = Qt::white,
                        .Border = Outline::Sunken});
  SpinButton1 = form.Spin("SpinButton1", {1530, 5205, 255, 375});
  cmdOK = form.Button("cmdOK", "&OK", {2160, 5205, 1215, 420});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {3495, 5205, 1215, 420});
  ConnectSpin();
  connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

  CenterForm(this);
  ShowLoadedWeek();
  // The pointer returns to normal only after the first week has been shown.
  SetHourglass(false);
}

// model_ builds the week's rows using the state's TeamLocation, and ShowRows puts them into the
// boxes.
void frmScores::ShowWeek(int week) { ShowRows(model_.ShowWeek(week, state_.TeamLocation)); }

// Copies what the boxes hold now into model_ under the given week.
void frmScores::TakeWeek(int week) { model_.TakeWeek(week, Boxes()); }

// Hands the current boxes to model_ for the given week.
void frmScores::CheckWeek(int week) { model_.CheckWeek(week, Boxes()); }

}  // namespace quarvell
