#pragma once
// The player matrix window: every player's picks of one week in a fixed-width grid under the
// week's games, with his confidence points on request. A double-click on a player's picks
// row opens picks entry on him.

#include <QDialog>

#include "standings/player_matrix.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmPMatrix : public QDialog {
  Q_OBJECT

 public:
  frmPMatrix(const WindowContext& context, QWidget* parent = nullptr);

  QLabel* lblAway = nullptr;
  QLabel* lblPts = nullptr;
  QLabel* lblHome = nullptr;
  FastLineList* lstPlayer = nullptr;
  QCheckBox* ckConPts = nullptr;
  QCheckBox* ckShowAll = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHint = nullptr;
  QLabel* lblActive = nullptr;
  QLabel* lblActiveNum = nullptr;
  QLabel* lblPool = nullptr;
  QLabel* lblPoolNum = nullptr;
  QLabel* Label48 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdOK = nullptr;

  const PlayerMatrix& Matrix() const { return matrix_; }

 private:
  void CreateControls();
  // Rebuilds the grid, its header labels and the count for the current week.
  void ShowMatrix();

  void lstPlayer_DblClick();
  void SpinButton1_Spin(int delta);
  void cmdHint_Click();
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  PlayerMatrix matrix_;
};

}  // namespace quarvell
