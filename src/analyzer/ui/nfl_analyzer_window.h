#pragma once
// frmAnalyze, the NFL analyzer: every team's record in one handicapping category over a range
// of weeks, compared with a benchmark, with the hits between two changes and a marquee row of
// a view week's games.

#include <QDialog>
#include <array>
#include <vector>

#include "analyzer/analyzer_marquee.h"
#include "analyzer/nfl_analyzer.h"
#include "widgets/ui/fast_line_list.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class MarqoElectronicDisplay;
class SpinButton;

class frmAnalyze : public QDialog {
  Q_OBJECT

 public:
  explicit frmAnalyze(ProgramState& state, QWidget* parent = nullptr);

  // Every way of closing stops and releases the lamp panel.
  void done(int result) override;

  // The lamp panel in picDisplay (null once the window has closed).
  MarqoElectronicDisplay* Board() const { return board_; }

  QGroupBox* frNFL = nullptr;
  QGroupBox* frTeam = nullptr;
  FastLineList* lstTeam = nullptr;
  QLabel* NFLPic = nullptr;
  QLabel* lblCategories = nullptr;
  QLabel* lblBenchmarks = nullptr;
  std::array<QRadioButton*, 3> OpDC{};
  std::array<QRadioButton*, 3> OpHA{};
  std::array<QRadioButton*, 3> OpFu{};
  std::array<QRadioButton*, 3> OpBM{};
  QLabel* lblHits = nullptr;
  QComboBox* Combo1 = nullptr;
  QCheckBox* ckPSpread = nullptr;
  std::array<QLabel*, 2> lblChange{};
  std::array<QLineEdit*, 2> txtChange{};
  QLabel* lblStart = nullptr;
  QLabel* lblStWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* lblEnd = nullptr;
  QLabel* lblEndWeek = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QPushButton* cmdMarquee = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExpand = nullptr;
  QPushButton* cmdOK = nullptr;
  // The marquee row.
  QPushButton* cmdGrid = nullptr;
  QLabel* picDisplay = nullptr;
  QLabel* lblView = nullptr;
  QLabel* lblMWeek = nullptr;
  SpinButton* MSpin = nullptr;

  const NflAnalyzer& Analyzer() const { return analyzer_; }
  const AnalyzerMarquee& Marquee() const { return marquee_; }
  // How many times the picture was drawn.
  int PictureDraws() const { return pictureDraws_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void PlacePicture();
  void DrawPicture();
  void ShowLines();
  void ShowResults();

  void OpBM_Click(int index);
  void ckPSpread_Click();
  void OpDC_Click(int index);
  void OpHA_Click(int index);
  void OpFu_Click(int index);
  void SpinButton1_Spin(int delta);
  void SpinButton2_Spin(int delta);
  void MSpin_Spin(int delta);
  void cmdExpand_Click();
  void cmdMarquee_Click();
  void cmdGrid_Click();
  void cmdPrint_Click();
  // The range check of a change box that has lost the focus.
  void CheckChangeBox(int box);
  // Run first by each action: the range check of the change box that the action's click or
  // access key took the focus from, or of the box that still has the focus. Out of range: the
  // range box, the options and the spread check as they were before the click, the focus back
  // in the box, and false (the action does not run).
  bool CheckLeftChangeBox();
  // The options and the spread check as they are shown.
  std::vector<bool> ChoicesShown() const;

  ProgramState& state_;
  NflAnalyzer analyzer_;
  AnalyzerMarquee marquee_;
  MarqoElectronicDisplay* board_ = nullptr;
  int pictureDraws_ = 0;
  bool checkingChange_ = false;    // a range box is on its way or open: no other check starts
  int leftChange_ = -1;            // the change box left for an action that checks it first
  std::vector<bool> choicesLeft_;  // the choices shown when that box was left
};

}  // namespace quarvell
