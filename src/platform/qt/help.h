#pragma once
// The help file "Quarvell.hlp": pages in the program's help folder, opened at the contents,
// at the index (the old Search) or at a window's context number. A missing page shows a
// message box. Tests may replace the viewer to see which page was asked for.

#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace quarvell {

enum class HelpCommand { Contents, Search, Context };

struct HelpRequest {
  HelpCommand Command = HelpCommand::Contents;
  int Context = 0;             // the context number of HelpCommand::Context
  std::filesystem::path Page;  // the page that answers it
};

// The folder that holds the help pages.
void SetHelpFolder(const std::filesystem::path& folder);
std::filesystem::path HelpFolder();

// The file name of the page answering a command: "contents.htm", "index.htm" or
// "context" followed by the number and ".htm".
std::string HelpPageName(HelpCommand command, int context);

// Opens the help at the command's page (the result is not examined, as before).
void ShowHelp(HelpCommand command, int context = 0, QWidget* owner = nullptr);

// Replaces the viewer (nullptr restores the help window). Returns the previous one.
using HelpViewer = std::function<void(const HelpRequest&)>;
HelpViewer SetHelpViewer(HelpViewer viewer);

}  // namespace quarvell
