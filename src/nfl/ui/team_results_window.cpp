/*
 * Builds the one-team results dialog and keeps it in step with the team chosen in Combo1. The
 * constructor lays out the controls and fills the combo with locations whose item data is the team
 * number. It picks the team from SelectedTeam + 1 and shows it through Combo1_Click.
 * ShowTeamResults rebuilds results_ from the season games and copies its lines and totals into the
 * list and labels. The spread box only resizes the list and frame, retitles the frame and shows or
 * hides the spread value; Print turns the stored results_ into a report for the chosen output.
 */
#include "nfl/ui/team_results_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/program_state.h"
#include "nfl/team_results_report.h"
#include "nfl/ui/nfl_badge.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kFormWidth = 9720;
constexpr int kFrameLeft = 120;
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 1320;

// The list and its frame, with and without the spread column.
struct ListWidths {
  int list;
  int frame;
};
// Each frame is 225 twips wider than its list, which sits 110 twips in from the frame's left edge:
// 6500 + 225 = 6725 and 5300 + 225 = 5525.
constexpr ListWidths kWithSpread{6500, 6725};
constexpr ListWidths kWithoutSpread{5300, 5525};

}  // namespace

frmTResults::frmTResults(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmTResults, QStringLiteral("NFL Team Results"), kFormWidth,
                   6240);
  CreateControls();
  CenterForm(this);

  // The picture in the middle of the strip right of the frame.
  const int frameRight = kFrameLeft + kWithSpread.frame;
  // The strip is measured from the wider frame, so the picture stays put when the spread column is
  // hidden. Worked: frameRight = 120 + 6725 = 6845; (9720 - 6845 - 1200 - 75) / 2 = 800; the
  // picture's left edge is at 7645 twips.
  Image2->move(
      TwipsToPixelsX(frameRight + (kFormWidth - frameRight - kPictureWidth - 75) / 2, this),
      Image2->y());

  AddTeamLocations(Combo1, state_.TeamLocation);
  // A handed-over number that names no team opens on the first team of the list.
  const int chosen = std::max(0, Combo1->findData(state_.SelectedTeam + 1));
  Combo1->setCurrentIndex(chosen);
  // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so the first team
  // is shown by calling the handler directly.
  Combo1_Click(chosen);
  ckPSResults->setChecked(true);
  // setChecked does not emit clicked, so the handler is called here to set the list width, the
  // frame's width and caption, and the spread value's visibility to match the checked box.
  ckPSResults_Click();
  SetHourglass(false);
}

void frmTResults::CreateControls() {
  const FormBuilder form(this);
  Combo1 = form.Combo("Combo1", {kFrameLeft, 150, 2895, 315}, {.Points = 9.75, .Bold = true});
  ckPSResults = form.Check("ckPSResults", "Show PS Results", {3360, 165, 2535, 285},
                           {.Points = 9.75, .Bold = true});

  TFrame = form.Frame("TFrame", QString::fromLatin1(kPSHeader),
                      {kFrameLeft, 600, kWithSpread.frame, 5430},
                      {.Family = "Courier New", .Points = 10});
  // The list is built inside TFrame, so its 110, 300 position counts from the frame's corner and
  // not the window's.
  lstTResults = form.In(TFrame).List("lstTResults", {110, 300, kWithSpread.list, 5010},
                                     {.Family = "Courier New",
                                      .Points = 9.75,
                                      .Color = Qt::white,
                                      .Background = QColor(0, 0, 128)});
  // Lines wider than the list are cut at its edge, as the narrow list cuts the spread column.
  lstTResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstTResults->setTextElideMode(Qt::ElideNone);

  Image2 = form.Label("Image2", {}, {0, 360, kPictureWidth, kPictureHeight});
  // The badge is drawn at the label's pixel size, so it can only be made after the label has its
  // geometry.
  Image2->setPixmap(
      ShieldBadge(QStringLiteral("NFL"), QColor(0, 0, 128), Image2->width(), Image2->height()));

  const int captionLeft = 7005;
  const int valueLeft = 8100;
  const Look caption{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  const Look value{.Points = 9.75,
                   .Bold = true,
                   .Align = Qt::AlignCenter,
                   .Color = Qt::black,
                   .Background = Qt::white,
                   .Border = Outline::Sunken};
  Label1 = form.Label("Label1", "At Home", {captionLeft, 1920, 990, 300}, caption);
  lblHome = form.Label("lblHome", {}, {valueLeft, 1920, 1470, 300}, value);
  Label2 = form.Label("Label2", "On Road", {captionLeft, 2310, 990, 300}, caption);
  lblAway = form.Label("lblAway", {}, {valueLeft, 2310, 1470, 300}, value);

  PSFrame = form.Frame("PSFrame", " vs. Point Spread ", {captionLeft, 2760, 2565, 720},
                       {.Points = 9.75, .Bold = true});
  // lblPS is a child of PSFrame at 540, 300 within it; hiding the frame hides the value with it.
  lblPS = form.In(PSFrame).Label("lblPS", {}, {540, 300, 1470, 300}, value);

  Label3 = form.Label("Label3", "PF", {captionLeft, 3660, 990, 300}, caption);
  lblPointsFor = form.Label("lblPointsFor", {}, {valueLeft, 3660, 1470, 300}, value);
  Label4 = form.Label("Label4", "PA", {captionLeft, 4050, 990, 300}, caption);
  lblPointsAgainst = form.Label("lblPointsAgainst", {}, {valueLeft, 4050, 1470, 300}, value);
  Label5 = form.Label("Label5", "Avg. PF", {captionLeft, 4440, 990, 300}, caption);
  lblAvgPF = form.Label("lblAvgPF", {}, {valueLeft, 4440, 1470, 300}, value);
  Label6 = form.Label("Label6", "Avg. PA", {captionLeft, 4830, 990, 300}, caption);
  lblAvgPA = form.Label("lblAvgPA", {}, {valueLeft, 4830, 1470, 300}, value);

  cmdPrint = form.PrintButton("cmdPrint", {7380, 5460, 510, 510});
  cmdOK = form.Button("cmdOK", "&OK", {8190, 5505, 1380, 420});

  // Connected to activated rather than currentIndexChanged, so changing the index in code does not
  // rebuild the results.
  connect(Combo1, &QComboBox::activated, this, &frmTResults::Combo1_Click);
  connect(ckPSResults, &QCheckBox::clicked, this, &frmTResults::ckPSResults_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmTResults::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns the item data, the team number, not the row index; an item without data would give 0.
int frmTResults::ChosenTeam() const { return Combo1->currentData().toInt(); }

void frmTResults::ShowTeamResults(int team) {
  results_ = quarvell::BuildTeamResults(state_.SeasonGames, state_.TeamLocation, team);
  // The list is cleared first, or the new team's lines would be added under the old ones; all
  // lines then go in with one addItems.
  lstTResults->clear();
  QStringList lines;
  for (const std::string& line : results_.ListLines) lines << ToQString(line);
  lstTResults->addItems(lines);
  lblHome->setText(ToQString(results_.Home));
  lblAway->setText(ToQString(results_.Away));
  lblPS->setText(ToQString(results_.PS));
  lblPointsFor->setText(ToQString(results_.PointsFor));
  lblPointsAgainst->setText(ToQString(results_.PointsAgainst));
  lblAvgPF->setText(ToQString(results_.AvgPF));
  lblAvgPA->setText(ToQString(results_.AvgPA));
}

// Maps the combo row to its item data, so the results are built for the team number and not the
// row.
void frmTResults::Combo1_Click(int index) { ShowTeamResults(Combo1->itemData(index).toInt()); }

// Shows or hides what concerns the spread; the lines stay as built.
void frmTResults::ckPSResults_Click() {
  const bool shown = ckPSResults->isChecked();
  lblPS->setVisible(shown);
  PSFrame->setVisible(shown);
  const ListWidths widths = shown ? kWithSpread : kWithoutSpread;
  // Only the widths change; the list and frame keep their heights, and the lines keep their text,
  // cut at the list's edge.
  lstTResults->resize(TwipsToPixelsX(widths.list, this), lstTResults->height());
  TFrame->resize(TwipsToPixelsX(widths.frame, this), TFrame->height());
  TFrame->setTitle(QString::fromLatin1(shown ? kPSHeader : kPlainHeader));
}

void frmTResults::cmdPrint_Click() {
  // The report is built from results_ as last shown, so it matches the list even if the season
  // games changed since.
  const TeamReport report =
      MakeTeamReport(results_, state_, ChosenTeam(), ckPSResults->isChecked());
  ReportOutputs outputs;
  // These lambdas capture report and this call's locals by reference, so they must not be kept
  // past OutputReport.
  outputs.TextFile = [&] {
    return TextFileOutput{TeamTextFileName(report), report.Body,
                          TeamBoxTitle(report, " Text File")};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{TeamClipboardText(report), TeamClipboardMessage(report),
                           kTeamClipboardTitle};
  };
  outputs.Printer = [&] { return PrinterOutput{PrintCopyOf(TeamPrinterReport(report))}; };
  outputs.JobName = "NFL Team Results";
  outputs.WebPage = [&] {
    return WebPageOutput{TeamWebPage(report), TeamWebFileName(report),
                         TeamBoxTitle(report, " Web Page"), TeamWebMessage(report)};
  };
  OutputReport(state_, this, outputs);
}

void frmTResults::done(int result) {
  state_.SelectedTeam = 0;
  QDialog::done(result);
}

}  // namespace quarvell
