#pragma once
// Looks and controls shared by the output-destination dialogs: the bordered panel without a
// title bar, the "Send Output To:" options and the OK/Cancel row (the copies controls are
// CopiesControls).

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;

namespace quarvell {

// A dialog without title bar, close box or task-bar button, drawn with a raised border.
void MakeBorderlessDialog(QDialog& dialog);
// White, bordered, right-aligned, bold 9.75 pt.
void StyleCountLabel(QLabel& label);
// Keeps the widget's place in its layout while it is hidden.
void KeepPlaceWhenHidden(QWidget& widget);

// Where the dialog's OK sends the report; None after Cancel or an OK with no option chosen.
enum class OutputDestination { None, TextFile, Printer, Clipboard, WebPage };

// The frame "Send Output To:" (SSFrame3) holding one option per caption in a row, named
// OpOutput(0), OpOutput(1), ... and grouped in `group` under their indexes.
struct OutputOptions {
  QGroupBox* SSFrame3;
  std::vector<QRadioButton*> OpOutput;
  QButtonGroup* Group;
};
OutputOptions MakeOutputOptions(QWidget& dialog, const QStringList& captions);

// "&Cancel" (cmdCancel) and "&OK" (cmdOK) at the right of a row.
struct DialogButtons {
  QPushButton* cmdCancel;
  QPushButton* cmdOK;
  QHBoxLayout* Layout;
};
DialogButtons MakeDialogButtons(QWidget& dialog);

}  // namespace quarvell
