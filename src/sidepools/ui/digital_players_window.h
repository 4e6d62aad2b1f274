#pragma once
// frmDPlayer, the digital pool players editor: the players of "Digital.dat" in a list sorted
// by name, each with the team he holds. Only OK (or Yes when closing) rewrites the file.

#include <QDialog>
#include <array>

#include "sidepools/digital_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvell {

struct ProgramState;
class FastLineList;

class frmDPlayer : public QDialog {
  Q_OBJECT

 public:
  explicit frmDPlayer(ProgramState& state, QWidget* parent = nullptr);

  FastLineList* lstPlayer = nullptr;
  std::array<QLabel*, 3> Label1{};  // "Players In Digital Pool", "Assign Team...", "Add/Edit..."
  QLabel* lblNum = nullptr;
  QLineEdit* TxtAddPl = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdEdit = nullptr;
  QPushButton* cmdUpdate = nullptr;
  QPushButton* cmdCancelUD = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;

  const DigitalEditor& Editor() const { return editor_; }
  const char* EditMode() const { return EditModeText(mode_); }

  // Escape, Cancel and the close command: close, asking first when the players were changed.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateControls();
  void ShowRows(int selected);
  int ChosenTeam() const;
  void RefillFromSelected();
  void ClearSelection();
  bool Save();
  // Whether the window may close: asks when the players were changed, saving on Yes.

  void lstPlayer_Click();
  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdUpdate_Click();
  void cmdRemove_Click();
  void cmdCancelUD_Click();
  void cmdOK_Click();

  ProgramState& state_;
  DigitalEditor editor_;
  DigitalEditMode mode_ = DigitalEditMode::Null;
  int loadedSerial_ = 0;    // the entry last loaded into the name box in Edit mode
  std::string loadedName_;  // what the name box showed of that entry's name
  bool gradient_ = false;
};

}  // namespace quarvell
