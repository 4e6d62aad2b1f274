#pragma once
// Captions drawn smaller where they do not fit, so that none is cut. A fitted control draws
// its caption through a style that measures the one text it is about to draw, at the font it
// is drawn in, against the rectangle the control draws it in and the part of the control its
// parents leave in sight; a text that does not fit is drawn a quarter point smaller at a time
// until it does. The control keeps its font: nothing is laid out or painted again, and a text
// set later is fitted when it is drawn. Labels, buttons, check boxes, options, frames (their
// caption) and drop-down lists (the line shown in the box) are fitted.

class QWidget;

namespace quarvell {

// Makes the control draw its caption smaller wherever it does not fit.
void FitCaptionWhenDrawn(QWidget* control);

}  // namespace quarvell
