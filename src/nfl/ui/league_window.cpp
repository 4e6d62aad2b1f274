/*
 * Runs the league standings dialog: six division lists built once with fixed column captions, NFC
 * frames in one colour and AFC frames in another, all refilled from a single LeagueView. Every
 * option, both boxes and the week spinner end in RefreshStandings, which reads the games,
 * locations and CurrentWeek from ProgramState together with rangeStart_ and the chosen game site.
 * rangeStart_ has to be recomputed before the rebuild whenever CurrentWeek or the Last 3 Weeks box
 * changes. view_ from the last rebuild serves double-click lookups and printing.
 */
#include "nfl/ui/league_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/conference_standings.h"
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

frmLeague::frmLeague(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmLeague, QStringLiteral("NFL League Standings"), 9180, 6210);
  CreateControls();
  CenterForm(this, 150);
  rangeStart_ = 0;
  ckLast3->setChecked(false);
  ckPSpread->setChecked(false);
  OpOverall->setChecked(true);
  RefreshStandings();  // the old option raised Click when set: the first view
  // The week label is set after the first rebuild; RefreshStandings reads CurrentWeek from the
  // state, not from the label.
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  SetHourglass(false);
}

void frmLeague::CreateControls() {
  const FormBuilder form(this);
  // Frames 0..2 make up the left column and 3..5 the right. Each frame is 1635 twips high, and
  // they are stacked 1710 twips apart.
  constexpr std::array<TwipsRect, 6> kFrames = {{{120, 60, 4365, 1635},
                                                 {90, 1770, 4365, 1635},
                                                 {90, 3480, 4365, 1635},
                                                 {4680, 60, 4365, 1635},
                                                 {4680, 1770, 4365, 1635},
                                                 {4680, 3480, 4365, 1635}}};
  // Index i ties a frame, its list and its caption together: i < 3 takes the NFC colour, the rest
  // the AFC colour.
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The fixed captions head the columns of the lines below them.
    frTeam[k] = form.Frame(
        IndexedName("frTeam", i), ToQString(LeagueFrameCaption(i)), kFrames[k],
        {.Family = "Courier New", .Points = 10, .Color = i < 3 ? kNfcColour : kAfcColour});
    lstTeam[k] = form.In(frTeam[k]).LineList(
        IndexedName("lstTeam", i), {120, i == 4 ? 315 : 300, 4125, 1230}, kStandingsListLook);
    // The rows end in four blanks that the list has no room for.
    lstTeam[k]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AlignCaptionOverList(frTeam[k], lstTeam[k]);
  }

  OpOverall = form.Option("OpOverall", "Overall", {1560, 5265, 1215, 270});
  OpHome = form.Option("OpHome", "At Home", {1560, 5535, 1215, 270});
  OpRoad = form.Option("OpRoad", "On Road", {1560, 5805, 1215, 270});
  // One group keeps the three game-site options exclusive; the checkboxes stay independent.
  auto* games = new QButtonGroup(this);
  for (QRadioButton* option : {OpOverall, OpHome, OpRoad}) games->addButton(option);
  ckLast3 = form.Check("ckLast3", "Last 3 Weeks", {3930, 5310, 1935, 300});
  ckPSpread = form.Check("ckPSpread", "vs. Point Spread", {3930, 5775, 1935, 300});

  const Look weekLook{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
  Label2 = form.Label("Label2", "WEEK", {6600, 5610, 615, 255}, weekLook);
  Look right = weekLook;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblWeek = form.Label("lblWeek", {}, {7200, 5610, 345, 255}, right);
  SpinButton1 = form.Spin("SpinButton1", {7560, 5520, 255, 375});
  cmdPrint = form.PrintButton("cmdPrint", {120, 5400, 675, 585});
  cmdHint = form.Button("cmdHint", "&Hint", {8235, 5235, 825, 375});
  cmdOK = form.Button("cmdOK", "&OK", {8250, 5745, 825, 375});

  // A site click rebuilds straight away; the frame captions do not change with the site.
  for (QRadioButton* option : {OpOverall, OpHome, OpRoad})
    connect(option, &QRadioButton::clicked, this, &frmLeague::RefreshStandings);
  connect(ckLast3, &QCheckBox::clicked, this, &frmLeague::ckLast3_Click);
  connect(ckPSpread, &QCheckBox::clicked, this, &frmLeague::RefreshStandings);
  connect(SpinButton1, &SpinButton::stepped, this, &frmLeague::SpinButton1_Spin);
  for (int i = 0; i < 6; ++i)
    connect(lstTeam[static_cast<std::size_t>(i)], &FastLineList::lineDoubleClicked, this,
            [this, i](int line) { lstTeam_DblClick(i, line); });
  connect(cmdHint, &QPushButton::clicked, this, &frmLeague::cmdHint_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmLeague::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Tested in the order Overall, Home, and otherwise Road.
GameSite frmLeague::ChosenGames() const {
  // Home is tested before falling back to Road, so with no option checked the result is Road.
  if (OpOverall->isChecked()) return GameSite::Overall;
  if (OpHome->isChecked()) return GameSite::Home;
  return GameSite::Road;
}

void frmLeague::RefreshStandings() {
  view_ = BuildLeagueView(state_.SeasonGames, state_.TeamLocation, rangeStart_,
                          state_.CurrentWeek - 1, ckPSpread->isChecked(), ChosenGames());
  ShowStandingsLists(lstTeam, view_);
}

void frmLeague::SetRangeStart() {
  rangeStart_ = LastThreeWeeksStart(ckLast3->isChecked(), state_.CurrentWeek);
}

// Then the Click of the selected option, which rebuilds.
void frmLeague::ckLast3_Click() {
  // The range start must change before the rebuild reads it.
  SetRangeStart();
  RefreshStandings();
}

void frmLeague::SpinButton1_Spin(int delta) {
  // A refused step leaves the view as it was. An accepted step first moves the range start, which
  // depends on CurrentWeek.
  if (!StepCurrentWeek(state_, lblWeek, delta)) return;
  SetRangeStart();
  RefreshStandings();
}

void frmLeague::lstTeam_DblClick(int list, int line) {
  OpenTeamResults(context_, this, view_.ItemData(list, line));
}

void frmLeague::cmdHint_Click() {
  ShowMessage(QString::fromLatin1(kTeamHintText), QString::fromLatin1(kTeamHintTitle),
              MsgIcon::Information);
}

void frmLeague::cmdPrint_Click() {
  // The text shown in the week label, not CurrentWeek, goes into the text file's name.
  const std::string label = FromQString(lblWeek->text());
  // The game site and both boxes are read at print time and passed along with view_, so the report
  // follows what the lists show.
  const NflStandingsReport report = LeagueReport(view_, state_.CurrentWeek, ChosenGames(),
                                                 ckLast3->isChecked(), ckPSpread->isChecked());
  OutputStandingsReport(state_, this, report, LeagueTextFileName(label), kLeagueBoxes);
}

}  // namespace quarvell
