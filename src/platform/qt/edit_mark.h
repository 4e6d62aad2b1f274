#pragma once
// A line edit marks a text the user gave it (isModified()): a key, a paste, a cut or a drop
// sets the mark, even one that leaves the text as it was; the program's setText() clears it,
// and so does an undo back to the text the program set. A validator that rewrites what the user
// put in (a filter that leaves characters out, a box rule that cuts or masks the text) makes
// the line edit take the rewritten text as it takes the program's, without the mark and
// without undo steps.

class QLineEdit;

namespace quarvell {

// Keeps the mark on a user's edit that the box's validator rewrote: the rewritten text is the
// user's, and no undo leads back from it.
void KeepRewrittenEditsMarked(QLineEdit* box);

}  // namespace quarvell
