#pragma once
// This week's matchups: the games of one week as choices "Away at Home"; the week spinner
// moves CurrentWeek; View Matchup opens the matchup window on the chosen game, and this window
// stays out of sight until the matchup window closes.

#include <QDialog>
#include <QPointer>
#include <array>

#include "data/game_record.h"
#include "nfl/ui/matchup_window.h"
#include "widgets/ui/window_openers.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmThisWeek : public QDialog {
  Q_OBJECT

 public:
  frmThisWeek(const WindowContext& context, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // "This  Weeks  Matchups"
  std::array<QRadioButton*, kSlots> OpGame{};
  QLabel* lblMonday = nullptr;  // "Mondays Game"
  QLabel* Label1 = nullptr;     // "Week"
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdCancel = nullptr;  // "Exit"
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdView = nullptr;

  // Runs the window modally in an event loop of its own: the matchup window hides it, and
  // hiding a dialog would end the loop of QDialog::exec.
  int exec() override;

  // The matchup window while it is open.
  frmMatchup* Matchup() const { return matchup_; }
  bool GameChosen() const { return gameChosen_; }

 private:
  void CreateControls();
  void ListWeek();
  void ClearChoice();
  void SpinButton1_Spin(int delta);
  void OpGame_Click(int slot);
  void cmdView_Click();

  const WindowContext context_;
  ProgramState& state_;
  int shownWeek_ = 0;  // the week index whose games the options show
  bool gameChosen_ = false;
  QButtonGroup* games_ = nullptr;
  QPointer<frmMatchup> matchup_;
};

}  // namespace quarvell
