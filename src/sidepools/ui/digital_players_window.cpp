/*
 * The editor window for the digital pool's players: a list, a name box and a team combo on top of
 * an editor object that holds the entries and records whether they changed. The constructor loads
 * the players file and reports load problems before the controls exist, then starts in no mode
 * with the name box disabled. Add, Edit and Delete set `mode_`, and Update acts on that mode: in
 * Edit mode it replaces the entry loaded by serial, and in Add mode it adds one. OK closes only
 * after a successful save, while Cancel and Escape go through reject, which asks about unsaved
 * changes.
 */
#include "sidepools/ui/digital_players_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "data/program_state.h"
#include "platform/qt/control_characters.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/background_painter.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/load_problem_boxes.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The question of Cancel, Escape and the close box when something changed.
const CloseQuestion kCloseQuestion =
    MakeCloseQuestion("Cancel Player Editing", "The Players File has been changed.");

constexpr int kHelpContext = 16;
const QColor kDarkBlue(0, 0, 64);

}  // namespace

frmDPlayer::frmDPlayer(ProgramState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      editor_(
          [&] {
            // The lambda runs as part of the editor's construction, so load problems are shown and
            // the players are taken before any control is built.
            const DigitalLoad load = LoadDigitalPlayers(state);
            ShowLoadProblems({load.Result});
            return load.Players;
          }(),
          state.TeamLocation) {
  SetUpFixedDialog(this, windows::frmDPlayer, QString(), 6450, 6090);
  // No title bar and no control box.
  setWindowFlag(Qt::FramelessWindowHint, true);
  CreateControls();
  CenterForm(this, 100);

  // The combo's item data are the team numbers that ChosenTeam and findData work with.
  AddTeamLocations(Combo1, state_.TeamLocation);
  Combo1->setCurrentIndex(0);

  // The window starts with no mode, an empty and disabled name box, and no row chosen.
  // ShowRows(-1) then leaves Delete and Edit disabled.
  TxtAddPl->setEnabled(false);
  mode_ = DigitalEditMode::Null;
  ShowRows(-1);
  // The gradient is painted only above 256 colours; otherwise the dark blue palette from
  // CreateControls fills the background.
  gradient_ = GetColorCount() > 256;
  SetHourglass(false);
}

void frmDPlayer::CreateControls() {
  QPalette back = palette();
  back.setColor(QPalette::Window, kDarkBlue);
  setPalette(back);
  setAutoFillBackground(true);

  const FormBuilder form(this);
  const Look white{.Points = 9.75, .Bold = true, .Color = Qt::white, .Transparent = true};
  Label1[0] =
      form.Label(IndexedName("Label1", 0), "Players In Digital Pool", {240, 210, 2640, 300}, white);
  lblNum = form.Label("lblNum", {}, {2940, 180, 840, 345},
                      {.Points = 9.75,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Color = Qt::black,
                       .Background = Qt::white,
                       .Border = Outline::Sunken});
  lstPlayer = form.LineList("lstPlayer", {240, 660, 5970, 3060},
                            {.Family = "Courier New", .Points = 11.25});
  Label1[2] =
      form.Label(IndexedName("Label1", 2), "Add/Edit Player", {240, 3840, 2760, 270}, white);
  TxtAddPl = form.TextBox("TxtAddPl", {240, 4110, 2760, 345}, {.Points = 9.75});
  TxtAddPl->setMaxLength(kDigitalNameBoxLength);
  KeepOutControlCharacters(TxtAddPl);
  Label1[1] =
      form.Label(IndexedName("Label1", 1), "Assign Team to Player", {3240, 3840, 2970, 270}, white);
  Combo1 = form.Combo("Combo1", {3240, 4110, 2970, 345}, {.Points = 9.75});

  cmdAdd = form.Button("cmdAdd", " &Add ", {240, 4680, 1380, 420});
  cmdRemove = form.Button("cmdRemove", "&Delete", {1770, 4680, 1380, 420});
  cmdEdit = form.Button("cmdEdit", " &Edit ", {3300, 4680, 1380, 420});
  cmdUpdate = form.Button("cmdUpdate", "&Update", {4830, 4680, 1380, 420});
  cmdCancelUD = form.Button("cmdCancelUD", "Cancel U&pdate", {240, 5280, 1380, 420});
  cmdOK = form.Button("cmdOK", "&OK", {1770, 5280, 1380, 420});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {3300, 5280, 1380, 420});
  cmdHelp = form.Button("cmdHelp", "&Help", {4830, 5280, 1380, 420});
  cmdRemove->setEnabled(false);
  cmdEdit->setEnabled(false);
  cmdUpdate->setEnabled(false);

  TxtAddPl->installEventFilter(this);
  connect(lstPlayer, &QAbstractItemView::clicked, this, [this] { lstPlayer_Click(); });
  // Both clicks and keyboard moves of the current row refresh the Delete and Edit buttons.
  connect(lstPlayer->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { lstPlayer_Click(); });
  connect(lstPlayer, &FastLineList::lineDoubleClicked, this, [this] { cmdEdit_Click(); });
  connect(TxtAddPl, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdUpdate->setEnabled(!text.isEmpty()); });
  connect(cmdAdd, &QPushButton::clicked, this, &frmDPlayer::cmdAdd_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &frmDPlayer::cmdRemove_Click);
  connect(cmdEdit, &QPushButton::clicked, this, &frmDPlayer::cmdEdit_Click);
  connect(cmdUpdate, &QPushButton::clicked, this, &frmDPlayer::cmdUpdate_Click);
  connect(cmdCancelUD, &QPushButton::clicked, this, &frmDPlayer::cmdCancelUD_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmDPlayer::cmdOK_Click);
  // Cancel goes through reject, so it asks the same question as Escape.
  connect(cmdCancel, &QPushButton::clicked, this, &frmDPlayer::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
}

void frmDPlayer::paintEvent(QPaintEvent* event) {
  if (!gradient_) return QDialog::paintEvent(event);
  QPainter painter(this);
  PaintGradient(this, painter, {0, 0, 255}, {0, 0, 0}, GradientStyle::Three);
}

// The name box: Enter is swallowed while it holds text; in Edit mode each time it takes the
// focus it shows the selected entry again.
bool frmDPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtAddPl) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Consuming the key keeps Enter from reaching the dialog while there is a name typed.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TxtAddPl->text().isEmpty())
        return true;
    } else if (event->type() == QEvent::FocusIn && mode_ == DigitalEditMode::Edit) {
      // Each focus-in puts the selected entry back into the box, replacing anything typed but not
      // yet updated.
      RefillFromSelected();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDPlayer::ShowRows(int selected) {
  lstPlayer->SetLines(editor_.Count(), [this](int row) { return ToQString(editor_.LineAt(row)); });
  lstPlayer->setCurrentRow(selected);
  lblNum->setText(QString::number(editor_.Count()));
  // The buttons follow whatever row was just chosen.
  lstPlayer_Click();
}

int frmDPlayer::ChosenTeam() const { return Combo1->currentData().toInt(); }

void frmDPlayer::ClearSelection() {
  lstPlayer->setCurrentRow(-1);
  lstPlayer_Click();
}

void frmDPlayer::lstPlayer_Click() {
  const bool chosen = lstPlayer->currentRow() >= 0;
  cmdRemove->setEnabled(chosen);
  cmdEdit->setEnabled(chosen);
}

void frmDPlayer::RefillFromSelected() {
  const int row = lstPlayer->currentRow();
  if (row < 0) return;
  const DigitalEntry& entry = editor_.Entry(row);
  // Update finds the entry by this serial rather than by row, and it is also given the loaded name
  // to compare against.
  loadedSerial_ = entry.Serial;
  // A team outside 1..30 shows as no team chosen.
  Combo1->setCurrentIndex(Combo1->findData(entry.Team));
  TxtAddPl->setText(ToQString(editor_.NameAt(row)));
  // The name is kept as it reads back from the box, after the box's length limit.
  loadedName_ = FromQString(TxtAddPl->text());
  TxtAddPl->setEnabled(true);
  SelectAllText(TxtAddPl);
}

void frmDPlayer::cmdAdd_Click() {
  // After an entry without a team of the list was edited, an add starts from the first team.
  if (Combo1->currentIndex() < 0) Combo1->setCurrentIndex(0);
  mode_ = DigitalEditMode::Add;
  TxtAddPl->setEnabled(true);
  Combo1->setEnabled(true);
  cmdCancelUD->setEnabled(true);
  TxtAddPl->setFocus();
}

void frmDPlayer::cmdEdit_Click() {
  if (lstPlayer->currentRow() < 0) return;
  mode_ = DigitalEditMode::Edit;
  TxtAddPl->setEnabled(true);
  // The focus fills the box; filled here too, where the window is not the active one.
  RefillFromSelected();
  TxtAddPl->setFocus();
}

void frmDPlayer::cmdUpdate_Click() {
  const std::string name = FromQString(TxtAddPl->text());
  if (mode_ == DigitalEditMode::Edit) {
    const std::optional<int> team =
        Combo1->currentIndex() < 0 ? std::nullopt : std::optional<int>(ChosenTeam());
    // A negative result leaves the text, the mode and the box as they are, so the user can correct
    // the entry.
    if (editor_.Replace(loadedSerial_, name, loadedName_, team, TxtAddPl->isModified()) < 0) return;
    TxtAddPl->clear();
    TxtAddPl->setEnabled(false);
    ShowRows(-1);
  } else if (mode_ == DigitalEditMode::Add) {
    // The chosen entry stays chosen wherever the new entry puts it.
    const int chosen = lstPlayer->currentRow();
    // The serial is taken before the add because the new entry may shift rows. A serial of 0 is
    // used when nothing was chosen.
    const int serial = chosen >= 0 ? editor_.Entry(chosen).Serial : 0;
    editor_.Add(name, ChosenTeam());
    ShowRows(chosen >= 0 ? editor_.RowOf(serial) : -1);
    TxtAddPl->clear();
    // The box stays enabled and focused so the next name can be typed straight away.
    TxtAddPl->setFocus();
  }
}

void frmDPlayer::cmdRemove_Click() {
  const int row = lstPlayer->currentRow();
  if (row >= 0) {
    // Once in Remove mode, Update does nothing until Add or Edit is pressed again.
    mode_ = DigitalEditMode::Remove;
    TxtAddPl->clear();
    const MsgResult answer = ShowMessage(
        ToQString(DeleteDigitalPlayerQuestion(editor_.NameAt(row))),
        QStringLiteral("Delete Player"), MsgIcon::Exclamation, MsgButtons::YesNo, MsgResult::No);
    if (answer == MsgResult::Yes) {
      editor_.Remove(row);
      ShowRows(-1);
    }
    // The selection is cleared whether the answer was Yes or No.
    ClearSelection();
  }
  // The name box ends up disabled even when no row was chosen.
  TxtAddPl->setEnabled(false);
}

void frmDPlayer::cmdCancelUD_Click() {
  TxtAddPl->clear();
  TxtAddPl->setEnabled(false);
  ClearSelection();
}

// A failed save leaves the old file whole and the editor open with its list and its flag.
bool frmDPlayer::Save() {
  // The editor's change flag is cleared only after ReportSave confirms the save.
  if (!ReportSave(SaveDigitalPlayers(state_, editor_.Records()))) return false;
  editor_.Saved();
  return true;
}

void frmDPlayer::cmdOK_Click() {
  if (Save()) QDialog::accept();
}

void frmDPlayer::reject() {
  // With nothing changed the window closes at once. Otherwise it closes only when AskToSaveChanges
  // returns true, using Save as its save step.
  if (!editor_.PlayersChanged() || AskToSaveChanges(kCloseQuestion, [this] { return Save(); }))
    QDialog::reject();
}

}  // namespace quarvell
