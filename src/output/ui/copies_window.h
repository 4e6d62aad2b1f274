#pragma once
// frmCopies: how many copies the sports box prints (a count or one per player). It writes
// the sports box window's Copies and GoToPrinter.

#include <QDialog>
#include <cstdint>

#include "data/program_state.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace quarvell {

class CopiesControls;

// The sports box window's two values that the dialog writes.
struct CopiesRequest {
  std::int16_t Copies = 0;   // copies to print
  bool GoToPrinter = false;  // print requested
};

class frmCopies : public QDialog {
  Q_OBJECT

 public:
  frmCopies(const ProgramState& state, CopiesRequest& request, QWidget* parent = nullptr);

  QCheckBox* CkNum;
  QLabel* lblNumCopies;
  QScrollBar* hsbNumCopies;
  QLabel* lblNum;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

  void reject() override;  // Escape works as Cancel

 private:
  void cmdOK_Click();
  void cmdCancel_Click();
  int CountShown() const;

  const ProgramState& state_;
  CopiesRequest& request_;
  CopiesControls* copies_;
};

}  // namespace quarvell
