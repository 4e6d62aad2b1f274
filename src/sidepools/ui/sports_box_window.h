#pragma once
// frmOffBar, the sports box: one week's 10 x 10 boxes with their owners' identifiers, the
// digits along the top (home) and down the left (away), the game that decides the week and
// its winner, and the sports box's own player list. Players are dragged from the list onto
// the boxes (or onto the waste bin to remove them), or dealt by the five fills; OK saves the
// boxes, digits and game numbers of every week.

#include <QDialog>
#include <array>
#include <set>

#include "sidepools/sports_box.h"
#include "sidepools/sports_box_fills.h"
#include "widgets/ui/window_openers.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class FastLineList;
class SpinButton;

class frmOffBar : public QDialog {
  Q_OBJECT

 public:
  frmOffBar(const WindowContext& context, QWidget* parent = nullptr);

  QGroupBox* SSFrame1 = nullptr;
  std::array<QLabel*, kBoxes> lblBox{};
  std::array<QLabel*, 10> lblTop{};
  std::array<QLabel*, 10> lblLeft{};
  std::array<QLabel*, 8> lblHome{};
  std::array<QLabel*, 8> lblAway{};
  QLabel* lblGame1 = nullptr;  // "lblGame(1)"
  QLabel* lblGameNo = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QRadioButton* opOPB = nullptr;
  QRadioButton* opOPBox = nullptr;
  QRadioButton* opGrid = nullptr;
  QRadioButton* opDigits = nullptr;
  QRadioButton* OpEqual = nullptr;
  QRadioButton* OpREqual = nullptr;
  FastLineList* lstPlayer = nullptr;
  QPushButton* cmdSave = nullptr;
  QGroupBox* SSFrame2 = nullptr;
  QLabel* lblWinner = nullptr;
  QLabel* lblAwayTeam = nullptr;
  QLabel* lblAwaySc = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblHomeTeam = nullptr;
  QLabel* lblHomeSc = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Picture1 = nullptr;
  QPushButton* cmdImport = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdReset = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;
  QLabel* Label4 = nullptr;  // the strip dragged from the list

  const SportsBox& Model() const { return box_; }
  // Whether the drag shows the no-drop pointer now.
  bool NoDropPointer() const { return noDrop_; }
  bool Dragging() const { return dragging_; }

  void reject() override;  // Cancel, Escape and the close box: the closing question

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void LoadBox();
  void ShowBox();
  void ShowList();
  void TurnOffOptions(bool digitsToo);
  void RunFill(QRadioButton* option, BoxFill fill);
  void RunDigitShuffle();
  void SpinButton1_Spin(int delta);
  void SpinButton2_Spin(int delta);
  void DigitLabel_DblClick(bool top, int index);
  void Box_DblClick(int box);
  void cmdImport_Click();
  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdClear_Click();
  void cmdReset_Click();
  void cmdOK_Click();
  void cmdPrint_Click();
  bool SaveBoxes();
  // Drag and drop from the list, carried out by the window from the mouse events.
  bool ListMouse(QEvent* event);
  void MoveDrag(const QPoint& globalPos);
  void Drop(const QPoint& globalPos);
  QWidget* ControlAt(const QPoint& globalPos) const;

  const WindowContext& context_;
  ProgramState& state_;
  SportsBox box_;
  QButtonGroup* options_ = nullptr;
  std::set<const QWidget*> noDropControls_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool noDrop_ = false;
  QPoint pressPos_;
  int dragItem_ = -1;
};

}  // namespace quarvell
