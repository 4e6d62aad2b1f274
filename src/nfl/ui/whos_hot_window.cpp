/*
 * Shows the chosen conference's three division lists, counted over a range of weeks and optionally
 * against the spread. The conference options, the spread box and both week spinners all end in
 * RefreshStandings, which rebuilds view_ and refills the lists. view_ also maps a double-clicked
 * line to its team for the team results window and feeds the Print report. The range is this
 * window's own: the spinners step startWeek_ and endWeek_ through StepLocalWeek, which is not
 * handed the program state.
 */
#include "nfl/ui/whos_hot_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/ui/standings_lists.h"
#include "nfl/whos_hot.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmWhosHot::frmWhosHot(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmWhosHot, QStringLiteral(" WHO'S HOT, WHO'S NOT"), 8820, 6105);
  CreateControls();
  CenterForm(this, 100);
  ckPSpread->setChecked(false);
  const QString week = ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain));
  lblStWeek->setText(week);
  lblEndWeek->setText(week);
  // Both ends start at CurrentWeek, so the first view counts that one week only.
  startWeek_ = endWeek_ = state_.CurrentWeek;
  // setChecked does not emit clicked, so ShowConference is called directly to draw the first
  // conference.
  OpNFC->setChecked(true);
  ShowConference();
  SetHourglass(false);
}

void frmWhosHot::CreateControls() {
  const FormBuilder form(this);
  CreateConferenceFrames(form, frTeam, lstTeam);

  OpNFC = form.Option("OpNFC", "NFC", {1380, 5190, 855, 300});
  OpAFC = form.Option("OpAFC", "AFC", {2250, 5190, 855, 300});
  // The group keeps the two options exclusive; only the option pointers are read later.
  auto* conference = new QButtonGroup(this);
  conference->addButton(OpNFC);
  conference->addButton(OpAFC);
  CreateConferenceEmblems(form, Image1, {4110, 5310, 540, 540});
  ckPSpread = form.Check("ckPSpread", "vs. Point Spread", {1410, 5670, 1935, 300});

  const Look weekLook{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
  Look right = weekLook;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  Label2[0] = form.Label(IndexedName("Label2", 0), "START WEEK", {5490, 5250, 1335, 255}, weekLook);
  lblStWeek = form.Label("lblStWeek", {}, {6735, 5250, 330, 255}, right);
  SpinButton1 = form.Spin("SpinButton1", {7080, 5160, 255, 375});
  Label2[1] = form.Label(IndexedName("Label2", 1), "END WEEK", {5730, 5760, 1095, 255}, weekLook);
  lblEndWeek = form.Label("lblEndWeek", {}, {6735, 5760, 330, 255}, right);
  SpinButton2 = form.Spin("SpinButton2", {7080, 5640, 255, 375});

  cmdPrint = form.PrintButton("cmdPrint", {150, 5370, 675, 585});
  cmdHelp = form.Button("cmdHelp", "&Help", {7950, 5220, 795, 375});
  cmdOK = form.Button("cmdOK", "&OK", {7950, 5640, 795, 375});

  connect(OpNFC, &QRadioButton::clicked, this, &frmWhosHot::ShowConference);
  connect(OpAFC, &QRadioButton::clicked, this, &frmWhosHot::ShowConference);
  connect(ckPSpread, &QCheckBox::clicked, this, &frmWhosHot::RefreshStandings);
  connect(SpinButton1, &SpinButton::stepped, this, &frmWhosHot::SpinButton1_Spin);
  connect(SpinButton2, &SpinButton::stepped, this, &frmWhosHot::SpinButton2_Spin);
  // Each lambda carries its list's index, so one handler serves all three lists.
  for (int i = 0; i < 3; ++i)
    connect(lstTeam[static_cast<std::size_t>(i)], &FastLineList::lineDoubleClicked, this,
            [this, i](int line) { lstTeam_DblClick(i, line); });
  connect(cmdHelp, &QPushButton::clicked, this, &frmWhosHot::cmdHelp_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmWhosHot::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Rebuilds over StartWeek..EndWeek: a start after the end counts nothing.
void frmWhosHot::RefreshStandings() {
  const int conference = OpNFC->isChecked() ? kNFC : OpAFC->isChecked() ? kAFC : 0;
  // The week ends are passed zero-based, one less than the numbers shown.
  view_ = BuildConferenceView(state_.SeasonGames, state_.TeamLocation, startWeek_ - 1, endWeek_ - 1,
                              ckPSpread->isChecked(), conference);
  ShowStandingsLists(lstTeam, view_);
}

// The chosen conference's headers and emblem, and its standings.
void frmWhosHot::ShowConference() {
  // Any state with AFC unchecked shows the NFC.
  const int conference = OpAFC->isChecked() ? kAFC : kNFC;
  ShowConferenceHeaders(frTeam, conference);
  ShowConferenceEmblem(Image1, conference);
  RefreshStandings();
}

void frmWhosHot::SpinButton1_Spin(int delta) {
  if (StepLocalWeek(lblStWeek, startWeek_, delta)) RefreshStandings();
}

void frmWhosHot::SpinButton2_Spin(int delta) {
  if (StepLocalWeek(lblEndWeek, endWeek_, delta)) RefreshStandings();
}

void frmWhosHot::lstTeam_DblClick(int list, int line) {
  // view_ gives the line's team number - 1, or -1 for a line with no team, which opens nothing.
  OpenTeamResults(context_, this, view_.ItemData(list, line));
}

void frmWhosHot::cmdHelp_Click() {
  ShowMessage(QString::fromLatin1(kWhosHotHelpText), QString::fromLatin1(kWhosHotHelpTitle),
              MsgIcon::Information);
}

void frmWhosHot::cmdPrint_Click() {
  const NflStandingsReport report =
      WhosHotReport(view_, startWeek_, endWeek_, ckPSpread->isChecked());
  OutputStandingsReport(state_, this, report, kWhosHotTextFileName, kWhosHotBoxes);
}

}  // namespace quarvell
