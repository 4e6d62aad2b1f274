#pragma once
// The player editor's add box: one name after another, each added to the list window's
// rows as typed. Outside the Quick Tour it hides the list window while it is open.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvell {

class frmPlayer;

class frmAddPlayer : public QDialog {
  Q_OBJECT

 public:
  // `hidesList`: the list window is hidden while the box is open and shown again when it
  // closes.
  frmAddPlayer(frmPlayer& list, bool hidesList, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* TxtAddPl = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 public slots:
  // Escape: as Exit.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdOK_Click();

  frmPlayer& list_;
  bool hidesList_;
};

}  // namespace quarvell
