// quarvell-scenario [--keep DIR] [--pdf DIR] [--check-pages] [--paper Letter|A4]
//                   [--actual DIR] SCENARIO_FILE [FIXTURE_FOLDER]
//
// Copies the fixture's files (the shipped season files when no fixture is named) into a
// fresh program folder, starts the real main window offscreen on the scenario's "start",
// runs the script's commands one by one and exits 0 when every line held; otherwise it
// prints the failing line and what differed and exits 1. --keep DIR leaves the program
// folder's final contents in DIR. --check-pages has every expect-print check the printed pages
// with the page checker too; --paper A4 prints on an A4 page, and expect-print then only checks
// the pages (the expected logs hold Letter pages). --actual DIR writes the log an expect-print
// saw into DIR, under the expected file's name, when it differs.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#endif

#include "app/registered_windows.h"
#include "platform/qt/help.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/qt_printer_device.h"
#include "platform/qt/window_faces.h"
#include "platform/safe_file.h"
#include "support/fixture_files.h"
#include "support/recording_printer.h"
#include "support/scenario_runner.h"
#include "support/temp_folder.h"
#include "widgets/ui/keyboard_conventions.h"

namespace fs = std::filesystem;
using namespace quarvell;

namespace {

int Usage() {
  std::cerr << "usage: quarvell-scenario [--keep DIR] [--pdf DIR] [--check-pages] "
               "[--paper Letter|A4] [--actual DIR] SCENARIO_FILE [FIXTURE_FOLDER]\n";
  return 2;
}

int EnvNumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quarvell::UseWindowFaces();
  QApplication::setQuitOnLastWindowClosed(false);
  InstallKeyboardConventions();  // as the program does at its start

  std::vector<std::string> positional;
  std::optional<fs::path> keep;
  std::optional<fs::path> pdfFolder;
  bool checkPages = false;
  fs::path actualFolder;
  Paper paper = Paper::Letter;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--keep") {
      if (++i >= argc) return Usage();
      keep = fs::absolute(argv[i]);
    } else if (arg == "--pdf") {
      if (++i >= argc) return Usage();
      pdfFolder = fs::absolute(argv[i]);
    } else if (arg == "--actual") {
      if (++i >= argc) return Usage();
      actualFolder = fs::absolute(argv[i]);
    } else if (arg == "--check-pages") {
      checkPages = true;
    } else if (arg == "--paper") {
      if (++i >= argc) return Usage();
      const std::string name = argv[i];
      if (name != "Letter" && name != "A4") return Usage();
      paper = name == "A4" ? Paper::A4 : Paper::Letter;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty() || positional.size() > 2) return Usage();
  const fs::path scenarioFile = fs::absolute(positional[0]);

  // Nothing may hang: the whole run has a limit of its own.
  const int totalMs = EnvNumber("QUARVELL_SCENARIO_TOTAL_MS", 120000);
  std::thread([totalMs, scenarioFile] {
    std::this_thread::sleep_for(std::chrono::milliseconds(totalMs));
    std::fprintf(stderr, "%s: the scenario did not finish within %d ms\n", scenarioFile.c_str(),
                 totalMs);
    std::fflush(stderr);
    std::_Exit(3);
  }).detach();

  const auto script = ReadWholeFile(scenarioFile);
  if (!script) {
    std::cerr << scenarioFile.string() << ": cannot read the scenario\n";
    return 2;
  }
  std::string error;
  const auto lines = test::ParseScript(*script, &error);
  if (!error.empty()) {
    std::cerr << scenarioFile.string() << ": " << error << "\n";
    return 2;
  }

  std::optional<test::TempFolder> temp(std::in_place);
  const fs::path programFolder = *temp / "program";
  const fs::path programsFolder = *temp / "bin";
  fs::create_directories(programFolder);
  fs::create_directories(programsFolder);
  if (positional.size() == 2) {
    if (!fs::is_directory(positional[1])) {
      std::cerr << positional[1] << ": no such fixture folder\n";
      return 2;
    }
    if (!test::CopyProgramFolder(positional[1], programFolder, error)) {
      std::cerr << error << "\n";
      return 2;
    }
  } else {
    for (const char* season : {"1995.NFL", "1996.NFL", "1997.NFL"})
      fs::copy_file(fs::path(QUARVELL_SOURCE_DIR) / "data" / season, programFolder / season);
  }

  SetHelpFolder(fs::path(QUARVELL_SOURCE_DIR) / "data" / "help");
  SetProgramSearchPath(programsFolder.string());

  ProgramState state;
  // Printouts go to the recording printer, whose log expect-print compares; with --pdf, to
  // PDF files as on a system without a printer, to be looked at.
  if (pdfFolder) {
    // As on a system without a printer; the box that says where the first printout went is
    // shown only to a script that checks it.
    auto pdf = std::make_shared<QtPrinterDevice>(*pdfFolder);
    pdf->UsePdfOutput();
    bool checksBox = false;
    for (const auto& line : lines)
      checksBox = checksBox || line.Source.find("expect-pdf-box") != std::string::npos;
    if (!checksBox) pdf->SkipWhereBox();
    state.Printer.SetDevice(pdf);
  } else {
    auto recording = std::make_shared<RecordingPrinterDevice>();
    recording->SetPaper(paper);
    state.Printer.SetDevice(recording);
    // Printer Setup opens no dialog: the log notes that it was chosen.
    SetPrinterSetupHandler([recording](Printer&) {
      recording->RecordSetup();
      return true;
    });
  }
  WindowOpeners openers;
  RegisterWindows(openers);
  test::WindowDriver driver;
  driver.SetTimeout(EnvNumber("QUARVELL_SCENARIO_TIMEOUT_MS", 5000));
  test::ScenarioContext context{driver,        state,         openers, scenarioFile.parent_path(),
                                programFolder, programsFolder};
  context.CheckPages = checkPages || paper != Paper::Letter;
  context.ComparePrints = paper == Paper::Letter;
  context.ActualPrintsFolder = actualFolder;
  if (pdfFolder) context.PdfFolder = *pdfFolder;

  const test::ScenarioOutcome outcome =
      test::RunScenario(context, lines, test::AllScenarioCommands());

  if (keep && !test::CopyProgramFolder(programFolder, *keep, error)) std::cerr << error << "\n";
  if (!outcome.Ok) {
    std::string source;
    for (const auto& line : lines)
      if (line.Number == outcome.Line) source = line.Source;
    std::cerr << scenarioFile.string() << ":" << outcome.Line << ": " << source << "\n  "
              << outcome.Message << "\n";
  } else {
    std::cout << scenarioFile.filename().string() << ": " << lines.size() << " lines held\n";
  }
  std::cout.flush();
  std::cerr.flush();
  // Windows may still be open inside the program's own loops: end here without unwinding them,
  // but not without the leak check of a sanitized build (what those windows hold is still
  // reachable, so only real leaks are reported).
  temp.reset();
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  if (__lsan_do_recoverable_leak_check() != 0) std::_Exit(1);
#endif
#endif
  std::_Exit(outcome.Ok ? 0 : 1);
}
