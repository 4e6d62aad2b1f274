#pragma once
// Builds a window of fixed geometry: every control placed by its twips within its parent,
// named as the window names it, its font and face set in the same call.
//
//   FormBuilder form(this);
//   QGroupBox* frame = form.Frame("SSFrame1", "Display  Standings", {120, 4590, 2520, 1095});
//   FormBuilder inFrame = form.In(frame);
//   inFrame.Label("Label3", "Between Week", {90, 300, 1440, 300});
//   inFrame.Label("lblStart", "1", {1560, 270, 450, 300},
//                 {.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter});
//   form.PrintButton("cmdPrint", {7140, 4650, 510, 510});

#include <QColor>
#include <QString>
#include <string_view>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quarvell {

class FastLineList;
class SpinButton;

// A control's place within its parent, in twips.
struct TwipsRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;  // 0 with height 0: the control takes the size its content needs
  int Height = 0;
};

enum class Outline {
  Keep,  // the control's own
  None,
  Box,     // a thin plain line
  Sunken,  // a sunken panel
};

// How a control's text and face look. Members left at their defaults keep the control's own.
struct Look {
  const char* Family = nullptr;  // "Courier New", "Arial", "Times New Roman", ...
  double Points = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  Qt::Alignment Align = {};
  QColor Color{};       // the text colour
  QColor Background{};  // a filled background
  Outline Border = Outline::Keep;
  bool Transparent = false;  // drawn over its parent's picture, clicks going through
};

// Places the control by its twips within its parent (converted on its screen).
void Place(QWidget* control, const TwipsRect& where);
// Sets the font, colours, alignment and border that `look` names. A list given a dark
// background draws its focus mark in its text colour (dark_list_mark.h).
void ApplyLook(QWidget* control, const Look& look);
// The object name of element `index` of a control array: "OpOutput(2)".
QString IndexedName(const QString& name, int index);

// A dialog of fixed size with a title bar and a close box only: named as the window,
// captioned, sized in twips. Centre it with CenterForm once its controls are made.
void SetUpFixedDialog(QDialog* dialog, std::string_view name, const QString& caption,
                      int widthTwips, int heightTwips);

class FormBuilder {
 public:
  explicit FormBuilder(QWidget* parent) : parent_(parent) {}
  // A builder of the controls inside a frame or another container.
  FormBuilder In(QWidget* container) const { return FormBuilder(container); }

  QLabel* Label(const QString& name, const QString& text, const TwipsRect& where,
                const Look& look = {}) const;
  QGroupBox* Frame(const QString& name, const QString& caption, const TwipsRect& where,
                   const Look& look = {}) const;
  // A button that Enter does not press unless it is made the default.
  QPushButton* Button(const QString& name, const QString& caption, const TwipsRect& where,
                      const Look& look = {}) const;
  // A Print button with "Print" as its tip: the printer symbol alone, or the caption with the
  // symbol beside it where both fit.
  QPushButton* PrintButton(const QString& name, const TwipsRect& where,
                           const QString& caption = {}) const;
  QCheckBox* Check(const QString& name, const QString& caption, const TwipsRect& where,
                   const Look& look = {}) const;
  QRadioButton* Option(const QString& name, const QString& caption, const TwipsRect& where,
                       const Look& look = {}) const;
  QComboBox* Combo(const QString& name, const TwipsRect& where, const Look& look = {}) const;
  QLineEdit* TextBox(const QString& name, const TwipsRect& where, const Look& look = {}) const;
  QListWidget* List(const QString& name, const TwipsRect& where, const Look& look = {}) const;
  // The list of players or games: lines of one height, made when they are shown.
  FastLineList* LineList(const QString& name, const TwipsRect& where, const Look& look = {}) const;
  SpinButton* Spin(const QString& name, const TwipsRect& where) const;

  // Any other control, made by the caller with this builder's parent: named, placed, styled.
  template <class Control>
  Control* Add(Control* control, const QString& name, const TwipsRect& where,
               const Look& look = {}) const {
    Finish(control, name, where, look);
    return control;
  }

 private:
  void Finish(QWidget* control, const QString& name, const TwipsRect& where,
              const Look& look) const;

  QWidget* parent_;
};

// Draws the frame's line through the middle of its caption, which stands on the line, as
// the old frames did: a heading placed just under the caption stays clear of the line.
void CaptionOnFrameLine(QGroupBox* frame);

// Moves a frame's caption right to where its list's lines start, so that a caption that heads
// the list's columns, drawn in the list's face, stands over them.
void AlignCaptionOverList(QGroupBox* frame, const QWidget* list);

}  // namespace quarvell
