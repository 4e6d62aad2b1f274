#pragma once
// Guards that replace one hook of the platform stand-ins for their own lifetime and put back
// what was there before, so that a failing test leaves nothing behind for the next one.
// (The window driver is the guard of the message boxes, the folder dialog, the help viewer,
// the program starter, the web viewer and the clipboard while it exists.)

#include <optional>
#include <string>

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
