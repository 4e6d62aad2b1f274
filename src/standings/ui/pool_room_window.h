#pragma once
// The pool room: four panels, each filled by its own GET button (the weekly best and worst,
// the five hottest over a range of weeks, the best Monday-night record and the best
// Monday-night tiebreaker average), a week spinner that moves the current week, and a Print
// button that reports what the panels show.

#include <QDialog>
#include <array>

#include "standings/pool_room.h"
#include "standings/pool_room_report.h"
#include "widgets/ui/fast_line_combo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class FastLineList;
class SpinButton;

class frmPoolRoom : public QDialog {
  Q_OBJECT

 public:
  frmPoolRoom(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame5 = nullptr;
  QLabel* lblStat = nullptr;
  FastLineList* lstFirstLast = nullptr;
  QPushButton* cmdFirstLast = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QGroupBox* SSFrame3 = nullptr;
  QComboBox* cboHottest = nullptr;
  QPushButton* cmdHottest = nullptr;
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 2> Label2{};
  QLabel* lblStartWeek = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QLabel* lblEndWeek = nullptr;
  SpinButton* SpinButton3 = nullptr;
  QLabel* Image1 = nullptr;
  QGroupBox* SSFrame4 = nullptr;
  FastLineCombo* cboBestMN = nullptr;  // every member: lines made as they come in sight
  QPushButton* cmdBestMN = nullptr;
  QGroupBox* SSFrame2 = nullptr;
  FastLineCombo* cboBestTB = nullptr;
  QPushButton* cmdBestTB = nullptr;
  std::array<QLabel*, 2> Image2{};
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label48 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdOK = nullptr;

  // The report's texts, as the window shows them now.
  PoolRoomTexts ShownTexts() const;

 private:
  void CreateControls();
  void CreatePanels();
  RoomSettings Settings() const;
  // Lists the lines in the drop-down list, all at once, with the first chosen.
  static void FillDropDown(QComboBox* box, const std::vector<std::string>& lines);
  // Keeps the lines in `kept` and lists them in the drop-down list with the first chosen.
  static void ShowLines(FastLineCombo* box, RoomRangeLines& kept, RoomRangeLines lines);

  void cmdFirstLast_Click();
  void cmdHottest_Click();
  void cmdBestMN_Click();
  void cmdBestTB_Click();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  int startWeek_ = 1;  // the weeks of the two range labels
  int endWeek_ = 1;
  std::vector<std::string> firstLast_;  // panel 1's lines, which its list shows
  RoomRangeLines bestMN_;               // panels 3 and 4's lines, which their lists show
  RoomRangeLines bestTB_;
};

}  // namespace quarvell
