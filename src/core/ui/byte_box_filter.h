#pragma once
// A numeric text box on screen: its rules (core/byte_box.h) put on a line edit. A key, a
// paste (keyboard, menu or drop) that brings in a character the box does not accept changes
// nothing; every change of the text, also one the program makes, is rewritten by the box's
// rule in one go, the caret where the rule puts it.

class QLineEdit;

namespace quarvell {

struct NumericBoxRules;

// Puts the rules on the box; they stay with it for its life. `rules` must outlive the box.
void AttachByteBox(QLineEdit* box, const NumericBoxRules& rules);

}  // namespace quarvell
