/*
 * Makes and finishes a window's controls. Each FormBuilder call creates a control with the
 * builder's parent. Finish then names it, applies its Look and places it by twips, and for
 * captioned controls it also fits the caption when drawn. ApplyLook runs before Place because a
 * control sized by its content measures with its font. The free functions set up fixed dialogs,
 * name control-array elements, and line frame captions up with the frame's border or with a list
 * inside it.
 */
#include "widgets/ui/form_builder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "widgets/ui/caption_fit.h"
#include "widgets/ui/dark_list_mark.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/printer_icon.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {

void Place(QWidget* control, const TwipsRect& where) {
  // The control sizes itself only when both width and height are zero; a rectangle with just one
  // zero goes to setGeometry as given.
  if (where.Width == 0 && where.Height == 0) {
    control->adjustSize();
    control->move(TwipsToPixelsX(where.Left, control), TwipsToPixelsY(where.Top, control));
    return;
  }
  control->setGeometry(TwipsToPixelsX(where.Left, control), TwipsToPixelsY(where.Top, control),
                       TwipsToPixelsX(where.Width, control), TwipsToPixelsY(where.Height, control));
}

void ApplyLook(QWidget* control, const Look& look) {
  // The font is touched only when some font member is set. Bold, Italic and Underline then all
  // take the Look's values, so a Look that sets only Points also clears an inherited bold.
  if (look.Family || look.Points > 0 || look.Bold || look.Italic || look.Underline) {
    QFont font = control->font();
    if (look.Family) {
      font.setFamily(QString::fromLatin1(look.Family));
      // The report bodies and their headings line up by fixed pitch.
      if (QString::fromLatin1(look.Family) == QLatin1String("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    }
    if (look.Points > 0) font.setPointSizeF(look.Points);
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    font.setUnderline(look.Underline);
    control->setFont(font);
  }
  // A text colour covers the window, base and button text roles alike. A background covers both
  // window and base and turns on filling, so labels show it too.
  if (look.Color.isValid() || look.Background.isValid()) {
    QPalette palette = control->palette();
    if (look.Color.isValid()) {
      palette.setColor(QPalette::WindowText, look.Color);
      palette.setColor(QPalette::Text, look.Color);
      palette.setColor(QPalette::ButtonText, look.Color);
    }
    if (look.Background.isValid()) {
      palette.setColor(QPalette::Window, look.Background);
      palette.setColor(QPalette::Base, look.Background);
      control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
    // The style's focus mark cannot be seen on a dark list.
    if (auto* list = qobject_cast<QAbstractItemView*>(control);
        list && look.Background.isValid() && IsDarkBackground(look.Background))
      MarkFocusOnDarkList(list);
  }
  // A transparent control lets its parent's drawing and its mouse clicks through.
  if (look.Transparent) {
    control->setAttribute(Qt::WA_TranslucentBackground);
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Alignment and border apply to labels; edit boxes take the alignment alone, and other controls
  // ignore both.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (look.Align) label->setAlignment(look.Align);
    switch (look.Border) {
      case Outline::Keep:
        break;
      case Outline::None:
        label->setFrameStyle(QFrame::NoFrame);
        break;
      case Outline::Box:
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
      case Outline::Sunken:
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    if (look.Align) box->setAlignment(look.Align);
  }
}

namespace {

// Gives a window without a caption a blank title on its platform window once it is made:
// an empty one would show the program's name in a window manager's title bar.
class BlankTitle : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    // At each Show, only a window still without a title and already given a platform window gets
    // the one-blank title.
    if (event->type() == QEvent::Show && window->windowTitle().isEmpty() && window->windowHandle())
      window->windowHandle()->setTitle(QStringLiteral(" "));
    // The event is never consumed, so the show goes on as usual.
    return false;
  }
};

}  // namespace

QString IndexedName(const QString& name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void SetUpFixedDialog(QDialog* dialog, std::string_view name, const QString& caption,
                      int widthTwips, int heightTwips) {
  // Only the title and the close button are kept: no minimise or maximise button.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName(ToQString(name));
  dialog->setWindowTitle(caption);
  // The filter is a child of the dialog and is deleted with it.
  dialog->installEventFilter(new BlankTitle(dialog));
  // A fixed size sets both minimum and maximum, so the dialog cannot be resized.
  dialog->setFixedSize(TwipsToPixelsX(widthTwips, dialog), TwipsToPixelsY(heightTwips, dialog));
}

void FormBuilder::Finish(QWidget* control, const QString& name, const TwipsRect& where,
                         const Look& look) const {
  control->setObjectName(name);
  ApplyLook(control, look);  // before placing: a control sized by its content needs its font
  Place(control, where);
  // A caption that does not fit at its font is drawn smaller until it does.
  if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
      qobject_cast<QGroupBox*>(control) || qobject_cast<QComboBox*>(control))
    FitCaptionWhenDrawn(control);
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
  // With auto-default off, a button does not become the Enter button just because it has the
  // focus.
  button->setAutoDefault(false);
  return button;
}

QPushButton* FormBuilder::PrintButton(const QString& name, const TwipsRect& where,
                                      const QString& caption) const {
  // The button is placed first, so width() and height() below are its final pixels.
  QPushButton* button = Button(name, caption, where);
  button->setToolTip(QStringLiteral("Print"));
  // The symbol's side is the button's shorter side less 10, but at least 16: a 34 by 34 button
  // gives 24, and a 20-pixel one gives 16.
  const int side = std::max(16, std::min(button->width(), button->height()) - 10);
  if (caption.isEmpty()) {
    button->setIcon(PrinterIcon());
    button->setIconSize(QSize(side, side));
    return button;
  }
  // The symbol stands beside the caption only where both fit.
  const int small = std::min(side, button->fontMetrics().height() + 2);
  // The caption, the symbol and a 4-pixel gap must fit in the button less 12 pixels of edge. With
  // width 100, caption 50 and symbol 18, they need 72 against 88, so the symbol is shown.
  const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, caption).width() + small + 4;
  if (needed <= button->width() - 12) {
    button->setIcon(PrinterIcon());
    button->setIconSize(QSize(small, small));
  }
  // When both do not fit, only the caption shows; the tip still says Print.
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

QLineEdit* FormBuilder::TextBox(const QString& name, const TwipsRect& where,
                                const Look& look) const {
  return Add(new QLineEdit(parent_), name, where, look);
}

QListWidget* FormBuilder::List(const QString& name, const TwipsRect& where,
                               const Look& look) const {
  return Add(new QListWidget(parent_), name, where, look);
}

FastLineList* FormBuilder::LineList(const QString& name, const TwipsRect& where,
                                    const Look& look) const {
  return Add(new FastLineList(parent_), name, where, look);
}

SpinButton* FormBuilder::Spin(const QString& name, const TwipsRect& where) const {
  return Add(new SpinButton(parent_), name, where);
}

void CaptionOnFrameLine(QGroupBox* frame) {
  // A top margin of half a line height lowers the border through the caption's middle: a 16-pixel
  // line gives margin-top 8px. The caption sits 8 px from the left, with 2 px of padding on each
  // side.
  frame->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(dark); margin-top: %1px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                     " left: 8px; padding: 0 2px; }")
          .arg(frame->fontMetrics().height() / 2));
}

void AlignCaptionOverList(QGroupBox* frame, const QWidget* list) {
  // A list's line text starts inside its border, indented by the focus frame's margin and one
  // pixel.
  int textLeft = list->x();
  // Only item views add their viewport offset and focus margin; any other widget counts from its
  // own left edge.
  if (const auto* view = qobject_cast<const QAbstractItemView*>(list))
    textLeft += view->viewport()->x() +
                view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  // The style draws a frame's caption centred in a room a blank wider than the text, so the
  // text stands half a blank right of where the caption is placed: it is placed that much
  // further left.
  const int lead = qRound(QFontMetricsF(frame->font()).horizontalAdvance(QLatin1Char(' ')) / 2);
  // This sheet replaces any the frame had, including one set by CaptionOnFrameLine. With textLeft
  // 10 and a 4-pixel blank, lead is 2 and the caption goes at 8px; a result below 0 is held at 0.
  frame->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; "
                                      "subcontrol-position: top left; left: %1px; }")
                           .arg(std::max(0, textLeft - lead)));
}

}  // namespace quarvell
