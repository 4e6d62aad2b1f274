#pragma once
// A modal window that hides itself while a box of its own is open (the team editor's list)
// must stay open: hiding a QDialog ends the event loop of its exec(). Such a window runs
// modally in a loop of its own instead, which only its closing (done) ends, and shows its
// boxes modally without blocking (show(), not exec()).

class QDialog;

namespace quarvell {

// Shows the dialog application-modal and returns its result once it has closed; hiding it in
// the meantime does not end the wait.
int ExecHideable(QDialog* dialog);

}  // namespace quarvell
