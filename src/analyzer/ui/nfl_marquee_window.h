#pragma once
// frmNFLDisp, "This Week In The NFL": the games of one week on a lamp panel, one at a time
// with a pause after each, the favourite and its points on request, and a week spinner that
// moves the program's current week.

#include <QDialog>

#include "analyzer/nfl_marquee.h"

class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class MarqoElectronicDisplay;
class SpinButton;

class frmNFLDisp : public QDialog {
  Q_OBJECT

 public:
  explicit frmNFLDisp(ProgramState& state, QWidget* parent = nullptr);
  ~frmNFLDisp() override;

  // The board's finished call: the next step of the cycle.
  void MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp);

  QLabel* lblTitle = nullptr;
  QWidget* picDisplay = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblFav = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblSpread = nullptr;
  QLabel* Label48 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdGrid = nullptr;
  QPushButton* cmdShow = nullptr;
  QPushButton* cmdOK = nullptr;

  // The lamp panel, null once released.
  MarqoElectronicDisplay* Board() const { return board_; }
  const NflMarquee& Marquee() const { return marquee_; }
  bool GridShown() const { return gridShown_; }
  // The background is the gradient of screens with more than 256 colours.
  bool Gradient() const { return gradient_; }

 protected:
  // Every way of closing ends here: the board is stopped and released.
  void done(int result) override;

 private:
  void CreateControls();
  void cmdGrid_Click();
  void cmdShow_Click();
  void SpinButton1_Spin(int delta);

  ProgramState& state_;
  NflMarquee marquee_;
  MarqoElectronicDisplay* board_ = nullptr;
  bool gridShown_ = true;
  bool gradient_ = false;
};

}  // namespace quarvell
