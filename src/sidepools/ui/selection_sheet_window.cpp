/*
 * Prints the blank Sports Box selection sheet for the current week. The digits beside the grid are
 * printed only when ckDigits was last clicked on. The dialog keeps no week of its own: its spinner
 * steps state_.CurrentWeek and lblWeek directly, and cmdPrint_Click reads CurrentWeek when
 * clicked. The sheet's teams come from the season games and team locations of that week. A failed
 * print leaves the dialog open, and a successful one closes it with accept.
 */
#include "sidepools/ui/selection_sheet_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "output/report_printing.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sidepools/sports_box_printout.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmSBPrint::frmSBPrint(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmSBPrint, QStringLiteral("The Sports Box"), 4035, 2220);
  const FormBuilder form(this);
  Label1 = form.Label("Label1", "The Sports Box Selection Sheet", {330, 180, 3375, 375},
                      {.Family = "MS Sans Serif",
                       .Points = 8.25,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Color = Qt::white,
                       .Background = QColor(192, 0, 0),
                       .Border = Outline::Box});
  ckDigits = form.Check("ckDigits", "Print Digits on Sides of Box", {330, 660, 3375, 375});
  Label48 = form.Label("Label48", "Week", {1260, 1740, 780, 255}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {2130, 1710, 240, 300},
                       {.Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignCenter,
                        .Color = Qt::black,
                        .Background = Qt::white,
                        .Border = Outline::Sunken});
  SpinButton1 = form.Spin("SpinButton1", {2370, 1650, 255, 375});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {120, 1710, 975, 375});
  cmdPrint = form.Button("cmdPrint", "&Print", {3180, 1680, 735, 375});

  // Captured by value into the spinner lambda below, so the lambda does not depend on this local
  // after the constructor returns.
  const WeekStepOptions plain{.Form = WeekTextForm::Plain};
  // printDigits_ starts false, and only clicks on ckDigits change it.
  connect(ckDigits, &QCheckBox::clicked, this, [this](bool on) { printDigits_ = on; });
  connect(SpinButton1, &SpinButton::stepped, this,
          [this, plain](int delta) { StepCurrentWeek(state_, lblWeek, delta, plain); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPrint, &QPushButton::clicked, this, &frmSBPrint::cmdPrint_Click);

  CenterForm(this);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  SetHourglass(false);
}

void frmSBPrint::cmdPrint_Click() {
  // The week is read once, so the teams and the printed sheet use the same week.
  const int week = state_.CurrentWeek;
  const SheetTeams teams = SelectionSheetTeams(state_.SeasonGames, state_.TeamLocation, week);
  state_.Printer.JobName = PrintJobName("Sports Box Selection Sheet");
  // Exactly one copy is printed. The callback ignores the copy index.
  const PrintOutcome outcome = PrintCopies(state_.Printer, 1, [&](Printer& printer, int) {
    PrintSelectionSheet(printer, week, printDigits_, teams);
  });
  // On failure the error is shown and the dialog stays open for another try or Cancel.
  if (!outcome.Ok) {
    ShowMessage(ToQString(outcome.Error), QString::fromLatin1(kPrintFailureTitle),
                MsgIcon::Exclamation);
    return;
  }
  accept();
}

}  // namespace quarvell
