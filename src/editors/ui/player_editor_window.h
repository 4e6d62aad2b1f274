#pragma once
// The player editor's list window: the pool's players in name order, with Add, Delete and
// Edit; OK rebuilds the pool file in that order. It hides itself while its add box (outside
// the Quick Tour) or its rename box is open, so it runs in a loop of its own
// (WindowOpeners::RegisterHidingDialog).

#include <QDialog>

#include "editors/player_editor.h"
#include "widgets/ui/fast_line_list.h"

class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;

class frmPlayer : public QDialog {
  Q_OBJECT

 public:
  frmPlayer(ProgramState& state, QWidget* parent = nullptr);

  FastLineList* lstPlayer = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdEdit = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdOK = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblNum = nullptr;

  // The add box's Add: a row with the name as typed. False when the pool cannot take
  // another player (after the box that says so).
  bool AddPlayer(const std::string& name);
  // The rename box's OK: the selected row under its new name, selected again (`edited`: the
  // user edited the name box).
  void RenameSelected(const std::string& name, const std::string& startingName, bool edited);
  // The selected row's name without leading and trailing blanks ("" for none).
  std::string SelectedName() const;

 public slots:
  // Escape: as Cancel.
  void reject() override;

 private:
  // Lists the rows, `selected` chosen (-1 for none); Delete and Edit follow the choice.
  void ShowRows(int selected);
  void lstPlayer_Click();
  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdEdit_Click();
  // OK's rebuild: false when the pool file or, after it, its counter in the settings file
  // could not be written and a save again could write it (the window stays open).
  bool RebuildPool();

  ProgramState& state_;
  PlayerEditor editor_;
};

}  // namespace quarvell
