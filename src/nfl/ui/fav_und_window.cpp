/*
 * Runs the favourite and underdog standings dialog over the shared ProgramState. The constructor
 * checks a default option in each group and shows the NFC favourites overall; every later change
 * rebuilds view_ through BuildFavUndView and refills the three lists. Role, conference and Last 3
 * Weeks clicks go through ShowStandings, which also swaps the frame headers and the emblem; site
 * clicks and the spinner rebuild only the lists. view_ from the last rebuild serves both
 * double-click lookups and printing, and favUndStart_ must be recomputed before any rebuild that
 * follows a change of CurrentWeek or of the box.
 */
#include "nfl/ui/fav_und_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/ui/standings_lists.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmFavUnd::frmFavUnd(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmFavUnd, QStringLiteral(" NFL  Favorite/Underdog  Standings"),
                   8820, 5895);
  CreateControls();
  CenterForm(this);
  favUndStart_ = 0;
  ckLast3->setChecked(false);
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  OpFav->setChecked(true);
  OpNFC->setChecked(true);
  OpOverall->setChecked(true);
  // setChecked emits no clicked signal, so the first view is built here explicitly.
  ShowStandings();
  SetHourglass(false);
}

void frmFavUnd::CreateControls() {
  const FormBuilder form(this);
  CreateConferenceFrames(form, frTeam, lstTeam);

  // Along the bottom: location, role and conference options, the emblem, the week, the
  // "Last 3 Weeks" box under the week's caption, and the buttons.
  OpOverall = form.Option("OpOverall", "Overall", {150, 5145, 1215, 240});
  OpHome = form.Option("OpHome", "At Home", {150, 5385, 1215, 240});
  OpRoad = form.Option("OpRoad", "On Road", {150, 5625, 1215, 240});
  OpFav = form.Option("OpFav", "As Favorites", {1470, 5205, 1575, 270});
  OpUnd = form.Option("OpUnd", "As Underdogs", {1470, 5535, 1575, 270});
  OpAFC = form.Option("OpAFC", "AFC", {3150, 5205, 795, 270});
  OpNFC = form.Option("OpNFC", "NFC", {3150, 5535, 795, 270});
  // Three separate groups keep each set of options exclusive on its own. The two-option sets are
  // padded with nullptr, which the inner loop skips.
  for (const auto& group : {std::array<QRadioButton*, 3>{OpOverall, OpHome, OpRoad},
                            std::array<QRadioButton*, 3>{OpFav, OpUnd, nullptr},
                            std::array<QRadioButton*, 3>{OpAFC, OpNFC, nullptr}}) {
    auto* buttons = new QButtonGroup(this);
    for (QRadioButton* option : group)
      if (option) buttons->addButton(option);
  }
  CreateConferenceEmblems(form, Image1, {4035, 5190, 540, 540});

  const Look weekLook{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
  Label2 = form.Label("Label2", "WEEK", {4770, 5205, 615, 255}, weekLook);
  Look right = weekLook;
  right.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblWeek = form.Label("lblWeek", {}, {5370, 5205, 345, 255}, right);
  SpinButton1 = form.Spin("SpinButton1", {5730, 5115, 255, 375});
  ckLast3 = form.Check("ckLast3", "Last 3 Weeks", {4770, 5565, 1935, 270});
  cmdPrint = form.Button("cmdPrint", "&Print", {7500, 5130, 1125, 345});
  cmdOK = form.Button("cmdOK", "&OK", {7500, 5505, 1125, 345});

  for (QRadioButton* option : {OpFav, OpUnd, OpNFC, OpAFC})
    connect(option, &QRadioButton::clicked, this, &frmFavUnd::ShowStandings);
  for (QRadioButton* option : {OpOverall, OpHome, OpRoad})
    connect(option, &QRadioButton::clicked, this, &frmFavUnd::Rebuild);
  connect(ckLast3, &QCheckBox::clicked, this, &frmFavUnd::ckLast3_Click);
  connect(SpinButton1, &SpinButton::stepped, this, &frmFavUnd::SpinButton1_Spin);
  for (int i = 0; i < 3; ++i)
    connect(lstTeam[static_cast<std::size_t>(i)], &FastLineList::lineDoubleClicked, this,
            [this, i](int line) { lstTeam_DblClick(i, line); });
  connect(cmdPrint, &QPushButton::clicked, this, &frmFavUnd::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

FavUndRole frmFavUnd::ChosenRole() const {
  // Underdog whenever the favourite option is not checked.
  return OpFav->isChecked() ? FavUndRole::Favorite : FavUndRole::Underdog;
}

// "At Home" when selected, else "On Road" when selected, else "Overall".
GameSite frmFavUnd::ChosenSite() const {
  if (OpHome->isChecked()) return GameSite::Home;
  if (OpRoad->isChecked()) return GameSite::Road;
  return GameSite::Overall;
}

void frmFavUnd::SetFavUndStart() {
  favUndStart_ = LastThreeWeeksStart(ckLast3->isChecked(), state_.CurrentWeek);
}

// Empty rows, the chosen tally, the sort and the lists.
void frmFavUnd::Rebuild() {
  // NFC, else AFC, else 0 when neither conference option is checked.
  const int conference = OpNFC->isChecked() ? kNFC : OpAFC->isChecked() ? kAFC : 0;
  // The tally runs from favUndStart_ to CurrentWeek - 1, for the chosen role and site together.
  view_ = BuildFavUndView(state_.SeasonGames, state_.TeamLocation, favUndStart_,
                          state_.CurrentWeek - 1, ChosenRole(), ChosenSite(), conference);
  ShowStandingsLists(lstTeam, view_);
}

// The chosen conference's headers and emblem, and the lists rebuilt.
void frmFavUnd::ShowStandings() {
  const int conference = OpAFC->isChecked() ? kAFC : kNFC;
  ShowConferenceHeaders(frTeam, conference);
  ShowConferenceEmblem(Image1, conference);
  Rebuild();
}

void frmFavUnd::ckLast3_Click() {
  SetFavUndStart();
  ShowStandings();
}

void frmFavUnd::SpinButton1_Spin(int delta) {
  // The headers and emblem stay as they are; only the range start and the lists follow the new
  // week. A refused step leaves everything untouched.
  if (!StepCurrentWeek(state_, lblWeek, delta)) return;
  SetFavUndStart();
  Rebuild();
}

void frmFavUnd::lstTeam_DblClick(int list, int line) {
  // The list index and line pick the team from view_, which holds exactly what the lists show.
  OpenTeamResults(context_, this, view_.ItemData(list, line));
}

void frmFavUnd::cmdPrint_Click() {
  const std::string label = FromQString(lblWeek->text());
  // Role and site are read from the options at print time; they match view_ because every option
  // click rebuilds it.
  const NflStandingsReport report =
      FavUndReport(view_, state_.CurrentWeek, ChosenRole(), ckLast3->isChecked(), ChosenSite());
  OutputStandingsReport(state_, this, report, FavUndTextFileName(label), kFavUndBoxes);
}

}  // namespace quarvell
