/*
 * Dialog that prints one page of blank score sheets for two consecutive weeks. The constructor
 * shows CurrentWeek and the week after it. The spinner moves CurrentWeek, and with it both labels,
 * within limits that depend on the direction. Print sends both weeks to the printer as one page,
 * and the window closes only when printing succeeded.
 */
#include "sheets/ui/ez_entry_window.h"

#include <QLabel>
#include <QPushButton>

#include "data/game_record.h"
#include "data/week_step.h"
#include "output/report_printing.h"
#include "output/ui/output_dialog_look.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sheets/ez_entry_sheet.h"
#include "sheets/ui/fit_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmEzEntry::frmEzEntry(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(ToQString(windows::frmEzEntry));
  MakeBorderlessDialog(*this);
  // The size is given in twips and converted to this widget's pixels.
  setFixedSize(TwipsToPixelsX(4590, this), TwipsToPixelsY(2220, this));
  CreateControls();
  CenterForm(this);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  // The second week is never stored; it is always CurrentWeek plus one, here and after each spin.
  lblWeek2->setText(QString::number(state_.CurrentWeek + 1));
  // The busy pointer is turned off once the window is ready.
  SetHourglass(false);
}

void frmEzEntry::CreateControls() {
  const FormBuilder form(this);
  const Look bold{.Family = "MS Sans Serif", .Points = 9.75, .Bold = true};
  Label1 = form.Label(QStringLiteral("Label1"), QStringLiteral(" The EzEntry NFL Sheet "),
                      {990, 180, 2595, 300},
                      {.Family = "MS Sans Serif",
                       .Points = 9.75,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Color = Qt::white,
                       .Background = Qt::blue,
                       .Border = Outline::Box});
  const Look centred{.Family = "MS Sans Serif", .Points = 8.25, .Align = Qt::AlignCenter};
  Label2[0] = form.Label(IndexedName(QStringLiteral("Label2"), 0),
                         QStringLiteral("This will print two weeks of NFL Scoresheets so you "),
                         {315, 630, 3720, 195}, centred);
  Label2[1] = form.Label(IndexedName(QStringLiteral("Label2"), 1),
                         QStringLiteral("can easily enter point spreads and game scores."),
                         {435, 900, 3420, 195}, centred);
  // The stand-in face runs wider than the old one: each line takes the window's width, text
  // centred as before, and a smaller size where it still does not fit.
  for (QLabel* line : Label2) {
    line->setGeometry(0, line->y(), width(), line->height());
    FitText(line);
  }
  Label48 =
      form.Label(QStringLiteral("Label48"), QStringLiteral("Weeks"), {1260, 1755, 735, 240}, bold);
  Look right = bold;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblWeek = form.Label(QStringLiteral("lblWeek"), {}, {2055, 1740, 255, 240}, right);
  Label3 = form.Label(QStringLiteral("Label3"), QStringLiteral("&"), {2400, 1740, 165, 240}, bold);
  // Plain text keeps the label from reading its caption as rich text, so the ampersand shows as it
  // is.
  Label3->setTextFormat(Qt::PlainText);
  lblWeek2 = form.Label(QStringLiteral("lblWeek2"), {}, {2625, 1740, 255, 240}, bold);
  SpinButton1 = form.Spin(QStringLiteral("SpinButton1"), {3090, 1605, 345, 435});
  cmdPrint =
      form.Button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), {3705, 1680, 750, 375});
  cmdCancel =
      form.Button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), {120, 1710, 750, 375});

  // The spinner's stepped signal carries the step, positive for up and negative for down.
  connect(SpinButton1, &SpinButton::stepped, this, &frmEzEntry::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmEzEntry::SpinButton1_Spin(int delta) {
  // Up stays below the last first week; down steps from any week above the first, so an
  // opening at the season's last week (its labels 21 and 22) steps back into the range.
  const WeekStepOptions limits{.Low = kEzFirstWeekLow,
                               .High = delta > 0 ? kEzFirstWeekHigh : kWeeks};
  // StepCurrentWeek is handed lblWeek for the new first week and reports whether the week moved;
  // only then is lblWeek2 refreshed. Example: at week 5 a step up gives 6 and 7.
  if (StepCurrentWeek(state_, lblWeek, delta, limits))
    lblWeek2->setText(QString::number(state_.CurrentWeek + 1));
}

void frmEzEntry::cmdPrint_Click() {
  // The first and second weeks are read back from the labels as shown, together with CurrentWeek.
  const EzEntryWeeks weeks{state_.CurrentWeek, FromQString(lblWeek->text()),
                           FromQString(lblWeek2->text())};
  SetHourglass(true);
  // One page is asked for; the page number is ignored because that page holds both weeks.
  const bool printed =
      PrintReport(state_,
                  {[&](Printer& printer, int) {
                     PrintEzEntrySheet(printer, state_.SeasonGames, state_.TeamLocation, weeks);
                   },
                   kPrintFailureTitleSheets, "EZ Entry Score Sheet"},
                  1);
  SetHourglass(false);
  // A failed print leaves the window open, and CurrentWeek keeps any week already stepped to.
  if (printed) accept();
}

}  // namespace quarvell
