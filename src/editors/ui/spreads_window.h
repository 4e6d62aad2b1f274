#pragma once
// The point spreads editor: each game's spread typed beside the underdog or the favourite (the
// pool option PSEntrys), masked to whole and half points below 100, the week stepped with the
// spin button (which moves CurrentWeek); OK copies the spreads back and saves the current
// season. Whenever it handles a close, the current season's file is read again, so that what
// the displays settled in memory gives way to the file.

#include "editors/spreads_editor.h"
#include "editors/ui/season_editor_window.h"

class QPushButton;

namespace quarvell {

class frmSpreads : public GameRowsWindow {
  Q_OBJECT

 public:
  frmSpreads(ProgramState& state, QWidget* parent = nullptr);

  QLabel* lblFavUnd = nullptr;
  QLabel* Label200 = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  const SpreadsEditor& Editor() const { return model_; }

 protected:
  SeasonEditor& Model() override { return model_; }
  void ShowWeek(int week) override;
  void TakeWeek(int week) override;
  void CheckWeek(int week) override;
  void CloseHandled(bool saveFailed) override;

 private:
  SpreadsEditor model_;
};

}  // namespace quarvell
