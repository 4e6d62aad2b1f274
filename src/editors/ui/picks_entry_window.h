#pragma once
// Picks entry: each player's picks, confidence points and Monday guess, week by week, on a
// working copy that OK saves into the pool file. Two layouts: with the confidence column
// and buttons in pools that rank by confidence points, narrower without them.

#include <QDialog>
#include <array>

#include "editors/confidence_gate.h"
#include "editors/picks_entry.h"
#include "editors/quick_picks.h"
#include "widgets/ui/window_openers.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
enum class ConfFill;
class FastLineCombo;
class SpinButton;

// Opens picks entry as every way in does (the menu, the player matrix, the Quick Tour):
// refused with the menu's box while the pool has no players or a past season is open.
void OpenPicksEntry(const WindowContext& context, QWidget* owner);

class frmPicks : public QDialog {
  Q_OBJECT

 public:
  frmPicks(ProgramState& state, QWidget* parent = nullptr);

  std::array<QFrame*, 15> Picture1{};
  std::array<QLineEdit*, 15> Text1{};
  std::array<QRadioButton*, 15> OpAway{};
  std::array<QRadioButton*, 15> OpHome{};
  std::array<QRadioButton*, 15> OpNone{};
  QLabel* lblMonNite = nullptr;
  QLabel* lblHeader = nullptr;
  std::array<QLabel*, 15> lblNotUsed{};
  QFrame* Line1 = nullptr;
  FastLineCombo* Combo1 = nullptr;
  QGroupBox* frConfidence = nullptr;
  QPushButton* CmdPts = nullptr;
  QPushButton* cmdCClear = nullptr;
  QPushButton* cmdCAscend = nullptr;
  QPushButton* cmdCDescend = nullptr;
  QGroupBox* frQuikPix = nullptr;
  QPushButton* cmdGms = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdHome = nullptr;
  QPushButton* cmdAway = nullptr;
  QPushButton* cmdFav = nullptr;
  QPushButton* cmdUnd = nullptr;
  QLabel* lblFavUnd = nullptr;
  QLabel* lblWeeks = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* lblTiebreaker = nullptr;
  QLineEdit* txtMP = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  const PicksEntry& Model() const { return entry_; }

 public slots:
  // Escape: as Cancel.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void UseNarrowLayout();
  // Shows the model's screen in the controls (no handler runs), all but the Monday box.
  void ShowScreen();
  // Shows a player's week, the Monday box with it.
  void ShowPlayerWeek(int player);
  void Combo1_Click(int row);
  void SpinButton1_Spin(int delta);
  void QuickPick_Click(QuickPick button);
  void ConfidenceFill_Click(ConfFill fill);
  void cmdCClear_Click();
  void cmdHelp_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void txtMP_Change();
  // A confidence box's key (true: the key is handled here) and its focus, reported to the
  // gate.
  bool Text1_KeyPress(int row, QKeyEvent* key);
  void Text1_FocusIn(int row, Qt::FocusReason reason);
  void Text1_FocusOut(int row, Qt::FocusReason reason);
  // Connects an action through the gate: it runs only when the check of the box being left
  // asked nothing.
  template <typename Sender, typename Signal, typename Action>
  void ConnectAction(Sender* sender, Signal signal, Action action);
  // The guard every action passes first (also Escape and the close box): false when the
  // check of the box being left asked a question.
  bool PassGate();
  // Does what the gate answered: false when the action that asked must not go on.
  bool Follow(GateAnswer answer);
  // The duplicate and range questions of a box of the shown screen; true when one was asked.
  bool AskAboutBox(int row);
  // Saves the working copy: false when the pool file could not be written.
  bool SavePicks();

  ProgramState& state_;
  PicksEntry entry_;
  ConfidenceGate gate_;
  std::array<QButtonGroup*, 15> rowGroups_{};
  bool saved_ = false;
};

}  // namespace quarvell
