#pragma once
// The windows (and the few commands) that the main menu opens, each registered under its
// window's name ("frmPoolStn", "frmBgColor", ...). The main window enables a menu item only
// when the window it opens has been registered; every window is registered in one place,
// RegisterWindows() of the executable's window list.

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/qt/pointer_and_sound.h"

namespace quarvell {

struct ProgramState;

// Opens a window modally over `owner` and returns when it has closed.
using WindowOpener = std::function<void(ProgramState& state, QWidget* owner)>;

class WindowOpeners {
 public:
  void Register(const std::string& name, WindowOpener opener) { openers_[name] = std::move(opener); }

  // A dialog class built as Window(ProgramState&, QWidget* parent), whose constructor is its
  // load: the pointer is made normal after the load, and the dialog runs modally.
  template <class Window>
  void RegisterDialog(const std::string& name) {
    Register(name, [](ProgramState& state, QWidget* owner) {
      Window window(state, owner);
      SetHourglass(false);
      window.exec();
    });
  }

  const WindowOpener* Find(const std::string& name) const {
    const auto it = openers_.find(name);
    return it == openers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, WindowOpener> openers_;
};

}  // namespace quarvell
