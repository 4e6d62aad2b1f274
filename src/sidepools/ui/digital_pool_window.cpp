/*
 * Shows the digital pool for the current week: each team's and each player's last digits, in one
 * of three views, with a report. The constructor reads the players once, shows any load problems
 * and builds pool_ from the season's games. Count(week) then tallies through that week, and
 * RefreshDigitalView asks pool_ for rows in the chosen view and sort order and puts them in the
 * list. The week spinner and the view and sort controls lead back to the same count and refresh
 * path. cmdPrint_Click turns pool_ into one report that serves every output.
 */
#include "sidepools/ui/digital_pool_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sidepools/digital_report.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/load_problem_boxes.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 16;
constexpr WeekStepOptions kPlainWeeks{.Form = WeekTextForm::Plain};
constexpr std::array<const char*, 3> kViewCaptions = {"Show NFL Teams Only", "Show Players Only",
                                                      "Show Both"};

// Runs while pool_ is being built, so any load problem box appears before the dialog is shown. The
// players are moved out of the load result, which is then discarded.
std::vector<DigitalPlayerRecord> ReadPlayers(ProgramState& state) {
  DigitalLoad load = LoadDigitalPlayers(state);
  ShowLoadProblems({load.Result});
  return std::move(load.Players);
}

}  // namespace

frmDPool::frmDPool(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), pool_(state.SeasonGames, state, ReadPlayers(state)) {
  SetUpFixedDialog(this, windows::frmDPool, QString(), 8415, 6000);
  CreateControls();
  CenterForm(this, 75);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  // The week is counted before the first refresh, the same order SpinButton1_Spin keeps, so the
  // first rows shown belong to the week in lblWeek.
  pool_.Count(state_.CurrentWeek);
  // Checking the first option picks the teams-only view. setChecked does not emit clicked, so the
  // view is refreshed by the explicit call below.
  OpShow[0]->setChecked(true);
  RefreshDigitalView();
  Label1->setText(ToQString(kDigitalHeader));
  SetHourglass(false);
}

void frmDPool::CreateControls() {
  const FormBuilder form(this);
  SSFrame1 = form.Frame("SSFrame1", " The  Digital  Pool ", {120, 60, 8175, 4500},
                        {.Family = "Times New Roman", .Points = 18, .Bold = true});
  const Look body{.Family = "Courier New", .Points = 9.75};
  Label1 = form.In(SSFrame1).Label("Label1", {}, {165, 540, 7890, 270}, body);
  lstDigit = form.In(SSFrame1).LineList("lstDigit", {120, 840, 7935, 3540}, body);

  const Look options{.Family = "Times New Roman", .Points = 9.75, .Bold = true};
  for (int i = 0; i < 3; ++i) {
    // The three options are stacked 330 twips apart: tops at 4680, 5010 and 5340.
    OpShow[static_cast<std::size_t>(i)] =
        form.Option(IndexedName("OpShow", i), kViewCaptions[static_cast<std::size_t>(i)],
                    {240, 4680 + 330 * i, 2520, 300}, options);
    // Any click on a view option redraws the list from pool_. The players are not counted again.
    connect(OpShow[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this] { RefreshDigitalView(); });
  }
  ckSort = form.Check("ckSort", "Sort High to Low", {2880, 4680, 2160, 300}, options);
  const Look week{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  Label200 = form.Label("Label200", "Week", {2880, 5130, 600, 300}, week);
  lblWeek = form.Label("lblWeek", {}, {3480, 5130, 420, 300}, week);
  SpinButton1 = form.Spin("SpinButton1", {3960, 5085, 255, 375});
  cmdPrint = form.PrintButton("cmdPrint", {4680, 4830, 630, 630});
  Command1 = form.Button("Command1", "&Help", {5640, 5040, 1200, 420});
  cmdOK = form.Button("cmdOK", "&OK", {6960, 5040, 1200, 420});

  connect(ckSort, &QCheckBox::clicked, this, [this] { RefreshDigitalView(); });
  connect(SpinButton1, &SpinButton::stepped, this, &frmDPool::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmDPool::cmdPrint_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Option 1 gives players only and option 2 gives both. Option 0, or no option checked, falls
// through to teams only.
DigitalView frmDPool::ChosenView() const {
  if (OpShow[1]->isChecked()) return DigitalView::PlayersOnly;
  if (OpShow[2]->isChecked()) return DigitalView::Both;
  return DigitalView::TeamsOnly;
}

void frmDPool::RefreshDigitalView() {
  pool_.Refresh(ckSort->isChecked(), ChosenView());
  // The list gets a row count and a function that turns a row index into text from pool_.Rows().
  // Refresh must therefore run first, so Rows() matches the chosen view and sort.
  lstDigit->SetLines(static_cast<int>(pool_.Rows().size()), [this](int row) {
    return ToQString(pool_.Rows()[static_cast<std::size_t>(row)]);
  });
}

// A week step counts again from the season; the players are not read again.
void frmDPool::SpinButton1_Spin(int delta) {
  // When the step is refused, the week, the counts and the list are all left as they were.
  if (!StepCurrentWeek(state_, lblWeek, delta, kPlainWeeks)) return;
  pool_.Count(state_.CurrentWeek);
  RefreshDigitalView();
}

void frmDPool::cmdPrint_Click() {
  const DigitalReport report = MakeDigitalReport(pool_);
  ReportOutputs outputs;
  // Each output is a lambda, so its text is built only for the output OutputReport uses. The
  // lambdas capture the local report by reference, which holds only while OutputReport runs.
  outputs.TextFile = [&] {
    return TextFileOutput{kDigitalTextFile, DigitalTextFileLines(report), kDigitalBoxTitle,
                          kDigitalFileMessage};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{DigitalClipboardText(report), DigitalClipboardMessage(report),
                           kDigitalBoxTitle};
  };
  outputs.Printer = [&] {
    // The print callback copies report by value, so it keeps its own report. The copy index is
    // ignored, so each copy prints alike.
    return PrinterOutput{[report](Printer& printer, int) { PrintDigitalCopy(printer, report); }};
  };
  outputs.JobName = "Digital Pool";
  outputs.WebPage = [&] {
    return WebPageOutput{DigitalWebPage(report), {}, kDigitalWebTitle, kDigitalWebMessage};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
