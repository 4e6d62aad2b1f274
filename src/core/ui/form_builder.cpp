/*
 * Builds fixed-position Qt controls from twip coordinates. Each FormBuilder factory creates a
 * control on the builder's parent and hands it to Add. Finish names the control, applies a Look
 * (font, colours, transparency, alignment, label border), and then places it in pixels converted
 * from twips. SetUpFixedDialog gives a dialog its flags, name, title and a fixed size in twips.
 * IndexedName builds names such as "Label1(0)".
 */
#include "core/ui/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/printer_icon.h"
#include "core/ui/window_helpers.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spin_button.h"

namespace quarvell {

void Place(QWidget* control, const TwipsRect& where) {
  // A zero width and height means size by content: the control takes its own preferred size, and
  // only its top-left corner comes from the twips.
  if (where.width == 0 && where.height == 0) {
    control->adjustSize();
    control->move(TwipsToPixelsX(where.left, control), TwipsToPixelsY(where.top, control));
    return;
  }
  control->setGeometry(TwipsToPixelsX(where.left, control), TwipsToPixelsY(where.top, control),
                       TwipsToPixelsX(where.width, control), TwipsToPixelsY(where.height, control));
}

void ApplyLook(QWidget* control, const Look& look) {
  // The font is touched only if some font field is set. Bold, italic and underline are then all
  // written, so a Look with only .Points turns off any bold the widget had.
  if (look.family || look.points > 0 || look.bold || look.italic || look.underline) {
    QFont font = control->font();
    if (look.family) {
      // The family is held as a char pointer, hence the Latin-1 conversion.
      font.setFamily(QString::fromLatin1(look.family));
      // The report bodies and their headings line up by fixed pitch.
      if (QString::fromLatin1(look.family) == QLatin1String("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    }
    if (look.points > 0) font.setPointSizeF(look.points);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    control->setFont(font);
  }
  if (look.color.isValid() || look.background.isValid()) {
    QPalette palette = control->palette();
    if (look.color.isValid()) {
      // One colour is set for three roles so it reaches label text (WindowText), line-edit text
      // (Text) and button captions (ButtonText).
      palette.setColor(QPalette::WindowText, look.color);
      palette.setColor(QPalette::Text, look.color);
      palette.setColor(QPalette::ButtonText, look.color);
    }
    if (look.background.isValid()) {
      palette.setColor(QPalette::Window, look.background);
      palette.setColor(QPalette::Base, look.background);
      // Without this the Window colour is not painted behind widgets that do not fill their
      // background themselves.
      control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
  }
  if (look.transparent) {
    control->setAttribute(Qt::WA_TranslucentBackground);
    // A transparent control also lets mouse clicks through to whatever lies under it.
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // An alignment of zero leaves the widget's own alignment in place.
    if (look.align) label->setAlignment(look.align);
    switch (look.border) {
      case Border::Keep: break;
      case Border::None: label->setFrameStyle(QFrame::NoFrame); break;
      case Border::Box: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
      case Border::Sunken: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    if (look.align) box->setAlignment(look.align);
  }
}

// IndexedName("Label1", 0) gives "Label1(0)".
QString IndexedName(const QString& name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

void SetUpFixedDialog(QDialog* dialog, std::string_view name, const QString& caption,
                      int widthTwips, int heightTwips) {
  // The fixed-size hint asks Windows for a border that cannot be resized; the custom hints leave
  // only a title and a close button.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName(ToQString(name));
  dialog->setWindowTitle(caption);
  // Both the dialog size and every control position go through the same twips-to-pixels
  // conversion, so they scale together.
  dialog->setFixedSize(TwipsToPixelsX(widthTwips, dialog), TwipsToPixelsY(heightTwips, dialog));
}

void FormBuilder::Finish(QWidget* control, const QString& name, const TwipsRect& where,
                         const Look& look) const {
  control->setObjectName(name);
  ApplyLook(control, look);  // before placing: a control sized by its content needs its font
  Place(control, where);
}

QLabel* FormBuilder::Label(const QString& name, const QString& text, const TwipsRect& where,
                           const Look& look) const {
  return Add(new QLabel(text, parent_), name, where, look);
}

QGroupBox* FormBuilder::Frame(const QString& name, const QString& caption, const TwipsRect& where,
                              const Look& look) const {
  return Add(new QGroupBox(caption, parent_), name, where, look);
}

QPushButton* FormBuilder::Button(const QString& name, const QString& caption,
                                 const TwipsRect& where, const Look& look) const {
  auto* button = Add(new QPushButton(caption, parent_), name, where, look);
  // Auto-default is off so that a focused button does not become the dialog's default and catch
  // Enter pressed in a text box.
  button->setAutoDefault(false);
  return button;
}

QPushButton* FormBuilder::PrintButton(const QString& name, const TwipsRect& where) const {
  QPushButton* button = Button(name, QString(), where);
  button->setIcon(PrinterIcon());
  // The button is already placed, so its size is real. The icon side is the smaller side less 10
  // pixels, but never under 16: a 40x30 button gets 20, a 20x20 button gets 16.
  const int side = std::max(16, std::min(button->width(), button->height()) - 10);
  button->setIconSize(QSize(side, side));
  button->setToolTip(QStringLiteral("Print"));
  return button;
}

QCheckBox* FormBuilder::Check(const QString& name, const QString& caption, const TwipsRect& where,
                              const Look& look) const {
  return Add(new QCheckBox(caption, parent_), name, where, look);
}

QRadioButton* FormBuilder::Option(const QString& name, const QString& caption,
                                  const TwipsRect& where, const Look& look) const {
  return Add(new QRadioButton(caption, parent_), name, where, look);
}

QComboBox* FormBuilder::Combo(const QString& name, const TwipsRect& where, const Look& look) const {
  return Add(new QComboBox(parent_), name, where, look);
}

QLineEdit* FormBuilder::TextBox(const QString& name, const TwipsRect& where, const Look& look) const {
  return Add(new QLineEdit(parent_), name, where, look);
}

QListWidget* FormBuilder::List(const QString& name, const TwipsRect& where, const Look& look) const {
  return Add(new QListWidget(parent_), name, where, look);
}

SpinButton* FormBuilder::Spin(const QString& name, const TwipsRect& where) const {
  // The spin button takes no Look, so Add gets its default.
  return Add(new SpinButton(parent_), name, where);
}

}  // namespace quarvell
