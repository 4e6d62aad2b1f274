/*
 * The schedule editor's week form: per slot an away and a home team list, the last pair set apart
 * under the Monday label, plus the week controls, OK and Cancel, on a SeasonEditorWindow. The
 * constructor fills every list with the same team items, each holding its team number as data, and
 * builds TeamListIndex from them. ShowWeek puts a week from the model into the lists through that
 * index; TakeWeek and CheckWeek read the lists back through Picked and hand the week to the model.
 */
#include "editors/ui/schedule_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kRowTop = 120;
constexpr int kRowStep = 360;
// The Monday label sits 30 below where the last slot would stand in the regular rows, and the
// Monday row 300 under the label.
constexpr int kMondayLabelTop = kRowTop + kRowStep * (kSlots - 1) + 30;
constexpr int kMondayRowTop = kMondayLabelTop + 300;
constexpr int kComboWidth = 2040;
constexpr int kAwayLeft = 420;
// 420 + 2040 + 180 = 2640, so the form is 2640 + 2040 + 420 = 5100 wide.
constexpr int kHomeLeft = kAwayLeft + kComboWidth + 180;
constexpr int kFormWidth = kHomeLeft + kComboWidth + 420;

// Regular slots step 360 from 120 (slot 2 at 840); the last slot takes the Monday row.
int RowTop(int slot) { return slot < kSlots - 1 ? kRowTop + kRowStep * slot : kMondayRowTop; }

// A caption written one letter a line.
QString DownTheEdge(const QString& caption) {
  QStringList letters;
  for (QChar c : caption) letters << QString(c);
  // "HOME" becomes "H\nO\nM\nE"; a space becomes an empty line.
  return letters.join('\n');
}

}  // namespace

frmSchedule::frmSchedule(ProgramState& state, QWidget* parent)
    : SeasonEditorWindow(state, ScheduleEditor::Question(), parent), model_(state.SeasonGames) {
  SetUpFixedDialog(this, windows::frmSchedule, QStringLiteral("     SETUP  NFL  SCHEDULE"),
                   kFormWidth, kMondayRowTop + 1110);
  CreateControls();
  CenterForm(this);
  const std::vector<TeamListItem> items = ScheduleTeamItems(state_.TeamLocation);
  // Each list holds every item, with the team number as the item's data.
  for (QComboBox* list : Combo1)
    for (const TeamListItem& item : items) list->addItem(ToQString(item.Text), item.Team);
  TeamListIndex = MakeTeamListIndex(items);
  ShowLoadedWeek();
  SetHourglass(false);
}

void frmSchedule::CreateControls() {
  const FormBuilder form(this);
  const Look list{.Points = 8.25, .Bold = true};
  for (int s = 0; s < kSlots; ++s) {
    // Slot s uses Combo1[2s] for away and Combo1[2s+1] for home: slot 3 uses 6 and 7.
    Combo1[2 * s] =
        form.Combo(IndexedName("Combo1", 2 * s), {kAwayLeft, RowTop(s), kComboWidth, 315}, list);
    Combo1[2 * s + 1] = form.Combo(IndexedName("Combo1", 2 * s + 1),
                                   {kHomeLeft, RowTop(s), kComboWidth, 315}, list);
  }
  const Look edge{.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter};
  // The edge captions run from the first row's top to the Monday row's bottom.
  const int edgeHeight = kMondayRowTop + 315 - kRowTop;
  lblAwayTeam =
      form.Label("lblAwayTeam", DownTheEdge("AWAY TEAM"), {90, kRowTop, 270, edgeHeight}, edge);
  lblHomeTeam = form.Label("lblHomeTeam", DownTheEdge("HOME TEAM"),
                           {kHomeLeft + kComboWidth + 60, kRowTop, 270, edgeHeight}, edge);
  lblMonday = form.Label("lblMonday", "Monday Nite Game",
                         {kAwayLeft, kMondayLabelTop, kHomeLeft + kComboWidth - kAwayLeft, 270},
                         {.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter});

  const int bottom = kMondayRowTop + 525;
  Label2 = CreateWeekControls(form, "Label2", "WEEK", kAwayLeft, bottom - 15);
  CmdOK = form.Button("CmdOK", "&OK", {kHomeLeft - 300, bottom, 1095, 420});
  CmdCancel =
      form.Button("CmdCancel", "&Cancel", {kHomeLeft + kComboWidth - 1095, bottom, 1095, 420});
  connect(CmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void frmSchedule::ShowWeek(int week) {
  const ScheduleWeek shown = model_.BuildWeek(week);
  for (int s = 0; s < kSlots; ++s) {
    const SlotTeams& teams = shown[static_cast<std::size_t>(s)];
    // TeamListIndex turns a team number into that team's position in the lists.
    Combo1[2 * s]->setCurrentIndex(TeamListIndex[static_cast<std::size_t>(teams.Away)]);
    Combo1[2 * s + 1]->setCurrentIndex(TeamListIndex[static_cast<std::size_t>(teams.Home)]);
  }
  // Each shown week starts with focus on the first away list.
  Combo1[0]->setFocus();
}

ScheduleWeek frmSchedule::Picked() const {
  ScheduleWeek picked{};
  for (int s = 0; s < kSlots; ++s)
    picked[static_cast<std::size_t>(s)] = {Combo1[2 * s]->currentData().toInt(),
                                           Combo1[2 * s + 1]->currentData().toInt()};
  return picked;
}

void frmSchedule::TakeWeek(int week) { model_.TakeWeek(week, Picked()); }

void frmSchedule::CheckWeek(int week) { model_.CheckWeek(week, Picked()); }

}  // namespace quarvell
