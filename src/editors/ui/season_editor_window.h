#pragma once
// What the schedule, point spreads and scores windows share: the week step, OK with its copy
// back and save, and the close (Cancel, Escape, the close box) with the editor's question.
// Each window gives its own ShowWeek, TakeWeek and CheckWeek over its model. The spreads and
// scores windows also share their rows of two team names and two boxes.

#include <QDialog>
#include <array>

#include "data/game_record.h"
#include "editors/season_editor.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace quarvell {

struct ByteBoxRule;
struct ProgramState;
class FormBuilder;
class SpinButton;

class SeasonEditorWindow : public QDialog {
  Q_OBJECT

 public:
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;

 protected:
  SeasonEditorWindow(ProgramState& state, CloseQuestion question, QWidget* parent);

  virtual SeasonEditor& Model() = 0;
  // Fills the week's controls from the working copy.
  virtual void ShowWeek(int week) = 0;
  // Stores the week's controls into the working copy (raising the changed flag).
  virtual void TakeWeek(int week) = 0;
  // Compares the week's controls with the working copy without storing.
  virtual void CheckWeek(int week) = 0;
  // Runs after each close request was handled, whether the window closes or stays;
  // `saveFailed` when the question's Yes ran OK and its save failed.
  virtual void CloseHandled(bool saveFailed) { (void)saveFailed; }

  // The week's caption, lblWeek and SpinButton1 in a row from (left, top), the spin button
  // connected to the week steps. Returns the caption.
  QLabel* CreateWeekControls(const FormBuilder& form, const QString& captionName,
                             const QString& caption, int left, int top);
  // The end of the load: the week label in plain digits and the week shown.
  void ShowLoadedWeek();
  // The handlers of OK and Cancel.
  void OK_Click();
  void Cancel_Click() { reject(); }

  // Cancel, Escape and the close box: the close with its question.
  void reject() override;

  ProgramState& state_;

 private:
  void SpinButton1_Spin(int delta);
  // Takes the shown week in, copies back and saves; a failed save is reported and changes
  // nothing.
  bool SaveWork();
  // Whether the window may close after the question, if one is asked.
  bool QueryClose();

  CloseQuestion question_;
};

// A season editor whose rows are the games of the week: the away team's name and box, a rule,
// the home team's box and name. A slot that is not a game has its row hidden.
class GameRowsWindow : public SeasonEditorWindow {
  Q_OBJECT

 public:
  std::array<QLabel*, kSlots> lblAway{};
  std::array<QLineEdit*, kSlots> txtAway{};
  std::array<QLineEdit*, kSlots> txtHome{};
  std::array<QLabel*, kSlots> lblHome{};
  QFrame* Line1 = nullptr;  // the rule between the two columns

 protected:
  using SeasonEditorWindow::SeasonEditorWindow;

  // The rows from `topTwips` down, their boxes under `rule`.
  void CreateRows(const FormBuilder& form, int topTwips, const ByteBoxRule& rule);
  // Shows the rows of a week; the first away box gets the focus when its row is shown.
  void ShowRows(const EditorWeek& rows);
  // The texts of the boxes as they stand, and which the user edited since the week was shown
  // (each box's isModified(), cleared as the week fills it).
  WeekBoxes Boxes() const;
};

}  // namespace quarvell
