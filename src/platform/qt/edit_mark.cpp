#include "platform/qt/edit_mark.h"

#include <QLineEdit>

namespace quarvell {

void KeepRewrittenEditsMarked(QLineEdit* box) {
  // The user's edit (textEdited) left the box unmarked with neither undo nor redo steps only
  // when the line edit took it as a rewritten text: an undo back to the program's text keeps
  // the steps it undid for a redo.
  QObject::connect(box, &QLineEdit::textEdited, box, [box] {
    if (!box->isModified() && !box->isUndoAvailable() && !box->isRedoAvailable())
      box->setModified(true);
  });
}

}  // namespace quarvell
