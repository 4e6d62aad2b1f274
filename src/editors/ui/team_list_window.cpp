/*
 * Runs the NFL team list. It fills a fixed-pitch list from the editor's lines, each item carrying
 * its team number, and opens the edit box for the selected team from Edit or a double click. The
 * list hides while the edit box is open, and an accepted edit refills it and selects the stored
 * row. OK saves through SaveTeamEdits; Cancel and Escape ask the close question only when
 * TeamsChanged; the close box leaves without asking. Reset, after a Yes, resets the names and
 * closes on success.
 */
#include "editors/ui/team_list_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/program_state.h"
#include "editors/ui/team_edit_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The question of Cancel, Escape and the close box when something changed.
const CloseQuestion kCloseQuestion =
    MakeCloseQuestion("Cancel NFL Team Editing", "The NFL Locations have been changed.");

constexpr int kListLeft = 120;
constexpr int kListTop = 390;
constexpr int kButtonLeft = 6480;
constexpr int kButtonWidth = 1215;

}  // namespace

frmNFLCity::frmNFLCity(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), model_(state) {
  SetUpFixedDialog(this, windows::frmNFLCity, QStringLiteral("  Edit NFL Team "), 7875, 5205);
  CreateControls();
  FillList();
  // Edit starts disabled because the fill leaves nothing selected; the selection handler enables
  // it once a line is picked.
  CmdEdit->setEnabled(false);
  CenterForm(this);
  SetHourglass(false);
}

void frmNFLCity::CreateControls() {
  const FormBuilder form(this);
  lstTeam = form.List("lstTeam", {kListLeft, kListTop, 6210, 4635},
                      {.Family = "Courier New", .Points = 11.25});
  lstTeam->setUniformItemSizes(true);
  // The headings stand over the columns of the list's fixed-pitch lines.
  const QFontMetrics metrics(lstTeam->font());
  const int textLeft = lstTeam->x() + lstTeam->frameWidth() + 3;
  const auto heading = [&](const char* name, const char* caption, int column) {
    // Each heading is created at top 120 with no set size, and only its left edge is moved
    // afterwards.
    QLabel* label = form.Label(name, caption, {0, 120, 0, 0}, {.Points = 8.25, .Bold = true});
    // The list's text starts past its left edge, its frame and 3 more pixels. Moving a heading
    // right by the width of `column` characters puts it over that column in the fixed-pitch font,
    // so column 0 puts City at the text start.
    label->move(textLeft + metrics.horizontalAdvance(QString(column, 'X')), label->y());
    return label;
  };
  lblCity = heading("lblCity", "City", 0);
  lblCityAbr = heading("lblCityAbr", "City Abr.", TeamListColumns::CityAbr);
  lblName = heading("lblName", "Name", TeamListColumns::Name);
  lblNameAbr = heading("lblNameAbr", "Name Abr.", TeamListColumns::NameAbr);

  CmdEdit = form.Button("CmdEdit", "&Edit", {kButtonLeft, kListTop, kButtonWidth, 420});
  CmdReset = form.Button("CmdReset", "&Reset", {kButtonLeft, kListTop + 555, kButtonWidth, 420});
  cmdHint = form.Button("cmdHint", "&Hint", {kButtonLeft, kListTop + 1110, kButtonWidth, 420});
  cmdCancel =
      form.Button("cmdCancel", "&Cancel", {kButtonLeft, kListTop + 3660, kButtonWidth, 420});
  CmdOK = form.Button("CmdOK", "&OK", {kButtonLeft, kListTop + 4215, kButtonWidth, 420});

  connect(lstTeam, &QListWidget::itemSelectionChanged, this,
          [this] { CmdEdit->setEnabled(!lstTeam->selectedItems().isEmpty()); });
  connect(lstTeam, &QListWidget::itemDoubleClicked, this, [this] { OpenEditBox(false); });
  connect(CmdEdit, &QPushButton::clicked, this, [this] { OpenEditBox(true); });
  connect(CmdReset, &QPushButton::clicked, this, &frmNFLCity::CmdReset_Click);
  connect(cmdHint, &QPushButton::clicked, this, &frmNFLCity::cmdHint_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmNFLCity::reject);
  connect(CmdOK, &QPushButton::clicked, this, &frmNFLCity::CmdOK_Click);
}

void frmNFLCity::FillList() {
  lstTeam->clear();
  for (const TeamListEntry& entry : model_.Lines()) {
    auto* item = new QListWidgetItem(ToQString(entry.Line), lstTeam);
    // The team number travels in the item's UserRole data, so a row's index need not equal its
    // team.
    item->setData(Qt::UserRole, entry.Team);
  }
}

void frmNFLCity::closeEvent(QCloseEvent* event) {
  // The close box goes straight to QDialog::reject, bypassing this class's reject and its
  // question.
  event->accept();
  QDialog::reject();
}

void frmNFLCity::OpenEditBox(bool hourglass) {
  const QList<QListWidgetItem*> selected = lstTeam->selectedItems();
  // Only the first selected item counts, and with no selection nothing opens.
  if (selected.isEmpty()) return;
  const int team = selected.first()->data(Qt::UserRole).toInt();
  // When PastSeasonTeamBox gives a message for the team, the message is shown and no edit box
  // opens.
  if (const auto box = PastSeasonTeamBox(state_, team)) {
    ShowMessage(ToQString(box->Text), ToQString(box->Title), MsgIcon::Information);
    return;
  }
  // Only Edit turns on the hourglass; a double click opens the box without it.
  if (hourglass) SetHourglass(true);
  // The box is modal but does not block: the list hides while it is open, and closing it
  // shows the list again with the team's line in its place.
  auto* box = new frmEditCity(model_, team, parentWidget());
  // The box is deleted once it is done, and the finished handler below runs before that.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  connect(box, &QDialog::finished, this, [this, box](int result) {
    if (result == QDialog::Accepted) {
      // An accepted edit refills the whole list from the model and selects the row StoreEdit
      // reported. A cancelled edit leaves the list as it was, and either way the list shows again.
      FillList();
      lstTeam->setCurrentRow(box->StoredRow());
    }
    show();
  });
  hide();
  box->show();
}

bool frmNFLCity::SaveEdits() { return ReportSave(SaveTeamEdits(state_, model_)); }

void frmNFLCity::CmdOK_Click() {
  if (SaveEdits()) accept();
}

void frmNFLCity::reject() {
  // With no change the window closes at once. Otherwise it closes only when AskToSaveChanges
  // allows, and its save callback is OK's own save.
  if (!model_.TeamsChanged() || AskToSaveChanges(kCloseQuestion, [this] { return SaveEdits(); }))
    QDialog::reject();
}

void frmNFLCity::CmdReset_Click() {
  const MsgResult answer = ShowMessage(
      QStringLiteral("Would you like to reset the NFL Team Names back to their original state?"),
      QStringLiteral("Reset NFL Team Data"), MsgIcon::Question, MsgButtons::YesNoCancel);
  // Only Yes resets; No and Cancel both leave the list open and unchanged.
  if (answer != MsgResult::Yes) return;
  // A successful reset closes the window through accept, without the close question, even if edits
  // were pending.
  if (ReportSave(ResetTeamNames(state_))) accept();
}

void frmNFLCity::cmdHint_Click() {
  ShowMessage(QStringLiteral("Do not use all capital letters when editing names. On many reports, "
                             "the home team is capitalized. You would not also want to show the "
                             "Away Team in capital letters."),
              QStringLiteral("Correctly Capitalizing Names"), MsgIcon::Exclamation, MsgButtons::OK);
}

}  // namespace quarvell
