#pragma once
// Asking the user for a folder. Tests and the scenario runner may replace the dialog.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace quarvell {

// The folder chosen, or nothing on Cancel. The dialog starts in `start`.
std::optional<std::filesystem::path> ChooseFolder(const QString& title,
                                                  const std::filesystem::path& start,
                                                  QWidget* owner = nullptr);

using FolderChooser = std::function<std::optional<std::filesystem::path>(
    const QString& title, const std::filesystem::path& start)>;
// Replaces the dialog (nullptr restores it). Returns the previous chooser.
FolderChooser SetFolderChooser(FolderChooser chooser);

}  // namespace quarvell
