#pragma once
// What the player editor's add box and rename box share: a label over one name box (at most
// the 18 characters of a stored name), an OK
// button enabled while the box holds text (Enter with a name presses it) and a button that
// closes; the list window is hidden while the box is open and shown again when it closes,
// where the box hides it.

#include <QColor>
#include <QDialog>
#include <QString>
#include <string_view>

#include "widgets/ui/window_background.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvell {

class frmPlayer;

// How one of the boxes looks.
struct PlayerNameBoxLook {
  std::string_view WindowName;  // the window's name (widgets/window_names.h)
  QString Caption;
  QColor BackColor;  // at 256 colours or fewer
  Rgb GradientTo;    // the gradient from black above 256 colours
  QString Label;
  const char* BoxName;  // the name box's object name
  QString OkCaption;
  QString CloseCaption;
};

class PlayerNameBox : public QDialog {
  Q_OBJECT

 public:
  QLabel* Label1 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 public slots:
  // Escape: as the close button.
  void reject() override;

 protected:
  PlayerNameBox(frmPlayer& list, bool hidesList, const PlayerNameBoxLook& look, QWidget* parent);

  // What OK does with the name in the box.
  virtual void Accept() = 0;
  // Centres the box and hides the list window where the box hides it: the end of the load.
  void FinishLoad();
  void closeEvent(QCloseEvent* event) override;

  frmPlayer& list_;
  QLineEdit* nameBox_ = nullptr;

 private:
  bool hidesList_;
};

}  // namespace quarvell
