// Quarvell: an office football pool for one NFL season.
//   quarvell [PROGRAM_FOLDER]
// The program folder holds every data file; it defaults to the folder of the executable.
#include <QApplication>
#include <filesystem>

#include "app/registered_windows.h"
#include "data/program_state.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_printer_device.h"
#include "platform/qt/window_faces.h"
#include "shell/ui/program_start.h"
#include "widgets/ui/keyboard_conventions.h"
#include "widgets/ui/program_icon.h"
#include "widgets/ui/window_openers.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  QApplication app(argc, argv);
  quarvell::UseWindowFaces();
  QApplication::setApplicationName(QStringLiteral("Quarvell"));
  QApplication::setWindowIcon(quarvell::ProgramIcon());
  quarvell::InstallKeyboardConventions();

  const fs::path executableFolder = fs::canonical("/proc/self/exe").parent_path();
  const fs::path folder = argc > 1 ? fs::absolute(argv[1]).lexically_normal() : executableFolder;
  std::error_code ec;
  if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
    quarvell::ShowMessage(
        QStringLiteral("The program folder \"%1\" could not be created: %2")
            .arg(QString::fromStdString(folder.string()), QString::fromStdString(ec.message())),
        QStringLiteral("Quarvell 2.2"), quarvell::MsgIcon::Critical);
    return 1;
  }
  // The help pages stand beside the program.
  quarvell::SetHelpFolder(executableFolder / "help");

  quarvell::ProgramState state;
  // The system's printer, or PDF files in "Printouts" when the system has none.
  state.Printer.SetDevice(
      std::make_shared<quarvell::QtPrinterDevice>(folder / quarvell::kPrintoutsFolder));
  quarvell::WindowOpeners openers;
  quarvell::RegisterWindows(openers);
  quarvell::StartQuarvell(state, openers, folder);
  return app.exec();
}
