#pragma once
// The captions controls draw, recorded as they are drawn, and a judgement of whether each
// fits that asks nothing of how the program fits its captions: every line of text a control
// draws, measured by the metrics of the font it was drawn in from the place it was drawn at,
// must stand inside the control's contents rectangle and inside the part of the control in
// sight, where the toolkit lets the control's painting reach the screen. A frame's caption
// stands on its top line, above its contents: it must stand within the frame's width. A
// drop-down list draws its line left of its arrow.

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace quarvell::test {

// A line of text as a control drew it.
struct DrawnLine {
  QString Text;
  QFont Font;  // the font it was drawn in
  QRectF Box;  // its advance across and its ascent and descent about its baseline, as placed
};

// The lines of text the control draws itself (its children's left out), in drawing order.
std::vector<DrawnLine> DrawnLines(QWidget* control);

// Whether the control is of a kind whose caption is judged: a label, a button, a check box,
// an option, a frame or a drop-down list.
bool HasCaption(const QWidget* control);

// Where the control's caption must stand, in its pixels.
QRect CaptionRoom(const QWidget* control);

// The part of the control in sight, in its pixels: where its painting reaches the screen, as
// the toolkit clips it to its parents and leaves out the controls that cover it.
QRegion PartInSight(const QWidget* control);

// Whether the drawn line stands inside the room and the part in sight (of a shown control).
bool LineFits(const QWidget* control, const DrawnLine& line);

// Each line of the control's caption that does not fit, described with the control's name,
// the font, the place it was drawn at and the room it had; none when all fit.
std::vector<std::string> CaptionOverflows(QWidget* control);

}  // namespace quarvell::test
