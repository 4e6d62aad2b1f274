#pragma once
// frmPNFLResults: where a display's report goes (text file, printer, clipboard or web page)
// and, for the printer, how many copies or one per player. The copies go into the program
// state; the destination is the dialog's answer.

#include <QDialog>
#include <array>

#include "data/program_state.h"
#include "output/ui/output_dialog_look.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quarvell {

class CopiesControls;

class frmPNFLResults : public QDialog {
  Q_OBJECT

 public:
  explicit frmPNFLResults(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame3;
  std::array<QRadioButton*, 4> OpOutput;  // Text File, Printer, Clipboard, Web Page
  QCheckBox* CkNum;
  QLabel* lblNumCopies;
  QScrollBar* hsbNumCopies;
  QLabel* lblNum;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

  void reject() override;  // Escape works as Cancel

  OutputDestination Destination() const { return destination_; }

 private:
  void OpOutput_Click(int index);
  void cmdOK_Click();
  void cmdCancel_Click();
  int CountShown() const;

  ProgramState& state_;
  CopiesControls* copies_;
  OutputDestination destination_ = OutputDestination::None;
};

}  // namespace quarvell
