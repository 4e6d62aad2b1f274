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

}  // namespace

int ExecHideable(QDialog* dialog) {
  dialog->setAttribute(Qt::WA_ShowModal, true);
  dialog->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  Waiting().push_back(dialog);
  dialog->show();
  loop.exec(QEventLoop::DialogExec);
  auto& waiting = Waiting();
  waiting.erase(std::remove(waiting.begin(), waiting.end(), dialog), waiting.end());
  return dialog->result();
}

const std::vector<QDialog*>& HideableDialogsWaiting() { return Waiting(); }

}  // namespace quarvell
