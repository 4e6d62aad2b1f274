#pragma once
// Help > About: the program's title, a lamp-panel marquee looping through its script of
// slogans and pauses, the grid button and OK.

#include <QDialog>
#include <array>

#include "shell/about_script.h"

class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class MarqoElectronicDisplay;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(ProgramState& state, QWidget* parent = nullptr);
  ~frmAbout() override;

  // The marquee's finished call: the script's next step.
  void MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp);

  QLabel* lblTitle = nullptr;
  QWidget* picDisplay = nullptr;
  std::array<QLabel*, 3> lblCredit{};
  QPushButton* cmdGrid = nullptr;
  QPushButton* cmdOK = nullptr;

  // The marquee object, null once released.
  MarqoElectronicDisplay* Marquee() const { return marquee_; }
  bool GridShown() const { return gridShown_; }
  int StepCounter() const { return script_.Value(); }
  // The background is the gradient of screens with more than 256 colours.
  bool Gradient() const { return gradient_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Every way of closing ends here: the marquee is released.
  void done(int result) override;

 private:
  void cmdGrid_Click();

  MarqoElectronicDisplay* marquee_ = nullptr;
  bool gridShown_ = true;
  AboutScriptCounter script_;
  bool gradient_ = false;
};

}  // namespace quarvell
