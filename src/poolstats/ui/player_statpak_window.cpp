/*
 * Builds the player statpak dialog and routes its events: choosing a player in the list calls
 * Select on the PlayerStatPak model, and ShowStatPak copies the model's table lines and average
 * labels into the controls. The constructor builds the controls, fills the captions and the list,
 * then picks the initial list position through SelectListItem, which takes the same Click path as
 * the mouse so the first figures show at once. Stepping the week moves CurrentWeek, has the model
 * follow it and redraws only when a player is selected. Print hands OutputReport a builder for
 * each output, and done unloads the model before the dialog closes.
 */
#include "poolstats/ui/player_statpak_window.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "poolstats/player_statpak_report.h"
#include "poolstats/ui/statpak_controls.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The topic the Help button opens through ShowHelpTopic.
constexpr int kHelpContext = 12;

// The players of the list, each name with the player's index in the pool as its data; a
// pool of any size fills the list at once.
class PlayerListModel : public QAbstractListModel {
 public:
  // Holds a reference to the items, not a copy, so rowCount and data read the model's vector on
  // every call and it must outlive this list model.
  PlayerListModel(const std::vector<StatPakListItem>& items, QObject* parent)
      : QAbstractListModel(parent), items_(items) {}
  int rowCount(const QModelIndex& parent) const override {
    // A flat list has rows only at the root; a valid parent means a query for children, which get
    // none.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Rows past the end of the vector give an empty QVariant instead of reading out of range.
    if (!index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
    const StatPakListItem& item = items_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(item.Name);
    // UserRole carries the player's pool index, which Combo1_Click reads back, so the list's order
    // need not match the pool's.
    if (role == Qt::UserRole) return item.PlayerIndex;
    return {};
  }

 private:
  const std::vector<StatPakListItem>& items_;
};

}  // namespace

frmStats::frmStats(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), statPak_(state) {
  SetUpStatPakDialog(this, windows::frmStats);
  CreateControls();
  CenterForm(this, 200);
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  frStandings->setTitle(ToQString(statPak_.ColumnHeader()));
  AlignCaptionOverList(frStandings, lstPlayer);  // the caption heads the list's columns
  lblConf->setVisible(statPak_.Confidence());
  lblCon->setVisible(statPak_.Confidence());
  // The model is parented to Combo1, so Qt deletes it along with the combo.
  Combo1->setModel(new PlayerListModel(statPak_.PlayerList(), Combo1));
  // Selecting the initial position also runs Combo1_Click, so the table and labels are filled
  // before the dialog is first shown.
  SelectListItem(statPak_.InitialListPosition());
  lblRank->setText(ToQString(statPak_.RankLabel()));
  lblRank->adjustSize();
  SetHourglass(false);
}

void frmStats::CreateControls() {
  const FormBuilder form(this);
  const StatPakFrame table = MakeStatPakFrame(form, 60, 0);
  frStandings = table.Frame;
  lstPlayer = table.List;

  // Seven caption and value pairs run down the right side; each value sits 300 below its caption,
  // e.g. "Avg. Wins" at 120 and its value at 420.
  Label1 = form.Label("Label1", "Avg. Wins", {8445, 120, 0, 0}, kStatPakCaptionLook);
  lblWins = form.Label("lblWins", {}, StatPakValueRect(8460, 420), kStatPakValueLook);
  Label2 = form.Label("Label2", "Avg. Losses", {8385, 960, 0, 0}, kStatPakCaptionLook);
  lblLosses = form.Label("lblLosses", {}, StatPakValueRect(8460, 1260), kStatPakValueLook);
  Label3 = form.Label("Label3", "Win Pct", {8490, 1740, 0, 0}, kStatPakCaptionLook);
  lblPct = form.Label("lblPct", {}, StatPakValueRect(8460, 2040), kStatPakValueLook);
  Label4 = form.Label("Label4", "Avg. TB", {8475, 2580, 0, 0}, kStatPakCaptionLook);
  lblTb = form.Label("lblTb", {}, StatPakValueRect(8460, 2880), kStatPakValueLook);
  Label8 = form.Label("Label8", "Avg. WRank", {8370, 3420, 0, 0}, kStatPakCaptionLook);
  lblWRank = form.Label("lblWRank", {}, StatPakValueRect(8460, 3720), kStatPakValueLook);
  Label5 = form.Label("Label5", "Avg. SRank", {8385, 4260, 0, 0}, kStatPakCaptionLook);
  lblSRank = form.Label("lblSRank", {}, StatPakValueRect(8460, 4560), kStatPakValueLook);
  // The last pair is hidden unless the pool uses confidence points; the constructor sets both
  // labels' visibility.
  lblConf = form.Label("lblConf", "Avg. CPts", {8460, 5100, 0, 0}, kStatPakCaptionLook);
  lblCon = form.Label("lblCon", {}, StatPakValueRect(8460, 5400), kStatPakValueLook);

  const StatPakButtons buttons = MakeStatPakButtons(form);
  cmdPrint = buttons.Print;
  cmdHelp = buttons.Help;
  Combo1 = form.Combo("Combo1", {2040, 6060, 2415, 315}, {.Points = 8.25, .Bold = true});
  Label6 = form.Label("Label6", "Ranked By", {4920, 5940, 0, 0}, kStatPakCaptionLook);
  lblRank = form.Label("lblRank", {}, {4935, 6180, 0, 0}, kStatPakValueLook);
  const StatPakWeekRow weekRow = MakeStatPakWeekRow(form, 8460, false);
  Label7 = weekRow.Caption;
  lblWeek = weekRow.Week;
  SpinButton1 = weekRow.Spin;
  cmdOK = weekRow.OK;

  // activated fires only on a user's choice, not on setCurrentIndex, which is why SelectListItem
  // calls Combo1_Click itself.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(SpinButton1, &SpinButton::stepped, this, &frmStats::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmStats::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmStats::done(int result) {
  // The model is unloaded before QDialog::done sets the result and hides the dialog.
  statPak_.Unload();
  QDialog::done(result);
}

// Choosing an item in code runs the list's Click, as choosing it with the mouse does.
void frmStats::SelectListItem(int position) {
  Combo1->setCurrentIndex(position);
  Combo1_Click();
}

void frmStats::Combo1_Click() {
  // An empty list or a blank row selects nothing; the model keeps whatever player it had.
  if (Combo1->currentIndex() < 0 || Combo1->currentText().isEmpty()) return;
  statPak_.Select(Combo1->currentData().toInt());
  ShowStatPak();
}

void frmStats::ShowStatPak() {
  // The list gets the line count and a function that turns a line number into its text from the
  // model.
  lstPlayer->SetLines(statPak_.LineCount(),
                      [this](int line) { return ToQString(statPak_.LineAt(line)); });
  const StatPakLabels& l = statPak_.Labels();
  lblWins->setText(ToQString(l.Wins));
  lblLosses->setText(ToQString(l.Losses));
  lblPct->setText(ToQString(l.Pct));
  lblTb->setText(ToQString(l.Tb));
  lblWRank->setText(ToQString(l.WRank));
  lblSRank->setText(ToQString(l.SRank));
  lblCon->setText(ToQString(l.Con));
}

void frmStats::SpinButton1_Spin(int delta) {
  // When StepCurrentWeek returns false, the model and the display are left as they were.
  if (!StepCurrentWeek(state_, lblWeek, delta, kStatPakWeekStep)) return;
  statPak_.FollowCurrentWeek();
  // With no player chosen yet only the week label moves; the table waits for a selection.
  if (statPak_.SelectedPlayer() >= 0) ShowStatPak();
}

void frmStats::cmdPrint_Click() {
  if (statPak_.SelectedPlayer() < 0) {
    ShowMessage(QStringLiteral("You First Need to Select a Player from the Listbox"),
                QStringLiteral("Wake Up!"), MsgIcon::Exclamation);
    return;
  }
  // Each builder makes its report only when its output is chosen; they capture locals and this by
  // reference, so they must not outlive this call.
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    const PlayerStatPakReport report = MakePlayerStatPakReport(statPak_);
    return TextFileOutput{kStatPakTextFile, StatPakTextFileLines(report), StatPakBoxTitle(report),
                          StatPakTextFileBoxText(report)};
  };
  outputs.Clipboard = [&] {
    const PlayerStatPakReport report = MakePlayerStatPakReport(statPak_);
    return ClipboardOutput{StatPakClipboardText(report), StatPakClipboardBoxText(report),
                           StatPakBoxTitle(report)};
  };
  // With One Per Player each page first selects the player at its position in the list, so
  // every player gets his or her own page and the last one printed stays selected.
  outputs.Printer = [&] {
    return PrinterOutput{[this](Printer& printer, int copy) {
      if (state_.OnePerPlayer) SelectListItem(copy);
      // The report is rebuilt for every copy so that it reflects the player that SelectListItem
      // has just chosen.
      PrintReportCopy(printer, StatPakPrintout(MakePlayerStatPakReport(statPak_)));
    }};
  };
  outputs.JobName = "Player StatPak";
  outputs.WebPage = [&] {
    const PlayerStatPakReport report = MakePlayerStatPakReport(statPak_);
    return WebPageOutput{
        StatPakWebPage(report), {}, StatPakBoxTitle(report), StatPakWebBoxText(report)};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
