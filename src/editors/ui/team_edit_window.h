#pragma once
// The NFL team editor's edit box: one team's location, nickname and their abbreviations.

#include <QDialog>
#include <array>

#include "editors/team_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvell {

class frmEditCity : public QDialog {
  Q_OBJECT

 public:
  // Edits `team` of the editor's working copies; OK stores the boxes there.
  frmEditCity(TeamEditor& editor, int team, QWidget* parent = nullptr);

  std::array<QLineEdit*, 4> txtInput{};
  std::array<QLabel*, 4> lblInput{};  // "NFL City ", "NFL Name ", ...
  std::array<QLabel*, 4> lblLimit{};  // "13 Letters Max.", ...
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdOK = nullptr;

  // The list position of the team's line after OK, or -1.
  int StoredRow() const { return storedRow_; }

 private:
  void cmdOK_Click();

  TeamEditor& editor_;
  int team_;
  TeamEntries shown_;  // what the boxes showed when the box opened
  int storedRow_ = -1;
};

}  // namespace quarvell
