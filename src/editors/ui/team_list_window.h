#pragma once
// The NFL team editor's list: the 30 teams with their four names, edited one at a time in the
// edit box; OK writes what changed to the settings file, Reset deletes the team sections so
// that the built-in names come back. The list hides itself while its edit box is open, so it
// runs in a loop of its own (RegisterHidingDialog).

#include <QDialog>

#include "editors/team_editor.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quarvell {

struct ProgramState;

class frmNFLCity : public QDialog {
  Q_OBJECT

 public:
  frmNFLCity(ProgramState& state, QWidget* parent = nullptr);

  QListWidget* lstTeam = nullptr;
  QLabel* lblCity = nullptr;
  QLabel* lblCityAbr = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblNameAbr = nullptr;
  QPushButton* CmdEdit = nullptr;
  QPushButton* CmdReset = nullptr;
  QPushButton* cmdHint = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* CmdOK = nullptr;

  const TeamEditor& Editor() const { return model_; }

 protected:
  // Cancel and Escape: the save question when something changed.
  void reject() override;
  // The close box closes without the question: the one way out of an editor that never asks.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void FillList();
  void OpenEditBox(bool hourglass);
  void CmdOK_Click();
  void CmdReset_Click();
  void cmdHint_Click();
  // OK's write; false (after its box) when it failed.
  bool SaveEdits();

  ProgramState& state_;
  TeamEditor model_;
};

}  // namespace quarvell
