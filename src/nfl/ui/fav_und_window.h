#pragma once
// The favourite and underdog window: each team's record against the spread as the favourite
// or as the underdog, over all its games, its home games or its road games, over the season
// to date or the last three weeks, shown as one conference's three division lists; the week
// spinner moves CurrentWeek; a double-click opens a team's season results; Print sends all
// six divisions to a text file, the clipboard, the printer or the page "favund.htm".

#include <QDialog>
#include <array>

#include "nfl/fav_und.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

class FastLineList;
class SpinButton;

class frmFavUnd : public QDialog {
  Q_OBJECT

 public:
  frmFavUnd(const WindowContext& context, QWidget* parent = nullptr);

  std::array<QGroupBox*, 3> frTeam{};
  std::array<FastLineList*, 3> lstTeam{};
  QRadioButton* OpFav = nullptr;
  QRadioButton* OpUnd = nullptr;
  QRadioButton* OpOverall = nullptr;
  QRadioButton* OpHome = nullptr;
  QRadioButton* OpRoad = nullptr;
  QRadioButton* OpAFC = nullptr;
  QRadioButton* OpNFC = nullptr;
  QCheckBox* ckLast3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  std::array<QLabel*, 2> Image1{};  // 0 the AFC emblem, 1 the NFC emblem
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;

  // FavUndRows, FavUndLines and the lists of the last rebuild.
  const FavUndView& View() const { return view_; }
  int FavUndStart() const { return favUndStart_; }

 private:
  void CreateControls();
  void SetFavUndStart();
  void Rebuild();
  void ShowStandings();

  void ckLast3_Click();
  void SpinButton1_Spin(int delta);
  void lstTeam_DblClick(int list, int line);
  void cmdPrint_Click();

  FavUndRole ChosenRole() const;
  GameSite ChosenSite() const;

  const WindowContext context_;
  ProgramState& state_;
  FavUndView view_;
  int favUndStart_ = 0;
};

}  // namespace quarvell
