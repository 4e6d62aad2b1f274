#pragma once
// The schedule editor: for each game slot of a week an away and a home team chosen from
// lists of the team locations, the week stepped with the spin button (which moves
// CurrentWeek); OK copies the teams back with their conference and division codes and saves
// the current season.

#include <array>
#include <vector>

#include "editors/schedule_editor.h"
#include "editors/ui/season_editor_window.h"

class QComboBox;
class QPushButton;

namespace quarvell {

class frmSchedule : public SeasonEditorWindow {
  Q_OBJECT

 public:
  frmSchedule(ProgramState& state, QWidget* parent = nullptr);

  // Slot g (0..14) uses the away list 2g and the home list 2g + 1.
  std::array<QComboBox*, 2 * kSlots> Combo1{};
  QLabel* lblAwayTeam = nullptr;  // AWAY TEAM down the left edge
  QLabel* lblHomeTeam = nullptr;  // HOME TEAM down the right edge
  QLabel* lblMonday = nullptr;    // "Monday Nite Game" over the 15th pair
  QLabel* Label2 = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

  const ScheduleEditor& Editor() const { return model_; }

 protected:
  SeasonEditor& Model() override { return model_; }
  void ShowWeek(int week) override;
  void TakeWeek(int week) override;
  void CheckWeek(int week) override;

 private:
  void CreateControls();
  ScheduleWeek Picked() const;

  ScheduleEditor model_;
  std::array<int, kTeams + 1> TeamListIndex{};
};

}  // namespace quarvell
