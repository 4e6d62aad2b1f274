#pragma once
// The pool marquee window: the week's players told one by one on a lamp panel, best first,
// with the ranking's keys, the rank of the message last started, the players who played and
// the week with its spinner; the grid button and OK.

#include <QDialog>
#include <array>

#include "poolstats/pool_marquee.h"

class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class MarqoElectronicDisplay;
class SpinButton;

class frmPTape : public QDialog {
  Q_OBJECT

 public:
  frmPTape(ProgramState& state, QWidget* parent = nullptr);
  ~frmPTape() override;

  // The board's finished call: the next message or the pause after it.
  void MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp);

  std::array<QLabel*, 1> lblTitle{};
  QWidget* picDisplay = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblSort = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lblTB = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblRank = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblPlayed = nullptr;
  QLabel* Label48 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdGrid = nullptr;
  QPushButton* cmdOK = nullptr;

  // The board, null once released.
  MarqoElectronicDisplay* Board() const { return board_; }
  const PoolMarquee& Model() const { return model_; }
  bool GridShown() const { return gridShown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Every way of closing ends here: the board is stopped and released.
  void done(int result) override;

 private:
  void CreateControls();
  void SpinButton1_Spin(int delta);
  void cmdGrid_Click();

  ProgramState& state_;
  PoolMarquee model_;
  MarqoElectronicDisplay* board_ = nullptr;
  bool gridShown_ = true;
};

}  // namespace quarvell
