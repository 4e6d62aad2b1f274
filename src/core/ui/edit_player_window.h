#pragma once
// The player editor's rename box: the selected player's name, changed and put back in the
// list window's rows. The list window is hidden while it is open.

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvell {

class frmPlayer;

class frmEditPlayer : public QDialog {
  Q_OBJECT

 public:
  frmEditPlayer(frmPlayer& list, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* TxtEditPl = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 public slots:
  // Escape: as Cancel.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdOK_Click();

  frmPlayer& list_;
  std::string startingName_;  // the selected name, trimmed, as the box opened
};

}  // namespace quarvell
