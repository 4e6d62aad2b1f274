#pragma once
// The scores editor: the final scores of a week's games in two-digit boxes, the week stepped
// with the spin button (which moves CurrentWeek); OK copies the scores and their winners back
// and saves the current season.

#include "editors/scores_editor.h"
#include "editors/ui/season_editor_window.h"

class QPushButton;

namespace quarvell {

class frmScores : public GameRowsWindow {
  Q_OBJECT

 public:
  frmScores(ProgramState& state, QWidget* parent = nullptr);

  QLabel* Label200 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  const ScoresEditor& Editor() const { return model_; }

 protected:
  SeasonEditor& Model() override { return model_; }
  void ShowWeek(int week) override;
  void TakeWeek(int week) override;
  void CheckWeek(int week) override;

 private:
  ScoresEditor model_;
};

}  // namespace quarvell
