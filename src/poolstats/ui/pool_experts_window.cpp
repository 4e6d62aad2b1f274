/*
 * Builds the pool experts dialog from fixed positions and fills it from the PoolExperts model's
 * View. The constructor builds the controls, shows the week, centres the form, places the
 * two-layer title and then calls ShowExperts, which copies each of the kSlots game lines and the
 * four totals into labels. Spinner steps go to SpinDown or SpinUp; each moves CurrentWeek through
 * StepCurrentWeek, has the model recompute and refreshes the labels. Print passes the current view
 * to OutputReport for the text file, clipboard, printer and web page.
 */
#include "poolstats/ui/pool_experts_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "poolstats/pool_experts_report.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The topic the Help button opens through ShowHelpTopic.
constexpr int kHelpContext = 19;
constexpr int kWidth = 10080;
constexpr int kHeight = 6900;
constexpr int kRowTop = 1110;  // the first game row; each next one 300 twips lower
constexpr int kRowStep = 300;
// Less than kRowStep, so neighbouring rows keep a 45-twip gap.
constexpr int kRowHeight = 255;

// The week shown as a plain number; neither limit beeps (the lower one shows a box instead).
const WeekStepOptions kExpertsWeekStep{.Form = WeekTextForm::Plain,
                                       .Low = kFirstExpertsWeek,
                                       .High = kLastExpertsWeek,
                                       .BeepAtLow = false,
                                       .BeepAtHigh = false};

// Plain text for the game cells.
const Look kCell{.Family = "MS Sans Serif", .Points = 8.25};
const Look kHeading{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
const Look kPanelCaption{
    .Family = "MS Sans Serif", .Points = 8.25, .Bold = true, .Align = Qt::AlignCenter};
// White boxed values for the two panels' records and percentages.
const Look kValueBox{.Family = "MS Sans Serif",
                     .Points = 8.25,
                     .Bold = true,
                     .Align = Qt::AlignCenter,
                     .Color = Qt::black,
                     .Background = Qt::white,
                     .Border = Outline::Box};
// Blue bold text for the two lines under the table.
const Look kBlueLine{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true, .Color = Qt::blue};

// Takes the look by value and returns the changed copy; vertical centring is always added to the
// horizontal choice.
Look Aligned(Look look, Qt::Alignment align) {
  look.Align = align | Qt::AlignVCenter;
  return look;
}

// For example, row 0 starts at 1110 and row 3 at 1110 + 300 * 3 = 2010.
int RowTop(int i) { return kRowTop + kRowStep * i; }

}  // namespace

frmExpert::frmExpert(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), experts_(state) {
  // The dialog's size is fixed at 10080 by 6900.
  SetUpFixedDialog(this, windows::frmExpert, QStringLiteral("The Pool Experts"), kWidth, kHeight);
  CreateControls();
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  CenterForm(this, 150);
  // The title labels were made with no position, so they are placed here from the dialog's width
  // once the controls exist.
  PlaceTitle();
  // The table is filled for the current week before the dialog is first shown.
  ShowExperts();
  SetHourglass(false);
}

void frmExpert::CreateControls() {
  const FormBuilder form(this);
  // The frames first, so that the labels lie over them.
  const auto line = [&](int index, const TwipsRect& where, QFrame::Shape shape) {
    QFrame* frame = form.Add(new QFrame(this), IndexedName("Line", index), where);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    // The frames let mouse events pass through to whatever lies under them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
  };
  Line[0] = line(0, {60, 720, 7470, 4980}, QFrame::Box);    // the game table
  Line[1] = line(1, {5250, 720, 15, 4980}, QFrame::VLine);  // experts | game results
  Line[2] = line(2, {7650, 720, 2340, 4980}, QFrame::Box);  // the right panels
  // Divides the Pool Experts panel, whose captions start at 840, from the Pool panel, whose
  // captions start at 3300.
  Line[3] = line(3, {7650, 3180, 2340, 15}, QFrame::HLine);

  const Look title{.Family = "Times New Roman",
                   .Points = 22.5,
                   .Bold = true,
                   .Italic = true,
                   .Color = palette().color(QPalette::Light),
                   .Transparent = true};
  Label1[0] = form.Label(IndexedName("Label1", 0), "The Pool Experts", {}, title);
  // The shadow copies the face's look, changing only its colour.
  Look shadow = title;
  shadow.Color = palette().color(QPalette::Shadow);
  Label1[1] = form.Label(IndexedName("Label1", 1), "The Pool Experts", {}, shadow);

  lblGameHeader =
      form.Label("lblGameHeader", "Game", {120, 780, 1140, 255}, Aligned(kHeading, Qt::AlignRight));
  lblPlayerHeader = form.Label("lblPlayerHeader", "Expert", {1380, 780, 1860, 255}, kHeading);
  lblRecordHeader = form.Label("lblRecordHeader", "Record", {3300, 780, 660, 255}, kHeading);
  lblPickHeader = form.Label("lblPickHeader", "Pick", {4020, 780, 540, 255}, kHeading);
  lblWonResult = form.Label("lblWonResult", "Won?", {4620, 780, 540, 255},
                            Aligned(kHeading, Qt::AlignHCenter));
  lblGameResult = form.Label("lblGameResult", "Game Result", {5370, 780, 2040, 255},
                             Aligned(kHeading, Qt::AlignHCenter));

  const Look record{.Family = "Courier New", .Points = 9};
  // Each slot gets nine labels side by side in one row at RowTop(i), starting with a single space
  // as text.
  for (int i = 0; i < kSlots; ++i) {
    const int top = RowTop(i);
    // Captures i and top by reference and writes the new label into element i of the given row
    // array.
    const auto cell = [&](Row& row, const char* name, int left, int width, const Look& look) {
      row[static_cast<std::size_t>(i)] = form.Label(IndexedName(name, i), QStringLiteral(" "),
                                                    {left, top, width, kRowHeight}, look);
    };
    cell(lblGame, "lblGame", 120, 1140, Aligned(kCell, Qt::AlignRight));
    cell(lblPlayer, "lblPlayer", 1380, 1860, kCell);
    // Courier New is a fixed-width font, so the records line up column by column.
    cell(lblRecord, "lblRecord", 3300, 660, record);
    cell(lblPick, "lblPick", 4020, 540, kCell);
    cell(lblWon, "lblWon", 4620, 540, Aligned(kCell, Qt::AlignHCenter));
    // The game result column holds the winner, its score, the loser and its score, from 5370 to
    // 7410.
    cell(lblWinner, "lblWinner", 5370, 540, kCell);
    cell(lblWonScore, "lblWonScore", 5910, 420, Aligned(kCell, Qt::AlignRight));
    cell(lblLoser, "lblLoser", 6450, 540, kCell);
    cell(lblLossScore, "lblLossScore", 6990, 420, Aligned(kCell, Qt::AlignRight));
  }
  lblRecordWeek = form.Label("lblRecordWeek", {}, {120, 5760, 5000, 255}, kBlueLine);
  lblCurrentWeek[0] =
      form.Label(IndexedName("lblCurrentWeek", 0), {}, {120, 6030, 5000, 255}, kBlueLine);

  lblPExperts = form.Label("lblPExperts", "Pool Experts", {7680, 840, 2280, 255}, kPanelCaption);
  // The current-week caption appears three times; ShowExperts writes the same text into each one.
  lblCurrentWeek[1] =
      form.Label(IndexedName("lblCurrentWeek", 1), {}, {7680, 1110, 2280, 255}, kPanelCaption);
  lblPWLT = form.Label("lblPWLT", "W - L - T", {7680, 1530, 2280, 255}, kPanelCaption);
  lblExpertWLT = form.Label("lblExpertWLT", {}, {7920, 1800, 1800, 285}, kValueBox);
  lblPPct = form.Label("lblPPct", "Win Pct.", {7680, 2250, 2280, 255}, kPanelCaption);
  lblExpertPct = form.Label("lblExpertPct", {}, {8280, 2520, 1080, 285}, kValueBox);

  lblPool = form.Label("lblPool", "Pool (Overall)", {7680, 3300, 2280, 255}, kPanelCaption);
  lblCurrentWeek[2] =
      form.Label(IndexedName("lblCurrentWeek", 2), {}, {7680, 3570, 2280, 255}, kPanelCaption);
  lblWLT = form.Label("lblWLT", "W - L - T", {7680, 3990, 2280, 255}, kPanelCaption);
  lblPoolWLT = form.Label("lblPoolWLT", {}, {7920, 4260, 1800, 285}, kValueBox);
  lblPct = form.Label("lblPct", "Win Pct.", {7680, 4710, 2280, 255}, kPanelCaption);
  lblPoolPct = form.Label("lblPoolPct", {}, {8280, 4980, 1080, 285}, kValueBox);

  cmdHelp = form.Button("cmdHelp", "&Help", {120, 6390, 1095, 375});
  cmdPrint = form.Button("cmdPrint", "&Print", {1335, 6390, 1095, 375});
  Label2 = form.Label("Label2", "WEEK", {5160, 6450, 600, 255},
                      {.Family = "MS Sans Serif", .Points = 8.25, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {5760, 6450, 375, 255},
                       {.Family = "MS Sans Serif",
                        .Points = 8.25,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter});
  SpinButton1 = form.Spin("SpinButton1", {6180, 6390, 255, 375});
  cmdOK = form.Button("cmdOK", "&OK", {8760, 6390, 1200, 375});

  // The sign of delta chooses the handler; a zero step counts as up.
  connect(SpinButton1, &SpinButton::stepped, this,
          [this](int delta) { delta < 0 ? SpinButton1_SpinDown() : SpinButton1_SpinUp(); });
  connect(cmdPrint, &QPushButton::clicked, this, &frmExpert::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// The title centred across the window, its shadow one screen pixel to the left and above.
void frmExpert::PlaceTitle() {
  QLabel* face = Label1[0];
  // Centred across the dialog: with a width of 672 pixels and a label of 272, x = (672 - 272) / 2
  // = 200; the top is 90 twips in screen pixels.
  face->move((width() - face->width()) / 2, TwipsToPixelsY(90, this));
  // The shadow is placed from the face's new position, so this must follow the face's move.
  Label1[1]->move(face->x() - 1, face->y() - 1);
}

void frmExpert::ShowExperts() {
  const ExpertsView& view = experts_.View();
  for (std::size_t i = 0; i < static_cast<std::size_t>(kSlots); ++i) {
    const ExpertGameLine& line = view.Lines[i];
    lblGame[i]->setText(ToQString(line.Game));
    lblPlayer[i]->setText(ToQString(line.Player));
    lblRecord[i]->setText(ToQString(line.Record));
    lblPick[i]->setText(ToQString(line.Pick));
    lblWon[i]->setText(ToQString(line.Won));
    lblWinner[i]->setText(ToQString(line.Winner));
    lblWonScore[i]->setText(ToQString(line.WonScore));
    lblLoser[i]->setText(ToQString(line.Loser));
    lblLossScore[i]->setText(ToQString(line.LossScore));
  }
  lblExpertWLT->setText(ToQString(view.ExpertWLT));
  lblExpertPct->setText(ToQString(view.ExpertPct));
  lblPoolWLT->setText(ToQString(view.PoolWLT));
  lblPoolPct->setText(ToQString(view.PoolPct));
  // The same week caption goes to all three labels.
  for (QLabel* label : lblCurrentWeek) label->setText(ToQString(view.CurrentWeekLabel));
  lblRecordWeek->setText(ToQString(view.RecordWeek));
}

void frmExpert::SpinButton1_SpinDown() {
  // At or below kFirstExpertsWeek a step down would pass the lower limit, so a message box is
  // shown instead, which is why kExpertsWeekStep has BeepAtLow false.
  if (state_.CurrentWeek < kFirstExpertsWeek + 1) {
    ShowMessage(QStringLiteral("A Minimum of Three Weeks of Data is Needed to Use This Display."),
                ToQString(kExpertsBoxTitle), MsgIcon::Exclamation);
    return;
  }
  // A refused step leaves the model and labels unchanged.
  if (!StepCurrentWeek(state_, lblWeek, -1, kExpertsWeekStep)) return;
  // The model is recomputed for the new week before ShowExperts reads its view.
  experts_.RecomputeExperts();
  ShowExperts();
}

void frmExpert::SpinButton1_SpinUp() {
  if (!StepCurrentWeek(state_, lblWeek, +1, kExpertsWeekStep)) return;
  experts_.RecomputeExperts();
  ShowExperts();
}

void frmExpert::cmdPrint_Click() {
  // Every builder reads this one reference to the view, so all outputs report the same week's
  // figures.
  const ExpertsView& view = experts_.View();
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kExpertsTextFile, ExpertsReportLines(view), kExpertsBoxTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{ExpertsClipboardText(view), kExpertsClipboardBoxText, kExpertsBoxTitle};
  };
  outputs.Printer = [&] { return PrinterOutput{ExpertsPrintout(view)}; };
  outputs.JobName = "Pool Experts";
  outputs.WebPage = [&] { return WebPageOutput{ExpertsWebPage(view), {}, kExpertsWebBoxTitle}; };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
