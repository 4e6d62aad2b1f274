/*
 * A dialog over one PoolStandings object built on the program state. Each control forwards its
 * change to that object (sort key, show-all, one-week or season view, start or end week) and then
 * ShowListing reads back every label and relists the lines. The list builds each line only when it
 * comes into sight, through LineAt. Double-clicking a line opens the statpak between BeginStatPak
 * and EndStatPak, and relists only if the current week changed meanwhile. Print turns the current
 * listing into a report for OutputReport.
 */
#include "standings/ui/pool_standings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "standings/standings_report.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 4;

}  // namespace

// The members are initialised in their declared order, and standings_ is built from the same state
// that state_ refers to.
frmPoolStn::frmPoolStn(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State), standings_(context.State) {
  SetUpFixedDialog(this, windows::frmPoolStn, QStringLiteral("Zidadizozir Standings"), 9330, 6225);
  CreateControls();
  CenterForm(this, 300);

  lblPoolNum->setText(ToQString(standings_.Labels().PoolCount));
  const int item = standings_.InitialSortByItem();
  // findData gives -1 for a key that is not one of the four items, which leaves the box blank.
  Combo1->setCurrentIndex(Combo1->findData(item));  // choosing it while loading changes nothing
  SetHourglass(false);
  // setChecked emits toggled, not clicked, so OpOneWeek_Click and its rebuild do not run here.
  OpOneWeek->setChecked(true);
  ShowListing();  // the one-week view that opening the standings ordered and listed
}

void frmPoolStn::CreateControls() {
  const FormBuilder form(this);
  // The caption is the column heading, so it takes the list's fixed pitch.
  frStandings =
      form.Frame("frStandings", {}, {120, 60, 9090, 4470}, {.Family = "Courier New", .Points = 10});
  const FormBuilder inList = form.In(frStandings);
  lstPlayer = inList.LineList("lstPlayer", {90, 630, 8910, 3750},
                              {.Family = "Courier New", .Points = 9.75});
  // Made empty and without size; ShowListing sets their text, then sizes and places them.
  lblLeft = inList.Label("lblLeft", {}, {});
  lblRight = inList.Label("lblRight", {}, {});
  QFont plain = font();
  plain.setFamily(plain.family());  // set outright, or the label takes the caption's fixed pitch
  for (QLabel* l : {lblLeft, lblRight}) {
    l->setFont(plain);
    ApplyLook(l, {.Points = 8.25,
                  .Bold = true,
                  .Color = Qt::black,
                  .Background = Qt::white,
                  .Border = Outline::Box});
  }

  SSFrame1 = form.Frame("SSFrame1", "Display  Standings", {120, 4590, 2520, 1095});
  const FormBuilder inRange = form.In(SSFrame1);
  const Look weekLook{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  Label3 = inRange.Label("Label3", "Between Week", {90, 300, 1440, 300});
  lblStart = inRange.Label("lblStart", "1", {1560, 270, 450, 300}, weekLook);
  SpinButton2 = inRange.Spin("SpinButton2", {2100, 240, 255, 375});
  Label1 = inRange.Label("Label1", "And Week", {90, 690, 1440, 300});
  lblEnd = inRange.Label("lblEnd", {}, {1560, 660, 450, 300}, weekLook);
  SpinButton1 = inRange.Spin("SpinButton1", {2100, 630, 255, 375});

  SSFrame2 = form.Frame("SSFrame2", "Sort By", {2760, 4590, 1770, 675});
  // Each item carries its sort key as data, and Combo1_Click reads that data, not the row, so the
  // item order can change freely.
  Combo1 = form.In(SSFrame2).Combo("Combo1", {120, 270, 1530, 315}, {.Points = 8.25, .Bold = true});
  Combo1->addItem(QStringLiteral("Wins"), kSortByWins);
  Combo1->addItem(QStringLiteral("Win Pct"), kSortByWinPct);
  Combo1->addItem(QStringLiteral("Con. Pts"), kSortByConfidence);
  Combo1->addItem(QStringLiteral("Names"), kSortByNames);

  ckShowAll = form.Check("ckShowAll", "Show All Players", {2760, 5370, 1860, 300});

  // White, bordered counts.
  const Look countLook{.Align = Qt::AlignCenter,
                       .Color = Qt::black,
                       .Background = Qt::white,
                       .Border = Outline::Box};
  lblPool = form.Label("lblPool", "Pool Size", {4680, 4650, 1680, 285});
  lblPoolNum = form.Label("lblPoolNum", {}, {6420, 4635, 630, 285}, countLook);
  lblActive = form.Label("lblActive", {}, {4680, 5010, 1680, 285});
  lblActiveNum = form.Label("lblActiveNum", {}, {6420, 4995, 630, 285}, countLook);

  OpOneWeek = form.Option("OpOneWeek", "One Week", {4680, 5370, 1380, 300});
  OpSeason = form.Option("OpSeason", "Season Totals", {6060, 5370, 1620, 300});

  cmdPrint = form.PrintButton("cmdPrint", {7140, 4650, 510, 510});
  cmdHelp = form.Button("cmdHelp", "&Help", {7800, 4650, 1380, 420});
  cmdOK = form.Button("cmdOK", "&OK", {7800, 5190, 1380, 420});

  // The line acted on is the current row, not the index passed with the signal.
  connect(lstPlayer, &QAbstractItemView::doubleClicked, this, [this] { lstPlayer_DblClick(); });
  // SpinButton1 steps the end week and SpinButton2 the start week; each Step call reports whether
  // the week moved.
  connect(SpinButton1, &SpinButton::stepped, this,
          [this](int delta) { WeekStepped(standings_.StepEndWeek(delta)); });
  connect(SpinButton2, &SpinButton::stepped, this,
          [this](int delta) { WeekStepped(standings_.StepStartWeek(delta)); });
  // activated fires only on a user's choice, never on setCurrentIndex.
  connect(Combo1, &QComboBox::activated, this, &frmPoolStn::Combo1_Click);
  connect(ckShowAll, &QCheckBox::clicked, this, &frmPoolStn::ckShowAll_Click);
  connect(OpOneWeek, &QRadioButton::clicked, this, &frmPoolStn::OpOneWeek_Click);
  connect(OpSeason, &QRadioButton::clicked, this, &frmPoolStn::OpSeason_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPoolStn::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPoolStn::ShowListing() {
  const StandingsLabels& l = standings_.Labels();
  frStandings->setTitle(ToQString(l.Caption));
  lblStart->setText(ToQString(l.StartLabel));
  lblEnd->setText(ToQString(l.EndLabel));
  lblPoolNum->setText(ToQString(l.PoolCount));
  lblActive->setText(ToQString(l.ActiveLabel));
  lblActiveNum->setText(ToQString(l.ActiveCount));
  lblLeft->setText(ToQString(l.LeftLabel));
  lblRight->setText(ToQString(l.RightLabel));
  // Each label is sized to its new text before it is moved. Its left edge comes from the labels'
  // twip offsets, and its top is fixed at 330 twips inside the frame.
  for (QLabel* label : {lblLeft, lblRight}) label->adjustSize();
  lblLeft->move(TwipsToPixelsX(l.LeftLabelLeft, lblLeft), TwipsToPixelsY(330, lblLeft));
  lblRight->move(TwipsToPixelsX(l.RightLabelLeft, lblRight), TwipsToPixelsY(330, lblRight));

  // Each line is made when it is shown; no line chosen until the user picks one.
  lstPlayer->SetLines(standings_.LineCount(),
                      [this](int line) { return ToQString(standings_.LineAt(line)); });
}

// A refused step beeps and leaves the listing as it was.
void frmPoolStn::WeekStepped(bool moved) {
  if (!moved) {
    Beep();
    return;
  }
  ShowListing();
}

// The player statpak of the clicked line's player, while the statpak window exists.
void frmPoolStn::lstPlayer_DblClick() {
  // Returns quietly when the statpak window cannot be opened.
  if (!context_.CanOpen(windows::frmStats)) return;
  // When BeginStatPak declines the row, nothing opens.
  if (!standings_.BeginStatPak(lstPlayer->currentRow())) return;
  // The week is saved so that a week changed inside the statpak window triggers a relist.
  const int week = state_.CurrentWeek;
  context_.Open(windows::frmStats, this);
  // EndStatPak pairs with the BeginStatPak above and runs once Open returns.
  standings_.EndStatPak();
  if (state_.CurrentWeek != week) ShowListing();
}

void frmPoolStn::Combo1_Click(int index) {
  standings_.ChooseSortBy(Combo1->itemData(index).toInt());
  ShowListing();
}

void frmPoolStn::ckShowAll_Click() {
  standings_.SetShowAll(ckShowAll->isChecked());
  ShowListing();
}

void frmPoolStn::OpOneWeek_Click() {
  // The view is rebuilt before it is listed, because ShowListing only reads what standings_ holds.
  standings_.BuildOneWeek();
  ShowListing();
}

void frmPoolStn::OpSeason_Click() {
  standings_.BuildSeason();
  ShowListing();
}

void frmPoolStn::cmdPrint_Click() {
  // The report is built from the listing as it stands now, including the view, range and sort.
  const StandingsReport report = MakeStandingsReport(standings_.Listing(), state_);
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{StandingsTextFileName(report), StandingsTextFileLines(report),
                          kStandingsTextFileTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{StandingsClipboardText(report), kStandingsClipboardMessage,
                           kStandingsClipboardTitle};
  };
  outputs.Printer = [&] {
    // The printout is built once and held by value in the print callback; the int argument is
    // ignored.
    return PrinterOutput{[printout = MakeStandingsPrintout(report)](Printer& printer, int) {
      PrintStandingsCopy(printer, printout);
    }};
  };
  outputs.JobName = "Pool Standings";
  outputs.WebPage = [&] {
    return WebPageOutput{
        StandingsWebPage(report), {}, kStandingsWebMessageTitle, StandingsWebMessage()};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
