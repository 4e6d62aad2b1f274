/*
 * Builds and drives the pool analyst dialog, which lists each player's tally in one NFL category
 * or for one team. The constructor fills the team box, shows the current week, and checks the
 * first counting option and the first category. It then opens the analyst with the team shown.
 * Each option click, team choice or week step passes the change to the analyst and then calls
 * ShowList. ShowList clears the category options when the analyst has left category mode and
 * resets the list's line count, with each line fetched by index when it is shown. Print sends one
 * report to a text file, the clipboard, the printer and a web page.
 */
#include "analysts/ui/pool_analyst_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "analysts/pool_analyst_report.h"
#include "data/program_state.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// Topic number opened by the Help button.
constexpr int kHelpContext = 18;
constexpr WeekStepOptions kPlainWeeks{.Form = WeekTextForm::Plain};

// The category options inside their frame: conferences at the left, divisions indented.
constexpr std::array<std::array<int, 2>, kPoolCategories> kPickPlaces = {{
    {96, 456},
    {96, 900},
    {456, 1260},
    {456, 1620},
    {456, 1980},
    {96, 2400},
    {456, 2760},
    {456, 3120},
    {456, 3480},
}};

}  // namespace

frmOddEnd::frmOddEnd(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), analyst_(state) {
  SetUpFixedDialog(this, windows::frmOddEnd, QStringLiteral("The Pool Analyst"), 9015, 5850);
  CreateControls();

  // The team box items carry team numbers as their data, which ChosenTeam reads back.
  AddTeamLocations(cboTeam, state_.TeamLocation);
  cboTeam->setCurrentIndex(0);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  CenterForm(this);
  // setChecked does not emit clicked, so no handler runs here; the analyst is opened once with the
  // team shown.
  opWhichGames[0]->setChecked(true);
  opPick[0]->setChecked(true);
  analyst_.Open(ChosenTeam());
  ShowList();
  SetHourglass(false);
}

void frmOddEnd::CreateControls() {
  const FormBuilder form(this);
  frStandings = form.Frame("frStandings", kPoolAnalystHeader, {120, 30, 6165, 5055},
                           {.Family = "Courier New", .Points = 10, .Bold = true});
  lstPlayer =
      form.In(frStandings)
          .LineList("lstPlayer", {120, 300, 5910, 4620}, {.Family = "Courier New", .Points = 9.75});

  SSFrame1 = form.Frame("SSFrame1", "NFL Categories", {6585, 30, 2145, 3900},
                        {.Family = "Times New Roman", .Points = 10.5, .Bold = true});
  categories_ = new QButtonGroup(this);
  for (int i = 0; i < kPoolCategories; ++i) {
    const auto& place = kPickPlaces[static_cast<std::size_t>(i)];
    opPick[static_cast<std::size_t>(i)] = form.In(SSFrame1).Option(
        IndexedName("opPick", i), kPoolCategoryCaptions[static_cast<std::size_t>(i)],
        {place[0], place[1], 2040 - place[0], 330},
        {.Family = "Times New Roman", .Points = 11, .Bold = true});
    // The button id is the category index.
    categories_->addButton(opPick[static_cast<std::size_t>(i)], i);
  }
  // The two counting options are stacked 468 twips apart, with tops at 4104 and 4572.
  for (int i = 0; i < 2; ++i)
    opWhichGames[static_cast<std::size_t>(i)] = form.Option(
        IndexedName("opWhichGames", i), kWhichGamesCaptions[static_cast<std::size_t>(i)],
        {6588, 4104 + 468 * i, 2208, 300},
        {.Family = "Times New Roman", .Points = 9, .Bold = true});

  cmdPrint = form.PrintButton("cmdPrint", {144, 5292, 750, 375});
  cboTeam = form.Combo("cboTeam", {1260, 5328, 2388, 288});
  cmdTeam = form.Button("cmdTeam", "&Use NFL Team", {3744, 5292, 1704, 375});
  const Look weekLook{.Points = 8.25, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  Label3 = form.Label("Label3", "Week", {5868, 5340, 500, 300}, weekLook);
  lblWeek = form.Label("lblWeek", {}, {6400, 5340, 270, 300}, weekLook);
  SpinButton1 = form.Spin("SpinButton1", {6696, 5292, 288, 372});
  cmdHelp = form.Button("cmdHelp", "&Help", {7188, 5280, 750, 375});
  cmdOK = form.Button("cmdOK", "&OK", {8040, 5280, 756, 375});

  for (int i = 0; i < kPoolCategories; ++i)
    connect(opPick[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { opPick_Click(i); });
  for (int i = 0; i < 2; ++i)
    connect(opWhichGames[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { opWhichGames_Click(i); });
  connect(cboTeam, &QComboBox::activated, this, [this] { cboTeam_Click(); });
  connect(cmdTeam, &QPushButton::clicked, this, &frmOddEnd::cmdTeam_Click);
  connect(SpinButton1, &SpinButton::stepped, this, &frmOddEnd::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmOddEnd::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns the selected item's team number; with no item selected the data is invalid and toInt
// gives 0.
int frmOddEnd::ChosenTeam() const { return cboTeam->currentData().toInt(); }

// The options as the analyst's mode has them, and the list made anew (its lines are made when
// shown).
void frmOddEnd::ShowList() {
  if (!analyst_.CategoryMode()) {
    // An exclusive group will not let its checked option be unchecked, so exclusivity is switched
    // off while all are cleared and then switched back on. Without this an old category would stay
    // checked while a single team is tallied.
    categories_->setExclusive(false);
    for (QRadioButton* option : opPick) option->setChecked(false);
    categories_->setExclusive(true);
  }
  lstPlayer->SetLines(analyst_.LineCount(),
                      [this](int line) { return ToQString(analyst_.LineAt(line)); });
}

void frmOddEnd::opPick_Click(int index) {
  analyst_.PickCategory(index);
  ShowList();
}

void frmOddEnd::opWhichGames_Click(int index) {
  // Index 0 is Involving and 1 is BettingOn, the order of kWhichGamesCaptions.
  analyst_.ChooseWhichGames(index == 0 ? WhichGames::Involving : WhichGames::BettingOn);
  ShowList();
}

void frmOddEnd::cboTeam_Click() {
  analyst_.ChooseTeamBox(ChosenTeam());
  ShowList();
}

void frmOddEnd::cmdTeam_Click() {
  analyst_.UseTeam(ChosenTeam());
  ShowList();
}

void frmOddEnd::SpinButton1_Spin(int delta) {
  // Nothing is passed on unless the shared current week actually changed.
  if (!StepCurrentWeek(state_, lblWeek, delta, kPlainWeeks)) return;
  analyst_.WeekStepped();
  ShowList();
}

void frmOddEnd::cmdPrint_Click() {
  // The report is built once. The printer callback copies it by value, while the other makers use
  // it by reference within this handler only.
  const PoolAnalystReport report = MakePoolAnalystReport(analyst_);
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kPoolAnalystFile, PoolAnalystTextFileLines(report), kPoolAnalystBoxTitle,
                          kPoolAnalystFileMessage};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{PoolAnalystClipboardText(report), PoolAnalystClipboardMessage(report),
                           kPoolAnalystBoxTitle};
  };
  outputs.Printer = [&] {
    return PrinterOutput{
        [report](Printer& printer, int) { PrintPoolAnalystCopy(printer, report); }};
  };
  outputs.JobName = "Pool Analyst";
  outputs.WebPage = [&] {
    // The web page takes the program's web colour for its accent.
    return WebPageOutput{PoolAnalystWebPage(report, state_.WebColor),
                         {},
                         kPoolAnalystWebTitle,
                         kPoolAnalystWebMessage};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
