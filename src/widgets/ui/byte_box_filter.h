#pragma once
// Applies a byte box's rule (widgets/byte_box.h) to a text box: blanks around a paste are
// left out, then a key or a paste (keyboard, menu or drop) that would leave text outside the
// rule is refused and the box stays as it was,
// except that one overfilling the box keeps the first characters it put in that fit. A
// rule with a rewrite rewrites every change of the text in one go, also one the program makes,
// the caret where the rewrite puts it; text set by the program that the rule does not take is
// shown as it is. A user's edit that the filter rewrites stays marked as the user's
// (platform/qt/edit_mark.h).

#include "widgets/byte_box.h"

class QLineEdit;

namespace quarvell {

void UseByteBoxFilter(QLineEdit* box, const ByteBoxRule& rule);

}  // namespace quarvell
