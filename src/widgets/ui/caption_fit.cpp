#include "widgets/ui/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace quarvell {
namespace {

// The size of a text drawn on one or more lines; `mnemonic` drops the "&" of an access key.
QSize TextSize(const QFontMetrics& metrics, const QString& text, bool mnemonic) {
  const QSize size = metrics.size(mnemonic ? Qt::TextShowMnemonic : 0, text);
  return {size.width(), std::max(size.height(), metrics.height())};
}

std::optional<CaptionSpace> MeasureLabel(const QLabel* label, const QFont& font) {
  const QString text = label->text();
  if (text.isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return std::nullopt;
  const QFontMetrics metrics(font);
  QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
  // A framed label indents its text from the aligned edge by half an "x", as it draws it.
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0)
    indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
  if (indent > 0) {
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  const bool mnemonic = label->buddy() != nullptr;
  if (label->wordWrap()) {
    const QRect drawn =
        metrics.boundingRect(QRect(0, 0, std::max(1, room.width()), 100000),
                             Qt::TextWordWrap | (mnemonic ? Qt::TextShowMnemonic : 0), text);
    return CaptionSpace{text, drawn.size(), room, {}, label->alignment()};
  }
  return CaptionSpace{text, TextSize(metrics, text, mnemonic), room, {}, label->alignment()};
}

std::optional<CaptionSpace> MeasureButton(const QAbstractButton* button, const QFont& font) {
  const QString text = button->text();
  if (text.isEmpty()) return std::nullopt;
  const QFontMetrics metrics(font);
  QStyleOptionButton option;
  option.initFrom(button);
  option.fontMetrics = metrics;
  option.text = text;
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  QRect room = button->style()->subElementRect(contents, &option, button);
  if (contents != QStyle::SE_PushButtonContents)
    return CaptionSpace{
        text, TextSize(metrics, text, true), room, {}, Qt::AlignLeft | Qt::AlignVCenter};
  // A push button's symbol stands beside its caption.
  if (!button->icon().isNull()) room.setLeft(room.left() + button->iconSize().width() + 4);
  return CaptionSpace{text, TextSize(metrics, text, true), room, {}, Qt::AlignCenter};
}

std::optional<CaptionSpace> MeasureFrame(const QGroupBox* frame, const QFont& font) {
  const QString text = frame->title();
  if (text.isEmpty()) return std::nullopt;
  const QFontMetrics metrics(font);
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.fontMetrics = metrics;
  option.text = text;
  option.lineWidth = 1;
  option.textAlignment = frame->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect label =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  // The caption stands within the frame's width, indented as far from either edge.
  const int indent = std::max(0, std::min(label.left(), frame->width() - label.right() - 1));
  // The frame makes its caption's line as high as its font: only the width can be short.
  const QSize needed = TextSize(metrics, text, true);
  const QRect room(indent, 0, frame->width() - 2 * indent, needed.height());
  return CaptionSpace{text, needed, room, {}, Qt::AlignLeft | Qt::AlignVCenter};
}

// The sizes of the drop-down list items measured so far, by font and text. A list of tens of
// thousands of players is laid out once, not again at every paint of its box or in every
// window that lists the same lines. Everything is forgotten once too many texts are held.
QHash<QString, QSize>& MeasuredItems(const QFont& font) {
  constexpr qsizetype kMostHeld = 150000;
  static QHash<QFont, QHash<QString, QSize>> byFont;
  qsizetype held = 0;
  for (const QHash<QString, QSize>& sizes : std::as_const(byFont)) held += sizes.size();
  if (held > kMostHeld) byFont.clear();
  return byFont[font];
}

std::optional<CaptionSpace> MeasureCombo(const QComboBox* combo, const QFont& font) {
  const QFontMetrics metrics(font);
  QHash<QString, QSize>& measured = MeasuredItems(font);
  CaptionSpace widest;
  for (int i = 0; i < combo->count(); ++i) {
    const QString text = combo->itemText(i);
    auto found = measured.constFind(text);
    if (found == measured.cend()) found = measured.insert(text, TextSize(metrics, text, false));
    const QSize size = *found;
    if (widest.Text.isNull() || size.width() > widest.Needed.width())
      widest = {text, size, {}, {}, Qt::AlignLeft | Qt::AlignVCenter};
  }
  if (widest.Text.isEmpty()) return std::nullopt;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.fontMetrics = metrics;
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  option.subControls = QStyle::SC_All;
  widest.Room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, combo);
  return widest;
}

// Keeps the font a window gave a control and draws the control in a smaller one while its
// caption does not fit at it.
class CaptionFitter : public QObject {
 public:
  explicit CaptionFitter(QWidget* control) : QObject(control), control_(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::Paint) Fit();
    return false;
  }

 private:
  void Fit() {
    const QFont current = control_->font();
    // A font the window set (or the first one seen) is the font the caption is described in.
    if (!fitted_ || current != *fitted_) described_ = current;
    const QFont fitting = FittingFont(control_, described_);
    fitted_ = fitting;
    if (fitting == current) return;
    if (qobject_cast<QGroupBox*>(control_)) KeepChildFonts();
    control_->setFont(fitting);
  }

  // A frame's controls inherit its font: they keep the one they have now.
  void KeepChildFonts() {
    for (QWidget* child : control_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->testAttribute(Qt::WA_SetFont)) continue;
      QFont own = child->font();
      own.setResolveMask(QFont::AllPropertiesResolved);
      child->setFont(own);
    }
  }

  QWidget* control_;
  QFont described_;
  std::optional<QFont> fitted_;
};

// The part of the control that its parents up to the window leave in sight.
QRect VisiblePart(const QWidget* control) {
  QRect visible = control->rect();
  QPoint offset;  // the control's origin in the coordinates of the parent reached
  for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    offset += w->pos();
    visible &= w->parentWidget()->rect().translated(-offset);
  }
  return visible;
}

std::optional<CaptionSpace> MeasureKind(const QWidget* control, const QFont& font) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (!label->pixmap().isNull()) return std::nullopt;
    return MeasureLabel(label, font);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return MeasureButton(button, font);
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return MeasureFrame(frame, font);
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return MeasureCombo(combo, font);
  return std::nullopt;
}

}  // namespace

QRect CaptionSpace::TextRect() const {
  return QStyle::alignedRect(Qt::LeftToRight, Align ? Align : Qt::AlignLeft | Qt::AlignVCenter,
                             Needed, Room);
}

std::optional<CaptionSpace> MeasureCaption(const QWidget* control, const QFont& font) {
  std::optional<CaptionSpace> space = MeasureKind(control, font);
  if (space) space->Visible = VisiblePart(control);
  return space;
}

QFont FittingFont(const QWidget* control, const QFont& described) {
  QFont font = described;
  for (;;) {
    const std::optional<CaptionSpace> space = MeasureCaption(control, font);
    if (!space || space->Fits()) return font;
    // A quarter point smaller each time, down to a size still drawn.
    if (font.pointSizeF() > 0) {
      if (font.pointSizeF() <= 4) return font;
      font.setPointSizeF(font.pointSizeF() - 0.25);
    } else {
      if (font.pixelSize() <= 5) return font;
      font.setPixelSize(font.pixelSize() - 1);
    }
  }
}

void FitCaptionWhenDrawn(QWidget* control) {
  control->installEventFilter(new CaptionFitter(control));
}

}  // namespace quarvell
