/*
 * Starts the program in two stages: StartQuarvell shows the splash, whose Load reads the data
 * files and starts its timer. When timer1Fired arrives, OpenMainWindow builds, loads and shows the
 * main window, then reports the files that could not be read. The application quits through a
 * queued connection once the main window emits unloaded.
 */
#include "shell/ui/program_start.h"

#include <QCoreApplication>

#include "data/program_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"
#include "widgets/ui/load_problem_boxes.h"

namespace quarvell {

frmMain* OpenMainWindow(ProgramState& state, const WindowOpeners& openers, QWidget* splash) {
  auto* main = new frmMain(state, openers);
  main->setAttribute(Qt::WA_DeleteOnClose);
  main->Load(splash);
  main->show();
  // The data files that could not be read at start-up, now that the main window shows.
  ShowLoadProblems(state.Protected.Loads());
  return main;
}

void StartQuarvell(ProgramState& state, const WindowOpeners& openers,
                   const std::filesystem::path& programFolder, int splashMs) {
  auto* splash = new frmSplash;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  // The lambda holds state and openers by reference, so both must outlive the splash's timer.
  QObject::connect(splash, &frmSplash::timer1Fired, splash, [&state, &openers, splash] {
    frmMain* main = OpenMainWindow(state, openers, splash);
    // Queued, so the quit runs only after Unload and the close event have returned.
    QObject::connect(main, &frmMain::unloaded, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
  });
  splash->Load(state, programFolder, splashMs);
}

}  // namespace quarvell
