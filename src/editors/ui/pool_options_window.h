#pragma once
// The pool options dialog: the pool's rules (spreads, ranking, confidence points,
// tiebreakers) and the web page options, written to the settings file on OK when changed;
// and the pool home page's two buttons.

#include <QDialog>
#include <array>

#include "editors/pool_options.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;

class frmOptions : public QDialog {
  Q_OBJECT

 public:
  frmOptions(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* frOptions = nullptr;  // "Quarvell Options"
  QGroupBox* frSpreads = nullptr;
  QCheckBox* ckPS = nullptr;
  QRadioButton* OpFav = nullptr;
  QRadioButton* OpUnd = nullptr;
  QGroupBox* frConfidence = nullptr;
  std::array<QRadioButton*, 2> OpCPts{};
  QGroupBox* frSort = nullptr;
  std::array<QRadioButton*, 3> OpSort{};
  QGroupBox* frMonday = nullptr;
  std::array<QRadioButton*, 2> OpTb{};
  QGroupBox* frTiebreak = nullptr;
  QLabel* lblFirst = nullptr;
  std::array<QRadioButton*, 4> OpTBMethod{};
  QLabel* lblSecond = nullptr;
  QCheckBox* ckMondayAlso = nullptr;
  QGroupBox* frWeb = nullptr;
  QLabel* lblTitle = nullptr;
  QLineEdit* txtTitle = nullptr;
  std::array<QRadioButton*, 2> OpWBack{};
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdCreate = nullptr;
  QPushButton* cmdView = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

 public slots:
  // Cancel, Escape and the close box: the save question when something changed.
  void reject() override;

 private:
  void CreateControls();
  // Shows the model's state in the controls (no handler runs).
  void ShowControls();
  QButtonGroup* Group(std::initializer_list<QRadioButton*> options);
  // OK's work: false when it refused or the write failed, and the dialog stays open.
  bool SaveOptions();
  void cmdOK_Click();

  ProgramState& state_;
  PoolOptions options_;
  QButtonGroup* psGroup_ = nullptr;
  QButtonGroup* cptsGroup_ = nullptr;
  QButtonGroup* sortGroup_ = nullptr;
  QButtonGroup* tbGroup_ = nullptr;
  QButtonGroup* methodGroup_ = nullptr;
  QButtonGroup* backGroup_ = nullptr;
};

}  // namespace quarvell
