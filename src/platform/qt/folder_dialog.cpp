/*
 * Asks for a folder through the installed chooser when one is set, or else through a Qt directory
 * dialog. The chooser lives in a function-local static, which SetFolderChooser swaps.
 */
#include "platform/qt/folder_dialog.h"

#include <QFileDialog>

namespace quarvell {
namespace {
FolderChooser& Chooser() {
  static FolderChooser chooser;
  return chooser;
}
}  // namespace

std::optional<std::filesystem::path> ChooseFolder(const QString& title,
                                                  const std::filesystem::path& start,
                                                  QWidget* owner) {
  if (Chooser()) return Chooser()(title, start);
  const QString folder = QFileDialog::getExistingDirectory(
      owner, title, QString::fromStdString(start.string()), QFileDialog::ShowDirsOnly);
  // The dialog gives an empty string on Cancel.
  if (folder.isEmpty()) return std::nullopt;
  return std::filesystem::path(folder.toStdString());
}

FolderChooser SetFolderChooser(FolderChooser chooser) {
  // The old chooser is moved out before the new one goes in, so the caller can restore it later.
  FolderChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}

}  // namespace quarvell
