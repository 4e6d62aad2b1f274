#pragma once
// The points for and against window: every team's points scored or allowed over a range of
// weeks, in all, home or road games, as totals or averages, in two lists (the top and bottom
// fifteen, or the NFC and the AFC), while the team emblems show in turn. A double-click opens
// the team's season results; Print sends the lists to "Points.txt", the clipboard, the
// printer or "points.htm".

#include <QDialog>
#include <array>

#include "nfl/points.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmPFPA : public QDialog {
  Q_OBJECT

 public:
  frmPFPA(const WindowContext& context, QWidget* parent = nullptr);

  QGroupBox* frTop15 = nullptr;
  FastLineList* lstTop15 = nullptr;
  QGroupBox* frBot15 = nullptr;
  FastLineList* lstBot15 = nullptr;
  QRadioButton* OpOverall = nullptr;
  QRadioButton* OpHome = nullptr;
  QRadioButton* OpRoad = nullptr;
  QCheckBox* ckSBC = nullptr;
  QCheckBox* ckTP = nullptr;
  QCheckBox* ckPA = nullptr;
  QLabel* Label3 = nullptr;  // "Start Week"
  QLabel* lblStart = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* Label1 = nullptr;  // "End Week"
  QLabel* lblEnd = nullptr;
  SpinButton* SpinButton2 = nullptr;
  std::array<QLabel*, 30> Image1{};  // the emblems, one shown at a time
  QTimer* Timer1 = nullptr;          // every 3000 ms: the next emblem
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;

  // The timer's tick: hides every emblem and shows the next, from 0 to 29 and round again.
  void Timer1_Timer();

  const PointsLists& Lists() const { return lists_; }

  // The unload (every way of closing): the timer stops.
  void done(int result) override;

 private:
  void CreateControls();
  PointsChoice Choice() const;
  void Rebuild(PointsLocation location);
  void RunSelectedLocation();
  void StartWeekSpin(int delta);
  void EndWeekSpin(int delta);
  void ShowTeam(const std::vector<PointsEntry>& entries, int row);
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  int startWeek_ = 1;
  int pictureIndex_ = 0;
  PointsLists lists_;
};

}  // namespace quarvell
