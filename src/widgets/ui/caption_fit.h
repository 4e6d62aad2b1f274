#pragma once
// Whether a control's caption fits it at a font, and the fitting that draws a caption which
// does not fit smaller until it does, so that none is cut. Labels, buttons, check boxes,
// options, frames (their caption) and drop-down lists (every item) are measured.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace quarvell {

// What a caption needs and the room its control gives it, in the control's pixels.
struct CaptionSpace {
  QString Text;  // the text measured (the widest item of a drop-down list)
  QSize Needed;
  QRect Room;             // where the control draws its caption
  QRect Visible;          // the part of the control its parents leave in sight
  Qt::Alignment Align{};  // how the caption is placed in its room
  // Where the caption's text stands.
  QRect TextRect() const;
  bool Fits() const {
    const QRect text = TextRect();
    return Room.contains(text) && Visible.contains(text);
  }
};

// The caption of a control of a kind that is measured, at `font`; nothing for other kinds,
// an empty caption, rich text or a picture.
std::optional<CaptionSpace> MeasureCaption(const QWidget* control, const QFont& font);

// The font, `described` or smaller, at which the control's caption fits.
QFont FittingFont(const QWidget* control, const QFont& described);

// Makes the control draw its caption smaller whenever it does not fit at the font the window
// gave it: the caption is measured each time the control is drawn, so texts set later are
// fitted too. A frame's controls keep their own fonts when its caption is made smaller.
void FitCaptionWhenDrawn(QWidget* control);

}  // namespace quarvell
