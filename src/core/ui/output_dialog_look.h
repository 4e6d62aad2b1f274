#pragma once
// Looks and controls shared by the output-destination dialogs: the bordered panel without a
// title bar, the "Send Output To:" options, the copies controls and the OK/Cancel row.

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quarvell {

// A dialog without title bar, close box or task-bar button, drawn with a raised border.
void MakeBorderlessDialog(QDialog& dialog);
// White, bordered, right-aligned, bold 9.75 pt.
void StyleCountLabel(QLabel& label);
// Keeps the widget's place in its layout while it is hidden.
void KeepPlaceWhenHidden(QWidget& widget);

// The frame "Send Output To:" (SSFrame3) holding one option per caption in a row, named
// OpOutput(0), OpOutput(1), ... and grouped in `group` under their indexes.
struct OutputOptions {
  QGroupBox* SSFrame3;
  std::vector<QRadioButton*> OpOutput;
  QButtonGroup* group;
};
OutputOptions MakeOutputOptions(QWidget& dialog, const QStringList& captions);

// One Per Player (CkNum), the count (lblNumCopies, showing `count`), the scroll bar
// (hsbNumCopies, 0..200, large step 5) and its caption (lblNum), laid out in `layout`.
struct CopiesControls {
  QCheckBox* CkNum;
  QLabel* lblNumCopies;
  QScrollBar* hsbNumCopies;
  QLabel* lblNum;
  QGridLayout* layout;
};
CopiesControls MakeCopiesControls(QWidget& dialog, const QString& count, const QString& caption);

// One Per Player checked hides the count, the scroll bar and its caption, the count emptied;
// unchecked shows them again with the bar at 0 and the count "0".
void ShowCountControls(QLabel& lblNumCopies, QScrollBar& hsbNumCopies, QLabel& lblNum, bool shown);

// "&Cancel" (cmdCancel) and "&OK" (cmdOK) at the right of a row.
struct DialogButtons {
  QPushButton* cmdCancel;
  QPushButton* cmdOK;
  QHBoxLayout* layout;
};
DialogButtons MakeDialogButtons(QWidget& dialog);

}  // namespace quarvell
