/*
 * Runs the conference standings dialog. The constructor builds the controls, sets every option in
 * code and shows the NFC; after that each control rebuilds view_ from the shared ProgramState and
 * refills the three lists. rangeStart_ and the two boxes feed BuildConferenceView. view_ is the
 * only source for double-click lookups and printing, so it has to be rebuilt whenever CurrentWeek,
 * the range or an option changes. The conference buttons also swap the frame headers and the
 * emblem; the spread box and the spinner only rebuild.
 */
#include "nfl/ui/conference_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/ui/standings_lists.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmConference::frmConference(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmConference, QStringLiteral(" NFL  Conference Standings"), 8820,
                   6105);
  CreateControls();
  CenterForm(this, 150);
  rangeStart_ = 0;
  ckLast3->setChecked(false);
  ckPSpread->setChecked(false);
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  OpNFC->setChecked(true);
  // setChecked emits no clicked signal, so the first headers, emblem and lists come from this
  // explicit call.
  ShowConference();
  SetHourglass(false);
}

void frmConference::CreateControls() {
  const FormBuilder form(this);
  CreateConferenceFrames(form, frTeam, lstTeam, 150);

  OpNFC = form.Option("OpNFC", "NFC", {1110, 5355, 855, 300});
  OpAFC = form.Option("OpAFC", "AFC", {1980, 5355, 855, 300});
  // The button group keeps NFC and AFC exclusive of each other and leaves the two checkboxes
  // independent.
  auto* conference = new QButtonGroup(this);
  conference->addButton(OpNFC);
  conference->addButton(OpAFC);
  CreateConferenceEmblems(form, Image1, {3120, 5355, 540, 540});
  ckLast3 = form.Check("ckLast3", "Last 3 Weeks", {3990, 5220, 1935, 300});
  ckPSpread = form.Check("ckPSpread", "vs. Point Spread", {3990, 5670, 1935, 300});

  const Look weekLook{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
  Label2 = form.Label("Label2", "WEEK", {6225, 5520, 615, 255}, weekLook);
  Look right = weekLook;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblWeek = form.Label("lblWeek", {}, {6825, 5520, 345, 255}, right);
  SpinButton1 = form.Spin("SpinButton1", {7185, 5430, 255, 375});
  cmdPrint = form.Button("cmdPrint", "&Print", {120, 5460, 855, 375});
  cmdHint = form.Button("cmdHint", "&Hint", {7920, 5190, 795, 375});
  cmdOK = form.Button("cmdOK", "&OK", {7920, 5655, 795, 375});

  connect(OpNFC, &QRadioButton::clicked, this, &frmConference::ShowConference);
  connect(OpAFC, &QRadioButton::clicked, this, &frmConference::ShowConference);
  connect(ckLast3, &QCheckBox::clicked, this, &frmConference::ckLast3_Click);
  connect(ckPSpread, &QCheckBox::clicked, this, &frmConference::RefreshStandings);
  connect(SpinButton1, &SpinButton::stepped, this, &frmConference::SpinButton1_Spin);
  // Each lambda captures its own list index, so a double-click reports both which of the three
  // lists was hit and which line.
  for (int i = 0; i < 3; ++i)
    connect(lstTeam[static_cast<std::size_t>(i)], &FastLineList::lineDoubleClicked, this,
            [this, i](int line) { lstTeam_DblClick(i, line); });
  connect(cmdHint, &QPushButton::clicked, this, &frmConference::cmdHint_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmConference::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Rebuilds the table, the rows of all 30 teams and the lists of the shown conference.
void frmConference::RefreshStandings() {
  // NFC is used when it is checked, else AFC when checked; with neither checked, 0 is passed.
  const int conference = OpNFC->isChecked() ? kNFC : OpAFC->isChecked() ? kAFC : 0;
  // The range runs from rangeStart_ to the week before CurrentWeek. For example, at week 5 the
  // last index passed is 4.
  view_ = BuildConferenceView(state_.SeasonGames, state_.TeamLocation, rangeStart_,
                              state_.CurrentWeek - 1, ckPSpread->isChecked(), conference);
  ShowStandingsLists(lstTeam, view_);
}

void frmConference::SetRangeStart() {
  rangeStart_ = LastThreeWeeksStart(ckLast3->isChecked(), state_.CurrentWeek);
}

// The chosen conference's headers and emblem, and its standings.
void frmConference::ShowConference() {
  const int conference = OpAFC->isChecked() ? kAFC : kNFC;
  ShowConferenceHeaders(frTeam, conference);
  ShowConferenceEmblem(Image1, conference);
  RefreshStandings();
}

void frmConference::ckLast3_Click() {
  SetRangeStart();
  ShowConference();
}

void frmConference::SpinButton1_Spin(int delta) {
  // When StepCurrentWeek reports no step, nothing is rebuilt. Otherwise the range start is
  // recomputed first, because it depends on the new CurrentWeek.
  if (!StepCurrentWeek(state_, lblWeek, delta)) return;
  SetRangeStart();
  RefreshStandings();
}

void frmConference::lstTeam_DblClick(int list, int line) {
  // view_ maps the list and line back to the team shown there, so the lookup matches what the
  // lists show from the same rebuild.
  OpenTeamResults(context_, this, view_.ItemData(list, line));
}

void frmConference::cmdHint_Click() {
  ShowMessage(QString::fromLatin1(kTeamHintText), QString::fromLatin1(kTeamHintTitle),
              MsgIcon::Information);
}

void frmConference::cmdPrint_Click() {
  // The week label's text, exactly as shown, goes into the text file's name.
  const std::string label = FromQString(lblWeek->text());
  const NflStandingsReport report =
      ConferenceReport(view_, state_.CurrentWeek, ckLast3->isChecked(), ckPSpread->isChecked());
  OutputStandingsReport(state_, this, report, ConferenceTextFileName(label), kConferenceBoxes);
}

}  // namespace quarvell
