/*
 * Builds and drives the pool statpak dialog. The constructor lays out the widgets through
 * CreateControls, sets the fixed captions from the PoolStatPak, then calls ShowPoolStat to fill
 * the table and the average labels. The dialog shares ProgramState with the rest of the program:
 * the spinner moves state_.CurrentWeek, statPak_ is then told to follow the new week, and the
 * display is refilled. Print builds one report from statPak_ and hands OutputReport a lambda per
 * destination, so each output is built only when its lambda is called.
 */
#include "poolstats/ui/pool_statpak_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "poolstats/pool_statpak_report.h"
#include "poolstats/ui/statpak_controls.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// Help topic number that the Help button passes to ShowHelpTopic.
constexpr int kHelpContext = 14;

}  // namespace

frmPoolStat::frmPoolStat(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), statPak_(state) {
  SetUpStatPakDialog(this, windows::frmPoolStat);
  // Every widget pointer stays null until CreateControls runs, so it must come before any of the
  // setText calls below.
  CreateControls();
  CenterForm(this, 200);
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  frStandings->setTitle(ToQString(statPak_.ColumnHeader()));
  AlignCaptionOverList(frStandings, lstPlayer);  // the caption heads the list's columns
  // The confidence caption and its value label appear only when the pak reports confidence points.
  lblConf->setVisible(statPak_.Confidence());
  lblCon->setVisible(statPak_.Confidence());
  // This first fill uses the week that was current when the dialog opened.
  ShowPoolStat();
  // The busy pointer is cleared only after the first fill has finished.
  SetHourglass(false);
}

void frmPoolStat::CreateControls() {
  const FormBuilder form(this);
  // The table frame sits at left 120 and top 60; the other widgets are placed around it.
  const StatPakFrame table = MakeStatPakFrame(form, 120, 60);
  frStandings = table.Frame;
  lstPlayer = table.List;

  const Look& caption = kStatPakCaptionLook;
  // Starts empty because ShowPoolStat sets its text for each week.
  lblPoolWeek = form.Label("lblPoolWeek", {}, {8685, 360, 0, 0}, caption);
  Label6[0] = form.Label(IndexedName("Label6", 0), "Player", {8685, 660, 0, 0}, caption);
  Label6[1] = form.Label(IndexedName("Label6", 1), "Averages", {8580, 900, 0, 0}, caption);
  Label1 = form.Label("Label1", "Avg. Wins", {8565, 1380, 0, 0}, caption);
  lblWins = form.Label("lblWins", {}, StatPakValueRect(8580, 1680), kStatPakValueLook);
  Label2 = form.Label("Label2", "Avg. Losses", {8505, 2220, 0, 0}, caption);
  lblLosses = form.Label("lblLosses", {}, StatPakValueRect(8580, 2520), kStatPakValueLook);
  Label3 = form.Label("Label3", "Win Pct", {8610, 3000, 0, 0}, caption);
  lblPct = form.Label("lblPct", {}, StatPakValueRect(8580, 3300), kStatPakValueLook);
  Label5 = form.Label("Label5", "Avg. TB", {8595, 3780, 0, 0}, caption);
  lblTb = form.Label("lblTb", {}, StatPakValueRect(8580, 4080), kStatPakValueLook);
  lblConf = form.Label("lblConf", "Avg. CPts", {8580, 4560, 0, 0}, caption);
  lblCon = form.Label("lblCon", {}, StatPakValueRect(8580, 4860), kStatPakValueLook);

  const StatPakButtons buttons = MakeStatPakButtons(form);
  cmdPrint = buttons.Print;
  cmdHelp = buttons.Help;
  Label4 = form.Label("Label4", "The Pool StatPak", {2820, 6000, 0, 0},
                      {.Family = "Times New Roman",
                       .Points = 18,
                       .Bold = true,
                       .Italic = true,
                       .Color = QColor(0, 0, 128),
                       .Transparent = true});
  // OK goes at left 8520, and the week row's labels are transparent in this window.
  const StatPakWeekRow weekRow = MakeStatPakWeekRow(form, 8520, true);
  Label7 = weekRow.Caption;
  lblWeek = weekRow.Week;
  SpinButton1 = weekRow.Spin;
  cmdOK = weekRow.OK;

  // The stepped signal carries the step's delta, which goes on to StepCurrentWeek.
  connect(SpinButton1, &SpinButton::stepped, this, &frmPoolStat::SpinButton1_Spin);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPoolStat::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPoolStat::ShowPoolStat() {
  lblPoolWeek->setText(ToQString(statPak_.PoolWeekLabel()));
  // The caption look sizes labels to their text, so the label is resized after each new text.
  lblPoolWeek->adjustSize();
  // The list receives a line count and a callback, and builds each line from statPak_ only when
  // that line is asked for.
  lstPlayer->SetLines(statPak_.LineCount(),
                      [this](int line) { return ToQString(statPak_.LineAt(line)); });
  // A reference into statPak_, read while the pak is unchanged.
  const PoolStatLabels& l = statPak_.Labels();
  lblWins->setText(ToQString(l.Wins));
  lblLosses->setText(ToQString(l.Losses));
  lblPct->setText(ToQString(l.Pct));
  lblTb->setText(ToQString(l.Tb));
  lblCon->setText(ToQString(l.Con));
}

void frmPoolStat::SpinButton1_Spin(int delta) {
  // A false return means the week did not move (for example a down step at week 1), so nothing is
  // recomputed.
  if (!StepCurrentWeek(state_, lblWeek, delta, kStatPakWeekStep)) return;
  // The pak must follow the new CurrentWeek before ShowPoolStat reads it, or the old week's
  // figures would be shown again.
  statPak_.FollowCurrentWeek();
  ShowPoolStat();
}

void frmPoolStat::cmdPrint_Click() {
  // Built once; each lambda below captures it by reference and is used only during OutputReport.
  const PoolStatPakReport report = MakePoolStatPakReport(statPak_);
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kPoolStatPakTextFile, PoolStatPakTextFileLines(report),
                          kPoolStatPakBoxTitle, PoolStatPakTextFileBoxText()};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{PoolStatPakClipboardText(report), PoolStatPakClipboardBoxText(report),
                           kPoolStatPakBoxTitle};
  };
  outputs.Printer = [&] { return PrinterOutput{PrintCopyOf(PoolStatPakPrintout(report))}; };
  outputs.JobName = "Pool StatPak";
  outputs.WebPage = [&] {
    return WebPageOutput{PoolStatPakWebPage(report), {}, kPoolStatPakWebBoxTitle};
  };
  // OutputReport chooses the destination and calls only the matching builder.
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
