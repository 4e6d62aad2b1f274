/*
 * Builds the point spreads window: a label naming the entry form above the rows, rows under
 * SpreadBoxRule, the week controls, and Cancel, Help and OK. It forwards the week hooks to
 * SpreadsEditor with the boxes' texts and edited flags. After each handled close it reads the
 * current season again and shows any load problems from that read. It skips the read when the save
 * behind a Yes answer failed or when no current season is open.
 */
#include "editors/ui/spreads_window.h"

#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/spread_mask.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/load_problem_boxes.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 3;
constexpr int kRaise = 200;

}  // namespace

frmSpreads::frmSpreads(ProgramState& state, QWidget* parent)
    : GameRowsWindow(state, SpreadsEditor::Question(), parent),
      model_(state.SeasonGames, state.PSEntrys) {
  SetUpFixedDialog(this, windows::frmSpreads, QStringLiteral(" Enter  NFL  Point  Spreads"), 5130,
                   6555);
  const FormBuilder form(this);
  lblFavUnd = form.Label("lblFavUnd", {}, {180, 120, 4770, 315},
                         {.Points = 9.75,
                          .Bold = true,
                          .Align = Qt::AlignCenter,
                          .Color = Qt::black,
                          .Background = Qt::white,
                          .Border = Outline::Box});
  CreateRows(form, 555, SpreadBoxRule());
  Label200 = CreateWeekControls(form, "Label200", "Week", 180, 5670);
  cmdCancel = form.Button("cmdCancel", "&Cancel", {1800, 5670, 1020, 420});
  cmdHelp = form.Button("cmdHelp", "&Help", {2910, 5670, 1020, 420});
  cmdOK = form.Button("cmdOK", "&OK", {4020, 5670, 990, 420});
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });

  CenterForm(this, kRaise);
  ShowLoadedWeek();
  // The entry label is set from the model's Entry after the week is shown; it does not change as
  // the week is stepped.
  lblFavUnd->setText(ToQString(SpreadsEntryLabel(model_.Entry())));
  SetHourglass(false);
}

void frmSpreads::ShowWeek(int week) { ShowRows(model_.BuildWeek(week, state_.TeamLocation)); }

void frmSpreads::TakeWeek(int week) { model_.TakeWeek(week, Boxes()); }

void frmSpreads::CheckWeek(int week) { model_.CheckWeek(week, Boxes()); }

void frmSpreads::CloseHandled(bool saveFailed) {
  // After a failed save the edits still in memory are not overwritten by the file. With no current
  // season open there is no file to read.
  if (saveFailed || !state_.CurrentSeasonOpen) return;
  ShowLoadProblems({ReadCurrentSeasonAgain(state_)});
}

}  // namespace quarvell
