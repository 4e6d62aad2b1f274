#pragma once
// The team results window: one NFL team's season week by week, its home, road and spread
// records and its points for and against, the team chosen from a list in the shared name
// order; the lines sent to a text file, the clipboard, the printer or the team's web page.
// Other windows open it on a team through SelectedTeam (team number - 1); it puts
// SelectedTeam back to 0 when it closes.

#include <QDialog>

#include "nfl/team_results.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quarvell {

struct ProgramState;

class frmTResults : public QDialog {
  Q_OBJECT

 public:
  frmTResults(ProgramState& state, QWidget* parent = nullptr);

  QComboBox* Combo1 = nullptr;  // the 30 locations, item data the team number
  QCheckBox* ckPSResults = nullptr;
  QGroupBox* TFrame = nullptr;  // captioned with the list's column heading
  QListWidget* lstTResults = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label1 = nullptr;  // "At Home"
  QLabel* lblHome = nullptr;
  QLabel* Label2 = nullptr;  // "On Road"
  QLabel* lblAway = nullptr;
  QGroupBox* PSFrame = nullptr;
  QLabel* lblPS = nullptr;
  QLabel* Label3 = nullptr;  // "PF"
  QLabel* lblPointsFor = nullptr;
  QLabel* Label4 = nullptr;  // "PA"
  QLabel* lblPointsAgainst = nullptr;
  QLabel* Label5 = nullptr;  // "Avg. PF"
  QLabel* lblAvgPF = nullptr;
  QLabel* Label6 = nullptr;  // "Avg. PA"
  QLabel* lblAvgPA = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;

  const TeamResults& Results() const { return results_; }

  // The window's unload runs on every way of closing.
  void done(int result) override;

 private:
  void CreateControls();
  void ShowTeamResults(int team);
  void Combo1_Click(int index);
  void ckPSResults_Click();
  void cmdPrint_Click();
  int ChosenTeam() const;

  ProgramState& state_;
  TeamResults results_;
};

}  // namespace quarvell
