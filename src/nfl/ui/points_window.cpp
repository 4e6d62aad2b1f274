/*
 * Keeps the shown lists in lists_. Rebuild recomputes them from the season's games over startWeek_
 * to state_.CurrentWeek, using the choice read from the options and checkboxes. Option clicks pass
 * their own location; checkbox and week-spin changes go through RunSelectedLocation, which
 * rebuilds for whichever option is checked. A double-click maps a row back to its list entry's
 * team, and Print builds a report from the same lists and the week labels' text. A timer cycles
 * thirty emblems stacked in one spot, and done stops it.
 */
#include "nfl/ui/points_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/points_report.h"
#include "nfl/ui/points_emblems.h"
#include "nfl/ui/standings_lists.h"
#include "output/ui/output_dialog_look.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kFormWidth = 8970;
constexpr int kFormHeight = 6060;
constexpr int kEmblemSize = 540;
// 3000 ms per emblem, so one round of all thirty takes 90 seconds.
constexpr int kTimerInterval = 3000;
// Plain week text, shared by both spins.
const WeekStepOptions kPlainWeeks{.Form = WeekTextForm::Plain};

}  // namespace

frmPFPA::frmPFPA(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmPFPA, QStringLiteral("Points For/ Points Against"), kFormWidth,
                   kFormHeight);
  MakeBorderlessDialog(*this);  // no title bar
  CreateControls();

  // startWeek_ and lblStart must agree, because the start spin steps the member and rewrites the
  // label from it.
  startWeek_ = 1;
  CenterForm(this, 100);
  lblStart->setText(QStringLiteral("1"));
  lblEnd->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  // setChecked emits no clicked signal, so the first lists are built by the explicit Rebuild
  // below.
  OpOverall->setChecked(true);
  Rebuild(PointsLocation::Overall);
  SetHourglass(false);
  // Every emblem starts hidden, so the first one appears only at the first tick, 3000 ms after
  // opening.
  Timer1->start();
}

void frmPFPA::CreateControls() {
  const FormBuilder form(this);
  // The captions are the lists' column headings, so they take the lists' fixed pitch.
  const Look captionLook{.Family = "Courier New", .Points = 10.5};
  const Look listLook{.Family = "Courier New", .Points = 10.5};
  frTop15 =
      form.Frame("frTop15", QString::fromLatin1(kPointsCaption), {90, 60, 4335, 4380}, captionLook);
  lstTop15 = form.In(frTop15).LineList("lstTop15", {90, 300, 4155, 3990}, listLook);
  frBot15 = form.Frame("frBot15", QString::fromLatin1(kPointsCaption), {4545, 60, 4335, 4380},
                       captionLook);
  lstBot15 = form.In(frBot15).LineList("lstBot15", {90, 300, 4155, 3990}, listLook);
  for (FastLineList* list : {lstTop15, lstBot15})
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The captions head the lists' columns.
  AlignCaptionOverList(frTop15, lstTop15);
  AlignCaptionOverList(frBot15, lstBot15);

  const Look optionLook{.Points = 9.75, .Bold = true};
  OpOverall = form.Option("OpOverall", "Overall", {150, 4590, 1260, 300}, optionLook);
  OpHome = form.Option("OpHome", "At Home", {150, 4965, 1260, 300}, optionLook);
  OpRoad = form.Option("OpRoad", "On Road", {150, 5340, 1260, 300}, optionLook);
  auto* locations = new QButtonGroup(this);
  // The group only makes the three options exclusive. Ids are not needed, since each option has
  // its own lambda.
  for (QRadioButton* option : {OpOverall, OpHome, OpRoad}) locations->addButton(option);

  ckSBC = form.Check("ckSBC", "Sort By Conference", {1440, 4590, 2700, 300}, optionLook);
  ckTP = form.Check("ckTP", "Use Total Points", {1440, 4965, 2700, 300}, optionLook);
  ckPA = form.Check("ckPA", "Use Points Allowed", {1440, 5340, 2700, 300}, optionLook);

  // The emblems, all in one place across the middle, hidden until the first tick.
  for (int i = 0; i < kEmblems; ++i) {
    // All thirty labels share one rect, centred across the form, and the timer keeps one shown.
    // Each pixmap is 2 pixels smaller than the label's shorter side so it fits inside the box
    // border.
    QLabel* emblem = form.Label(IndexedName("Image1", i), {},
                                {(kFormWidth - kEmblemSize) / 2, 4740, kEmblemSize, kEmblemSize},
                                {.Border = Outline::Box});
    emblem->setPixmap(TeamEmblem(i, std::min(emblem->width(), emblem->height()) - 2));
    emblem->setAlignment(Qt::AlignCenter);
    emblem->hide();
    Image1[static_cast<std::size_t>(i)] = emblem;
  }

  const Look weekLook{.Points = 9.75,
                      .Bold = true,
                      .Align = Qt::AlignRight | Qt::AlignVCenter,
                      .Color = Qt::black,
                      .Background = Qt::white,
                      .Border = Outline::Sunken};
  const Look captionRight{.Points = 9.75, .Align = Qt::AlignRight | Qt::AlignVCenter};
  Label3 = form.Label("Label3", "Start Week", {5220, 4680, 1200, 300}, captionRight);
  lblStart = form.Label("lblStart", {}, {6510, 4680, 450, 300}, weekLook);
  SpinButton1 = form.Spin("SpinButton1", {7020, 4650, 255, 375});
  Label1 = form.Label("Label1", "End Week", {5220, 5220, 1200, 300}, captionRight);
  lblEnd = form.Label("lblEnd", {}, {6510, 5220, 450, 300}, weekLook);
  SpinButton2 = form.Spin("SpinButton2", {7020, 5190, 255, 375});

  cmdPrint = form.PrintButton("cmdPrint", {7935, 4560, 510, 510}, QStringLiteral("&Print"));
  cmdOK = form.Button("cmdOK", "&OK", {7500, 5280, 1380, 420});

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerInterval);

  connect(OpOverall, &QRadioButton::clicked, this, [this] { Rebuild(PointsLocation::Overall); });
  connect(OpHome, &QRadioButton::clicked, this, [this] { Rebuild(PointsLocation::Home); });
  connect(OpRoad, &QRadioButton::clicked, this, [this] { Rebuild(PointsLocation::Road); });
  for (QCheckBox* check : {ckSBC, ckTP, ckPA})
    connect(check, &QCheckBox::clicked, this, &frmPFPA::RunSelectedLocation);
  connect(SpinButton1, &SpinButton::stepped, this, &frmPFPA::StartWeekSpin);
  connect(SpinButton2, &SpinButton::stepped, this, &frmPFPA::EndWeekSpin);
  connect(lstTop15, &FastLineList::lineDoubleClicked, this,
          [this](int row) { ShowTeam(lists_.Left, row); });
  connect(lstBot15, &FastLineList::lineDoubleClicked, this,
          [this](int row) { ShowTeam(lists_.Right, row); });
  connect(Timer1, &QTimer::timeout, this, &frmPFPA::Timer1_Timer);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPFPA::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// If no option is checked, Location keeps the value PointsChoice was constructed with.
PointsChoice frmPFPA::Choice() const {
  PointsChoice choice;
  if (OpOverall->isChecked())
    choice.Location = PointsLocation::Overall;
  else if (OpHome->isChecked())
    choice.Location = PointsLocation::Home;
  else if (OpRoad->isChecked())
    choice.Location = PointsLocation::Road;
  choice.ByConference = ckSBC->isChecked();
  choice.TotalPoints = ckTP->isChecked();
  choice.PointsAllowed = ckPA->isChecked();
  return choice;
}

// Both lists built again over StartWeek..CurrentWeek for `location`.
void frmPFPA::Rebuild(PointsLocation location) {
  PointsChoice choice = Choice();
  // The argument overrides the location read by Choice, so an option's handler decides the
  // location directly.
  choice.Location = location;
  lists_ = BuildPointsLists(state_.SeasonGames, state_.TeamLocation, startWeek_, state_.CurrentWeek,
                            choice);
  // Each line is fetched by index from lists_ through the callback, so the count passed must be
  // the size of the vector that the callback indexes.
  lstTop15->SetLines(static_cast<int>(lists_.Left.size()), [this](int i) {
    return ToQString(lists_.Left[static_cast<std::size_t>(i)].Line);
  });
  lstBot15->SetLines(static_cast<int>(lists_.Right.size()), [this](int i) {
    return ToQString(lists_.Right[static_cast<std::size_t>(i)].Line);
  });
}

// The selected location's lists built again, tested in the order Overall, At Home, On Road.
void frmPFPA::RunSelectedLocation() {
  if (OpOverall->isChecked())
    Rebuild(PointsLocation::Overall);
  else if (OpHome->isChecked())
    Rebuild(PointsLocation::Home);
  else if (OpRoad->isChecked())
    Rebuild(PointsLocation::Road);
}

void frmPFPA::StartWeekSpin(int delta) {
  // StepLocalWeek reports whether the start week changed; the lists are rebuilt only then.
  if (StepLocalWeek(lblStart, startWeek_, delta, kPlainWeeks)) RunSelectedLocation();
}

void frmPFPA::EndWeekSpin(int delta) {
  // The end week is state_.CurrentWeek, so stepping it here changes the program-wide current week
  // too.
  if (StepCurrentWeek(state_, lblEnd, delta, kPlainWeeks)) RunSelectedLocation();
}

void frmPFPA::ShowTeam(const std::vector<PointsEntry>& entries, int row) {
  // Rows outside the list are ignored.
  if (row < 0 || row >= static_cast<int>(entries.size())) return;
  SetHourglass(true);
  // SelectedTeam is stored as the entry's Team minus one; for example, Team 5 is stored as 4.
  state_.SelectedTeam = entries[static_cast<std::size_t>(row)].Team - 1;
  context_.Open(windows::frmTResults, this);
}

void frmPFPA::Timer1_Timer() {
  // The wrap happens before indexing: after emblem 29 is shown the index is 30, and the next tick
  // resets it to 0.
  if (pictureIndex_ >= kEmblems) pictureIndex_ = 0;
  for (QLabel* emblem : Image1) emblem->hide();
  Image1[static_cast<std::size_t>(pictureIndex_)]->show();
  ++pictureIndex_;
}

void frmPFPA::cmdPrint_Click() {
  // The week numbers come from the labels' text, so the report shows the weeks on screen.
  const PointsReport report = MakePointsReport(Choice(), FromQString(lblStart->text()),
                                               FromQString(lblEnd->text()), lists_);
  ReportOutputs outputs;
  // These lambdas capture `report` by reference. They are only used inside OutputReport, which
  // returns before `report` goes out of scope.
  outputs.TextFile = [&] {
    return TextFileOutput{kPointsTextFileName, PointsTextLines(report), kPointsTextFileTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{PointsClipboardText(report), kPointsClipboardMessage,
                           kPointsClipboardTitle};
  };
  outputs.Printer = [&] {
    return PrinterOutput{[&report](Printer& printer, int) { PrintPointsCopy(printer, report); }};
  };
  outputs.JobName = "NFL Points For and Against";
  outputs.WebPage = [&] {
    return WebPageOutput{PointsWebPage(report), {}, kPointsWebTitle, PointsWebMessage()};
  };
  OutputReport(state_, this, outputs);
}

void frmPFPA::done(int result) {
  // Stopped before closing so no tick reaches the emblems after the window is done.
  Timer1->stop();
  QDialog::done(result);
}

}  // namespace quarvell
