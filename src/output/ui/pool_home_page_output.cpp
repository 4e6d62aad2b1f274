/*
 * Runs the pool home page commands: writing the index page with links to the pages present in the
 * web folder, and opening that page in the viewer. Both find the folder from the state's program
 * folder and report the outcome in message boxes.
 */
#include "output/ui/pool_home_page_output.h"

#include <system_error>

#include "output/home_page.h"
#include "output/output_files.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/web_viewer.h"
#include "platform/safe_file.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace fs = std::filesystem;

bool UpdatePoolHomePage(const ProgramState& state) {
  const fs::path folder = WebPageFolder(state.ProgramFolder);
  const HomePage home = BuildHomePage(
      [&folder](const std::string& page) {
        std::error_code ec;
        return fs::is_regular_file(folder / page, ec);
      },
      state.WebTitle);
  // ReportSave shows the failure box; the confirmation with the linked names follows only a
  // written file.
  if (!ReportSave(WriteWholeFile(folder / kHomePageFile, home.Bytes))) return false;
  ShowMessage(ToQString(HomePageBoxText(home.LinkedNames)), QString::fromLatin1(kHomePageBoxTitle),
              MsgIcon::Information);
  return true;
}

bool ViewWebPages(const ProgramState& state) {
  const fs::path page = WebPageFolder(state.ProgramFolder) / kHomePageFile;
  if (OpenInWebViewer(page)) return true;
  ShowMessage(QStringLiteral("The web page viewer could not be started on ") +
                  QString::fromStdString(page.string()),
              QStringLiteral("View Web Pages"), MsgIcon::Exclamation);
  return false;
}

}  // namespace quarvell
