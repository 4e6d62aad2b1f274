#pragma once
// Guards that replace one hook of the platform stand-ins for their own lifetime and put back
// what was there before, so that a failing test leaves nothing behind for the next one.
// (The window driver is the guard of the message boxes, the folder dialog, the help viewer,
// the program starter, the web viewer and the clipboard while it exists.)

#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/web_viewer.h"

namespace quarvell::test {

// The colour count the program sees.
class ScopedColorCount {
 public:
  explicit ScopedColorCount(long colors) { SetColorCountOverride(colors); }
  ~ScopedColorCount() { SetColorCountOverride(0); }
  ScopedColorCount(const ScopedColorCount&) = delete;
  ScopedColorCount& operator=(const ScopedColorCount&) = delete;
};

// The search path of the accessory programs.
class ScopedSearchPath {
 public:
  explicit ScopedSearchPath(std::string path) { SetProgramSearchPath(std::move(path)); }
  ~ScopedSearchPath() { SetProgramSearchPath(std::nullopt); }
  ScopedSearchPath(const ScopedSearchPath&) = delete;
  ScopedSearchPath& operator=(const ScopedSearchPath&) = delete;
};

// The folder of the help pages: the project's own pages unless another folder is given.
class ScopedHelpFolder {
 public:
  explicit ScopedHelpFolder(const std::filesystem::path& folder =
                                std::filesystem::path(QUARVELL_SOURCE_DIR) / "data" / "help")
      : previous_(HelpFolder()) {
    SetHelpFolder(folder);
  }
  ~ScopedHelpFolder() { SetHelpFolder(previous_); }
  ScopedHelpFolder(const ScopedHelpFolder&) = delete;
  ScopedHelpFolder& operator=(const ScopedHelpFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// The web page viewer.
class ScopedWebViewer {
 public:
  explicit ScopedWebViewer(WebViewerHandler handler)
      : previous_(SetWebViewerHandler(std::move(handler))) {}
  ~ScopedWebViewer() { SetWebViewerHandler(std::move(previous_)); }
  ScopedWebViewer(const ScopedWebViewer&) = delete;
  ScopedWebViewer& operator=(const ScopedWebViewer&) = delete;

 private:
  WebViewerHandler previous_;
};

}  // namespace quarvell::test
