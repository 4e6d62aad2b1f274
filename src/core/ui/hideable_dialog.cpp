/*
 * Runs a dialog application-modal in a local event loop that only its finished signal ends, so
 * hiding it does not end the wait.
 */
#include "core/ui/hideable_dialog.h"

#include <QDialog>
#include <QEventLoop>

namespace quarvell {

int ExecHideable(QDialog* dialog) {
  dialog->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog->show();
  loop.exec(QEventLoop::DialogExec);
  return dialog->result();
}

}  // namespace quarvell
