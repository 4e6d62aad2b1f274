#include "core/ui/hideable_dialog.h"

#include <QDialog>
#include <QEventLoop>
#include <algorithm>

namespace quarvell {
namespace {

std::vector<QDialog*>& Waiting() {
  static std::vector<QDialog*> dialogs;
  return dialogs;
}

void StopWaiting(QDialog* dialog) {
  auto& waiting = Waiting();
  waiting.erase(std::remove(waiting.begin(), waiting.end(), dialog), waiting.end());
}

}  // namespace

int ExecHideable(QDialog* dialog) {
  dialog->setAttribute(Qt::WA_ShowModal, true);
  dialog->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // Closed, the dialog waits no more, even before its loop has returned.
  const auto finished = QObject::connect(dialog, &QDialog::finished, &loop, [&loop, dialog] {
    StopWaiting(dialog);
    loop.quit();
  });
  Waiting().push_back(dialog);
  dialog->show();
  loop.exec(QEventLoop::DialogExec);
  QObject::disconnect(finished);
  StopWaiting(dialog);
  return dialog->result();
}

const std::vector<QDialog*>& HideableDialogsWaiting() { return Waiting(); }

}  // namespace quarvell
