#pragma once
// The dialog of the five pick-sheet windows: whether each sheet carries a player's name, how
// the games are grouped, where the sheet goes, which team names it prints, how many copies,
// the week and the comment. Its OK checks the choices, tallies the team records, saves the
// pick-sheet settings, prepares the sheet and runs the window's output; a successful output
// closes the window. Cancel, Escape and every other way of closing save nothing (a week already
// stepped stays in CurrentWeek). A window is a thin class that says how its sheet is written and
// printed:
//
//   class frmThing : public PickSheetDialog {
//    public:
//     frmThing(ProgramState& state, QWidget* parent = nullptr)
//         : PickSheetDialog(PickSheetKind::Thing, state, parent) {}
//    protected:
//     std::string SheetText() const override;           // its text file and clipboard text
//     std::string TextFileTitle() const override;
//     PrintCopyFunction PagePrinter() const override;   // one printed page
//   };
//
// What differs between the windows otherwise is in DesignOf (behaviour) and LayoutOf (places).

#include <QDialog>
#include <array>
#include <string>

#include "data/program_state.h"
#include "output/report_printing.h"
#include "sheets/pick_sheet.h"
#include "sheets/pick_sheet_design.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quarvell {

class CommentBox;
class CopiesControls;
class SpinButton;

class PickSheetDialog : public QDialog {
  Q_OBJECT

 public:
  PickSheetDialog(PickSheetKind kind, ProgramState& state, QWidget* parent);

  // The controls, named as the window names them. A window without the destination frame
  // has no SSFrame3 and OpOutput; one without the team-name frame no SSFrame4, OpCName and
  // OpTName; lblBanner only where the window has a banner.
  std::array<QGroupBox*, 2> SSFrame1{};  // (0) the outer frame, (1) the name frame
  QGroupBox* SSFrame2 = nullptr;
  QGroupBox* SSFrame3 = nullptr;
  QGroupBox* SSFrame4 = nullptr;
  QGroupBox* SSFrame5 = nullptr;
  std::array<QRadioButton*, 2> OpName{};    // "YES", "NO"
  std::array<QRadioButton*, 2> OpGroup{};   // "Fav/Und", "Home/Away"
  std::array<QRadioButton*, 3> OpOutput{};  // "Text File", "Printer", "Clipboard"
  QRadioButton* OpCName = nullptr;
  QRadioButton* OpTName = nullptr;
  CommentBox* txtComment = nullptr;
  QCheckBox* CkNum = nullptr;
  QLabel* lblNumCopies = nullptr;
  QScrollBar* hsbNumCopies = nullptr;
  QLabel* lblNum = nullptr;
  QLineEdit* txtWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblBanner = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  // What the last OK prepared.
  const PickSheet& Sheet() const { return sheet_; }

 protected:
  // The window's own step of OK, right after the team records (the top-ten leaders, the
  // no-excuse standings).
  virtual void ExtraOkStep() {}
  // After each spin step that moved the week.
  virtual void WeekStepped() {}
  // The sheet as text, for its text file and the clipboard, and the text file's box title.
  virtual std::string SheetText() const { return {}; }
  virtual std::string TextFileTitle() const { return {}; }
  // Printing: the pages the copies take, the printer's setting before the page is read, and
  // how one page is printed.
  virtual int PagesToPrint() const { return sheet_.Copies; }
  virtual void PreparePrinter(Printer&) const {}
  virtual PrintCopyFunction PagePrinter() const = 0;

  // The outputs; each returns whether it finished (then the window closes).
  virtual bool OutputFile();
  virtual bool OutputClipboard();
  virtual bool OutputPrinter();

  const PickSheetDesign& design_;
  ProgramState& state_;
  PickSheet sheet_;

 private:
  void CreateControls();
  void Load();
  PickSheetChoices Choices() const;
  void OpName_Click(int index);
  void OpOutput_Click(int index);
  void txtWeek_Change();
  void SpinButton1_Spin(int delta);
  void cmdOK_Click();
  // Sets an option or the check box from code: its click runs when its state changes.
  void ChooseName(int index);
  void ChooseOutput(int index);
  void SetOnePerPlayer(bool checked);

  CopiesControls* copies_ = nullptr;
};

}  // namespace quarvell
