#pragma once
// Control characters (tab, line breaks, the other characters below 32) in text boxes: a name,
// a title or an abbreviation never holds one, since the settings file and the fixed-width
// reports cannot keep them.

#include <QString>

class QLineEdit;

namespace quarvell {

// The text without characters below 32; with `keepLineBreaks`, CR and LF stay.
QString WithoutControlCharacters(QString text, bool keepLineBreaks = false);

// Keeps control characters out of what the user puts into the box: typed ones are refused and
// pasted or dropped ones left out, the rest of the paste taken. Text the program sets is shown
// as it is. A validator the box already has judges the text that remains; call this after the
// box's own validator is set. A paste that loses characters stays marked as the user's edit
// (platform/qt/edit_mark.h).
void KeepOutControlCharacters(QLineEdit* box);

}  // namespace quarvell
