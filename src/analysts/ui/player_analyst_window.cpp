/*
 * Builds and drives the player analyst dialog. The constructor creates the controls, fills the
 * player box with each entry's name and pool index, and sets the headers by whether points are
 * shown. It then selects the first player, which runs the first recompute. Each change of player,
 * start week or end week calls the analyst's Recompute with the chosen pool index and the
 * zero-based start week. ShowView then copies the summary lines and refills the four drop-down
 * lists. Print builds one report and hands its text file, clipboard and printer makers to the
 * shared analyst output routine.
 */
#include "analysts/ui/player_analyst_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "analysts/player_analyst_report.h"
#include "analysts/ui/analyst_picture.h"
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
constexpr int kHelpContext = 15;
// Week-step options shared by both spin buttons, with the week text in its plain form.
constexpr WeekStepOptions kPlainWeeks{.Form = WeekTextForm::Plain};

// Where each summary record's caption label and line stand, and how the caption looks.
struct SummaryPlace {
  const char* Caption;  // the caption label's name
  const char* Label;    // the summary label's name
  int CaptionTop;
  int LabelTop;
  QColor Text;
  QColor Back;
};
// Entry r sets the object names, tops in twips and colours of caption r and summary label r, so
// this table must keep the order of the summary records.
const std::array<SummaryPlace, kSummaryRecords> kSummaryPlaces = {{
    {"A", "lblOverall", 1200, 1185, Qt::white, QColor(0, 0, 128)},
    {"B", "lblAFCHome", 1755, 1755, Qt::black, Qt::yellow},
    {"C", "lblAFCAway", 2205, 2190, Qt::black, Qt::yellow},
    {"F", "lblNFCHome", 2655, 2655, Qt::white, Qt::black},
    {"G", "lblNFCAway", 3105, 3090, Qt::white, Qt::black},
    {"D", "lblAFCFav", 3750, 3735, Qt::black, Qt::yellow},
    {"E", "lblAFCUnd", 4170, 4155, Qt::black, Qt::yellow},
    {"H", "lblNFCFav", 4590, 4575, Qt::white, Qt::black},
    {"J", "lblNFCUnd", 5025, 4995, Qt::white, Qt::black},
}};

// Caption column left and width in twips; the constructor centres the picture over this column.
constexpr int kCaptionLeft = 4620;
constexpr int kCaptionWidth = 1455;
constexpr int kPictureWidth = 930;

// Fills a drop-down list with the lines and selects the first.
template <std::size_t N>
void FillList(QComboBox* list, const std::array<std::string, N>& lines) {
  // The list is cleared before adding, so each recompute replaces the old lines instead of
  // appending to them; N is fixed by the view's arrays.
  QStringList items;
  for (const std::string& line : lines) items << ToQString(line);
  list->clear();
  list->addItems(items);
  list->setCurrentIndex(0);
}

}  // namespace

frmPAnalyze::frmPAnalyze(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), analyst_(state) {
  // Fixed client size of 9360 by 6030 twips with an empty title.
  SetUpFixedDialog(this, windows::frmPAnalyze, QString(), 9360, 6030);
  CreateControls();
  CenterForm(this, 200);

  // Each item carries the player's pool index as its data, which Recompute reads back, so the box
  // position need not equal the pool index.
  for (const AnalystPlayerEntry& entry : analyst_.PlayerList())
    CboPlayer->addItem(ToQString(entry.Name), entry.PoolIndex);
  // The picture centred over the caption label A, 75 twips left of centre.
  const int pictureLeft = kCaptionLeft + (kCaptionWidth - kPictureWidth) / 2 - 75;
  // With the constants, (1455 − 930) / 2 is 262 in integer division, so the left is 4620 + 262 −
  // 75 = 4807 twips; only x moves and the top set in CreateControls is kept.
  Image1->move(TwipsToPixelsX(pictureLeft, this), Image1->y());

  // The start week always opens at 1, while the end week shown is the program's shared current
  // week.
  startWeek_ = 1;
  lblStart->setText(QStringLiteral("1"));
  lblEnd->setText(QString::number(state_.CurrentWeek));
  // One flag chooses all three header forms, so the won-loss header and the four frame titles
  // always agree.
  const bool points = analyst_.ShowPoints();
  lblWonLoss->setText(ToQString(WonLossHeader(points)));
  for (QGroupBox* frame : {FrTeamOA, FrTeamON}) frame->setTitle(ToQString(TeamsHeader(points)));
  for (QGroupBox* frame : {FrDivOA, FrDivON}) frame->setTitle(ToQString(DivisionsHeader(points)));

  // Setting the index in code does not emit activated, so the click handler is called directly to
  // fill the view the first time.
  CboPlayer->setCurrentIndex(0);
  CboPlayer_Click();
  SetHourglass(false);
}

void frmPAnalyze::CreateControls() {
  const FormBuilder form(this);
  const Look listLook{.Family = "Courier New", .Points = 9.75};
  const Look headerLook{.Family = "Courier New", .Points = 9.75, .Bold = true};

  SSFrame1 = form.Frame("SSFrame1", "In Games Involving...", {135, 60, 4245, 2535}, {.Bold = true});
  FrTeamOA = form.In(SSFrame1).Frame("FrTeamOA", {}, {90, 435, 4020, 915}, headerLook);
  cboTeamOA = form.In(FrTeamOA).Combo("cboTeamOA", {90, 420, 3750, 360}, listLook);
  FrDivOA = form.In(SSFrame1).Frame("FrDivOA", {}, {105, 1455, 4005, 915}, headerLook);
  cboDivOA = form.In(FrDivOA).Combo("cboDivOA", {90, 420, 3750, 360}, listLook);

  SSFrame5 = form.Frame("SSFrame5", "When Betting On...", {135, 2715, 4245, 2535}, {.Bold = true});
  FrTeamON = form.In(SSFrame5).Frame("FrTeamON", {}, {105, 435, 4020, 915}, headerLook);
  cboTeamON = form.In(FrTeamON).Combo("cboTeamON", {90, 420, 3750, 360}, listLook);
  FrDivON = form.In(SSFrame5).Frame("FrDivON", {}, {120, 1455, 4005, 915}, headerLook);
  cboDivON = form.In(FrDivON).Combo("cboDivON", {90, 420, 3750, 360}, listLook);

  CboPlayer =
      form.Combo("CboPlayer", {6255, 195, 2925, 315},
                 {.Points = 8.25, .Bold = true, .Color = Qt::black, .Background = Qt::white});
  Image1 = form.Label("Image1", {}, {4830, 195, kPictureWidth, 705}, {.Border = Outline::Box});
  // The picture is drawn once, at the label's size in pixels when it is created.
  Image1->setPixmap(AnalystPicture(Image1->width(), Image1->height()));
  lblWonLoss = form.Label("lblWonLoss", {}, {6255, 795, 2925, 300},
                          {.Family = "Courier New",
                           .Points = 9.75,
                           .Color = Qt::white,
                           .Background = QColor(0, 0, 192),
                           .Border = Outline::Box});

  // Creates each caption and summary label pair from its place entry, with both labels drawn
  // inside a box outline.
  for (std::size_t r = 0; r < kSummaryRecords; ++r) {
    const SummaryPlace& place = kSummaryPlaces[r];
    Captions[r] = form.Label(place.Caption, kSummaryCaptions[r],
                             {kCaptionLeft, place.CaptionTop, kCaptionWidth, 255},
                             {.Points = 8.25,
                              .Align = Qt::AlignCenter,
                              .Color = place.Text,
                              .Background = place.Back,
                              .Border = Outline::Box});
    SummaryLabels[r] = form.Label(place.Label, {}, {6300, place.LabelTop, 2895, 300},
                                  {.Family = "Courier New",
                                   .Points = 9.75,
                                   .Color = Qt::black,
                                   .Background = Qt::white,
                                   .Border = Outline::Box});
  }
  // The line runs from 4620 to 9168 twips; its height is then fixed to 3 pixels, overriding the 45
  // twips given here.
  Line1 =
      form.Add(new QFrame(this), "Line1", {4620, 3540, 9168 - 4620, 45}, {.Background = Qt::black});
  Line1->setFixedHeight(3);

  const Look weekLook{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  Label7 = form.Label("Label7", "Start Week", {435, 5595, 1000, 255});
  lblStart = form.Label("lblStart", {}, {1470, 5565, 300, 300}, weekLook);
  SpinButton2 = form.Spin("SpinButton2", {1800, 5475, 255, 420});
  Label1_5 = form.Label(IndexedName("Label1", 5), "End Week", {2415, 5595, 900, 255});
  lblEnd = form.Label("lblEnd", {}, {3375, 5565, 300, 300}, weekLook);
  SpinButton1 = form.Spin("SpinButton1", {3705, 5490, 255, 420});

  cmdPrint = form.PrintButton("cmdPrint", {6330, 5550, 810, 375});
  cmdHelp = form.Button("cmdHelp", "&Help", {7425, 5550, 810, 375});
  cmdOK = form.Button("cmdOK", "&OK", {8475, 5550, 750, 375});

  // activated fires on each user choice, even when the same player is picked again, so every
  // choice recomputes.
  connect(CboPlayer, &QComboBox::activated, this, [this] { CboPlayer_Click(); });
  // SpinButton1 steps the end week, the program's shared current week, while SpinButton2 steps
  // only this dialog's start week.
  connect(SpinButton1, &SpinButton::stepped, this, &frmPAnalyze::SpinButton1_Spin);
  connect(SpinButton2, &SpinButton::stepped, this, &frmPAnalyze::SpinButton2_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPAnalyze::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPAnalyze::Recompute() {
  // The start week is one-based on screen and passed as a zero-based index; start week 1 is passed
  // as 0.
  analyst_.Recompute(CboPlayer->currentData().toInt(), startWeek_ - 1);
  ShowView();
}

void frmPAnalyze::ShowView() {
  const PlayerAnalystView& view = analyst_.View();
  for (std::size_t r = 0; r < kSummaryRecords; ++r)
    SummaryLabels[r]->setText(ToQString(view.SummaryLines[r]));
  FillList(cboTeamOA, view.TeamInvolvingLines);
  FillList(cboDivOA, view.DivInvolvingLines);
  FillList(cboTeamON, view.TeamBettingOnLines);
  FillList(cboDivON, view.DivBettingOnLines);
}

void frmPAnalyze::CboPlayer_Click() { Recompute(); }

void frmPAnalyze::SpinButton1_Spin(int delta) {
  // Recomputes only when the stepping call reports that the week changed.
  if (StepCurrentWeek(state_, lblEnd, delta, kPlainWeeks)) Recompute();
}

void frmPAnalyze::SpinButton2_Spin(int delta) {
  if (StepLocalWeek(lblStart, startWeek_, delta, kPlainWeeks)) Recompute();
}

void frmPAnalyze::cmdPrint_Click() {
  // The report is made once from the analyst's current view. The text-file and clipboard makers
  // use it by reference, so they are valid only while this handler runs. The printer callback
  // captures its own copy by value.
  const PlayerAnalystReport report = MakePlayerAnalystReport(analyst_);
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kPlayerAnalystFile, PlayerAnalystTextFileLines(report),
                          kPlayerAnalystFileTitle, kPlayerAnalystFileMessage};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{PlayerAnalystClipboardText(report),
                           PlayerAnalystClipboardMessage(report), kPlayerAnalystClipboardTitle};
  };
  outputs.Printer = [&] {
    return PrinterOutput{
        [report](Printer& printer, int) { PrintPlayerAnalystCopy(printer, report); }};
  };
  outputs.JobName = "Player Analyst";
  // No web page maker is set for this report.
  OutputAnalystReport(state_, this, outputs);
}

}  // namespace quarvell
