/*
 * The list window of the pool's players, over a PlayerEditor built from the program state's pool
 * players, box players and box player file ids. Every change (add, rename, delete) goes through
 * editor_ and is followed by ShowRows, which relists all rows, restores a choice, refreshes the
 * count label and re-enables Delete and Edit. The add and rename boxes call back into AddPlayer,
 * RenameSelected and SelectedName. OK and the save answer of the close question both run
 * RebuildPool, and the window closes only when that save finished.
 */
#include "editors/ui/player_editor_window.h"

#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "data/settings.h"
#include "editors/ui/add_player_window.h"
#include "editors/ui/edit_player_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_background.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The question of Cancel, Escape and the close box when something changed.
const CloseQuestion kCloseQuestion =
    MakeCloseQuestion("Cancel Player Editing", "The Players File has been changed.");
// The question when the players were saved but their counter of identifiers was not.
const CloseQuestion kCounterQuestion = MakeCloseQuestion(
    "Cancel Player Editing",
    std::string("The Players File has been saved, but \"") + kSettingsFile + "\" has not.");

}  // namespace

frmPlayer::frmPlayer(ProgramState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      editor_(state.PoolPlayers, state.BoxPlayers, BoxPlayerFileIds(state)) {
  SetUpFixedDialog(this, windows::frmPlayer, QStringLiteral("Pool Members"), 4440, 4530);
  // No close box in the title bar, so closing goes through Cancel or Escape, which both reach
  // reject.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetWindowBackground(this, QColor(0, 0, 128), {255, 255, 0}, {0, 0, 0}, GradientStyle::Three);

  const FormBuilder form(this);
  lstPlayer = form.LineList("lstPlayer", {120, 120, 2880, 3660},
                            {.Family = "Courier New", .Points = 9.75, .Bold = true});
  cmdAdd = form.Button("cmdAdd", " &Add ", {3120, 120, 1200, 420});
  cmdRemove = form.Button("cmdRemove", "&Delete", {3120, 660, 1200, 420});
  cmdEdit = form.Button("cmdEdit", " &Edit ", {3120, 1200, 1200, 420});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {3120, 2820, 1200, 420});
  cmdOK = form.Button("cmdOK", "&OK", {3120, 3360, 1200, 420});
  const Look count{.Points = 8.25,
                   .Bold = true,
                   .Align = Qt::AlignCenter,
                   .Color = Qt::black,
                   .Background = Qt::white,
                   .Border = Outline::Box};
  Label1 = form.Label("Label1", "Players In Pool", {120, 3960, 1920, 315}, count);
  lblNum = form.Label("lblNum", {}, {2160, 3960, 840, 315}, count);
  // Enter and Escape both press Cancel.
  cmdCancel->setDefault(true);

  // A mouse click and a change of the current row made from the keyboard both refresh Delete and
  // Edit.
  connect(lstPlayer, &QAbstractItemView::clicked, this, [this] { lstPlayer_Click(); });
  connect(lstPlayer->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { lstPlayer_Click(); });
  // A double click edits only when a row is current, the same test cmdEdit_Click makes again.
  connect(lstPlayer, &FastLineList::lineDoubleClicked, this, [this] {
    if (lstPlayer->currentRow() >= 0) cmdEdit_Click();
  });
  connect(cmdAdd, &QPushButton::clicked, this, &frmPlayer::cmdAdd_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &frmPlayer::cmdRemove_Click);
  connect(cmdEdit, &QPushButton::clicked, this, &frmPlayer::cmdEdit_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmPlayer::reject);
  // A save that did not finish leaves the window open with the edits still in the editor.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    if (RebuildPool()) QDialog::accept();
  });

  CenterForm(this);
  // No row is chosen at first, so Delete and Edit start disabled.
  ShowRows(-1);
}

void frmPlayer::ShowRows(int selected) {
  // SetLines takes the row count and builds each line from the editor through the callback.
  lstPlayer->SetLines(editor_.RowCount(),
                      [this](int row) { return ToQString(editor_.LineAt(row)); });
  lstPlayer->setCurrentRow(selected);
  if (selected >= 0) lstPlayer->scrollTo(lstPlayer->model()->index(selected, 0));
  lblNum->setText(QString::number(editor_.RowCount()));
  // Called directly because setting the same current row emits no currentChanged, and the buttons
  // must still follow the choice.
  lstPlayer_Click();
}

void frmPlayer::lstPlayer_Click() {
  const bool chosen = lstPlayer->currentRow() >= 0;
  cmdRemove->setEnabled(chosen);
  cmdEdit->setEnabled(chosen);
}

std::string frmPlayer::SelectedName() const {
  const int row = lstPlayer->currentRow();
  return row < 0 ? std::string{} : editor_.TrimmedName(row);
}

bool frmPlayer::AddPlayer(const std::string& name) {
  // The refusal names the unknown ids file when Issued reports one, otherwise the full player
  // numbers; nothing is added.
  if (!editor_.CanAdd()) {
    const auto& unknown = editor_.Issued().UnknownFile();
    ShowMessage(unknown ? ToQString(UnknownIdsText(*unknown))
                        : QStringLiteral(
                              "The pool cannot take more players: player number 32767 is in use."),
                QStringLiteral("Add Player"), MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  const int chosen = lstPlayer->currentRow();
  // Add's result is read as the new row, which the CanAdd check above is taken to ensure. Example:
  // with row 3 chosen, a name landing at row 3 or 2 moves the choice to 4; one landing at 5 leaves
  // it at 3; with none chosen (-1) none stays chosen.
  const int added = *editor_.Add(name);
  // The chosen player stays chosen, a line lower when the new row comes before him.
  ShowRows(chosen >= 0 && added <= chosen ? chosen + 1 : chosen);
  return true;
}

void frmPlayer::RenameSelected(const std::string& name, const std::string& startingName,
                               bool edited) {
  const int row = lstPlayer->currentRow();
  if (row < 0) return;
  // Rename returns the row where the player now stands in name order, and that row is chosen
  // again.
  const int renamed = editor_.Rename(row, name, startingName, edited);
  ShowRows(renamed);
}

void frmPlayer::cmdAdd_Click() {
  if (state_.TourActive) {
    // During the tour the list stays in sight behind the box.
    frmAddPlayer box(*this, false, this);
    box.exec();
    return;
  }
  // Outside the tour the box hides the list, is shown application-modal without a nested loop,
  // deletes itself when closed, and this handler returns at once.
  auto* box = new frmAddPlayer(*this, true, parentWidget());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

void frmPlayer::cmdEdit_Click() {
  if (lstPlayer->currentRow() < 0) return;
  auto* box = new frmEditPlayer(*this, parentWidget());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

void frmPlayer::cmdRemove_Click() {
  const int row = lstPlayer->currentRow();
  if (row < 0) return;
  // No is the default answer; only an explicit Yes deletes.
  const MsgResult answer = ShowMessage(ToQString(DeletePlayerQuestion(editor_.TrimmedName(row))),
                                       QStringLiteral("Delete Player"), MsgIcon::Exclamation,
                                       MsgButtons::YesNo, MsgResult::No);
  if (answer != MsgResult::Yes) return;
  editor_.Remove(row);
  // After a delete no row is chosen.
  ShowRows(-1);
}

bool frmPlayer::RebuildPool() {
  const FilesSave saved = SavePlayerEdits(state_, editor_);
  // A pool saved without its counter: the window shows the players as saved, and stays open
  // unless the counter was left out.
  if (!saved && saved.Wrote(kPoolFile)) ShowRows(lstPlayer->currentRow());
  // The outcome is reported in every case; Finished decides whether the caller may close.
  ReportSave(saved.Result());
  return saved.Finished();
}

void frmPlayer::reject() {
  // Changed players are asked about first; otherwise a counter left unsaved by an earlier partial
  // save; otherwise the window closes without a question.
  const CloseQuestion* question = editor_.PlayersChanged()   ? &kCloseQuestion
                                  : editor_.CounterUnsaved() ? &kCounterQuestion
                                                             : nullptr;
  // The save answer runs RebuildPool, and the window closes only when AskToSaveChanges returns
  // true.
  if (!question || AskToSaveChanges(*question, [this] { return RebuildPool(); })) QDialog::reject();
}

}  // namespace quarvell
