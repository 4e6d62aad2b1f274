/*
 * Shows one week's games as rows of four labels per game slot: left team, its score, the other
 * score and the right team. The constructor and the week spinner both go through ShowWeekResults.
 * It rebuilds rows_ from the season games, hides the labels of slots with no game and widens the
 * team labels to fit their text. Print reads the week back from lblWeek's text and writes rows_ as
 * text, or prints the week from the season games.
 */
#include "nfl/ui/week_results_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/week_results_report.h"
#include "output/report_printing.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kRowTop = 120;   // slot 0's row, twips from the top
constexpr int kRowStep = 330;  // between rows
constexpr int kRowHeight = 255;
constexpr int kLeftTeamRight = 2160;  // the left team ends here, right-aligned against its score
constexpr int kLeftTeamWidth = 615;   // its least width
constexpr int kRightTeamLeft = 3540;

// Worked: slot 3's row starts at 120 + 330 * 3 = 1110 twips.
int RowTop(int slot) { return kRowTop + kRowStep * slot; }

}  // namespace

frmNFLResults::frmNFLResults(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmNFLResults, QStringLiteral(" NFL  Results"), 5760, 5880);
  CreateControls();
  CenterForm(this);
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  ShowWeekResults(state_.CurrentWeek);
  SetHourglass(false);
}

void frmNFLResults::CreateControls() {
  const FormBuilder form(this);
  const Look cell{.Family = "MS Sans Serif", .Points = 9.75, .Color = Qt::black};
  Look right = cell;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  Look left = cell;
  left.Align = Qt::AlignLeft | Qt::AlignVCenter;
  for (int s = 0; s < kSlots; ++s) {
    const int top = RowTop(s);
    // The left team label starts at 2160 - 615 = 1545 twips so that its right edge meets 2160,
    // next to its score.
    lblWonT[s] =
        form.Label(IndexedName("lblWonT", s), {},
                   {kLeftTeamRight - kLeftTeamWidth, top, kLeftTeamWidth, kRowHeight}, right);
    lblWon[s] = form.Label(IndexedName("lblWon", s), {}, {2280, top, 330, kRowHeight}, right);
    lblLost[s] = form.Label(IndexedName("lblLost", s), {}, {2940, top, 330, kRowHeight}, right);
    lblLostT[s] = form.Label(IndexedName("lblLostT", s), {},
                             {kRightTeamLeft, top, kLeftTeamWidth, kRowHeight}, left);
  }
  // At 2790 twips the rule falls between the left score, which ends at 2280 + 330 = 2610, and the
  // right score, which starts at 2940.
  Line1 = form.Add(new QFrame(this), "Line1", {2790, 0, 30, 5010}, {.Background = Qt::black});
  Line1->setFixedWidth(2);  // two pixels wide, as the rule was drawn

  Label1 = form.Label("Label1", "Week", {360, 5265, 630, 285}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {1020, 5250, 450, 300},
                       {.Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter,
                        .Color = Qt::black,
                        .Background = Qt::white,
                        .Border = Outline::Sunken});
  SpinButton1 = form.Spin("SpinButton1", {1530, 5205, 255, 375});
  cmdPrint = form.PrintButton("cmdPrint", {2535, 5160, 510, 510});
  cmdOK = form.Button("cmdOK", "&OK", {3600, 5205, 1380, 420});

  connect(SpinButton1, &SpinButton::stepped, this, &frmNFLResults::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmNFLResults::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmNFLResults::ShowWeekResults(int week) {
  // rows_ keeps the rows as shown, so Print writes the same week the labels show.
  rows_ = MakeWeekResultRows(state_.SeasonGames, state_.TeamLocation, week);
  for (int s = 0; s < kSlots; ++s) {
    const WeekResultRow& row = rows_[static_cast<std::size_t>(s)];
    QLabel* const cells[] = {lblWonT[s], lblWon[s], lblLost[s], lblLostT[s]};
    lblWonT[s]->setText(ToQString(row.LeftTeam));
    lblWon[s]->setText(ToQString(row.LeftScore));
    lblLost[s]->setText(ToQString(row.RightScore));
    lblLostT[s]->setText(ToQString(row.RightTeam));
    // Texts are set even on hidden rows; the row's Shown flag alone decides whether its four
    // labels appear.
    for (QLabel* cell : cells) cell->setVisible(row.Shown);
    // The team labels take the width of their texts: the left one grows to the left, so it
    // stays right-aligned against its score.
    const int least = TwipsToPixelsX(kLeftTeamWidth, this);
    // Worked: if the least width converts to 41 pixels and the text needs 60, the label is 60 wide
    // and starts 60 pixels left of the fixed right edge.
    const int leftWidth = std::max(least, lblWonT[s]->sizeHint().width());
    lblWonT[s]->setGeometry(TwipsToPixelsX(kLeftTeamRight, this) - leftWidth, lblWonT[s]->y(),
                            leftWidth, lblWonT[s]->height());
    // The right team label keeps its left edge and grows to the right.
    lblLostT[s]->resize(std::max(least, lblLostT[s]->sizeHint().width()), lblLostT[s]->height());
  }
}

void frmNFLResults::SpinButton1_Spin(int delta) {
  // Only a week step that StepCurrentWeek accepts rebuilds the rows.
  if (StepCurrentWeek(state_, lblWeek, delta)) ShowWeekResults(state_.CurrentWeek);
}

void frmNFLResults::cmdPrint_Click() {
  const std::string label = FromQString(lblWeek->text());
  // The week number comes from the label's text; when it does not parse, 0 is written.
  const std::string text = BuildResultsText(rows_, WeekOfText(label).value_or(0));
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{WeekResultsFileName(label), {text}, kWeekResultsTextFileTitle};
  };
  outputs.Clipboard = [&] { return ClipboardOutput{text, {}, {}, false}; };
  outputs.Printer = [&] {
    return PrinterOutput{
        [&games = state_.SeasonGames, &location = state_.TeamLocation, label](
            Printer& printer, int) { PrintWeekResultsCopy(printer, games, location, label); },
        kPrintFailureTitleSheets};
  };
  outputs.JobName = "NFL Weekly Results";
  outputs.WebPage = [&] {
    return WebPageOutput{WeekResultsWebPage(text), {}, kWeekResultsWebTitle};
  };
  OutputReport(state_, this, outputs);
  SetHourglass(false);
}

}  // namespace quarvell
