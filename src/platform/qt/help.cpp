/*
 * Builds a help page path from the folder given to SetHelpFolder and the page name for the
 * command, then checks that the file exists. A missing page shows a message; an existing one goes
 * to the test viewer or to the single help window. The folder and viewer live in function-local
 * statics.
 */
#include "platform/qt/help.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/qt/message_box.h"

namespace quarvell {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

HelpViewer& Viewer() {
  static HelpViewer viewer;
  return viewer;
}

// One help window for the whole run, like the old help viewer.
void ShowInHelpWindow(const HelpRequest& request) {
  // The QPointer turns null when the window deletes itself on close, so the next call builds a new
  // one.
  static QPointer<QTextBrowser> window;
  if (!window) {
    window = new QTextBrowser;
    window->setObjectName(QStringLiteral("HelpViewer"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Quarvell Help"));
    window->setOpenLinks(true);
    window->resize(560, 480);
  }
  // The page's own folder becomes the search path so its relative links and images resolve.
  window->setSearchPaths({QString::fromStdString(request.Page.parent_path().string())});
  window->setSource(QUrl::fromLocalFile(QString::fromStdString(request.Page.string())));
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void SetHelpFolder(const std::filesystem::path& folder) { Folder() = folder; }

std::filesystem::path HelpFolder() { return Folder(); }

// For example, context 42 gives "context42.htm", and a negative number keeps its sign
// ("context-5.htm").
std::string HelpPageName(HelpCommand command, int context) {
  switch (command) {
    case HelpCommand::Contents:
      return "contents.htm";
    case HelpCommand::Search:
      return "index.htm";
    case HelpCommand::Context:
      break;
  }
  return "context" + std::to_string(context) + ".htm";
}

void ShowHelp(HelpCommand command, int context, QWidget*) {
  // With no folder set, the page path is relative to the current directory.
  const HelpRequest request{command, context, Folder() / HelpPageName(command, context)};
  std::error_code ec;
  // The error_code form makes a filesystem error count as a missing page rather than throw.
  if (!std::filesystem::is_regular_file(request.Page, ec)) {
    ShowMessage(
        QStringLiteral("The help page \"%1\" of Quarvell.hlp was not found in the folder \"%2\".")
            .arg(QString::fromStdString(request.Page.filename().string()),
                 QString::fromStdString(Folder().string())),
        QStringLiteral("Quarvell Help"), MsgIcon::Exclamation);
    return;
  }
  if (Viewer())
    Viewer()(request);
  else
    ShowInHelpWindow(request);
}

HelpViewer SetHelpViewer(HelpViewer viewer) {
  HelpViewer previous = std::move(Viewer());
  Viewer() = std::move(viewer);
  return previous;
}

}  // namespace quarvell
