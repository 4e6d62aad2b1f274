#pragma once
// The start-up window: loads the data files, opens with a growing rectangle and, four
// seconds later, has the main window opened.

#include <QWidget>
#include <filesystem>

class QLabel;
class QTimer;

namespace quarvell {

struct ProgramState;

class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);

  // The load: hourglass, the pool file and the current season, the settings file's path;
  // then the window opens centred behind its opening effect, and its timer starts. Files
  // that could not be read are told once the main window shows (OpenMainWindow).
  void Load(ProgramState& state, const std::filesystem::path& programFolder, int timerMs = 4000);

  QTimer* Timer1 = nullptr;

 signals:
  // The timer has run out: the main window is to be shown.
  void timer1Fired();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ExplodeForm(bool fromCenter);
  void ExplodeStep();

  QTimer* explodeTimer_ = nullptr;
  int explodeStep_ = 0;
  bool fromCenter_ = true;
  QList<QWidget*> content_;
};

}  // namespace quarvell
