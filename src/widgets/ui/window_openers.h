#pragma once
// The windows (and the two commands) that can be opened by name, each registered under its
// name from widgets/window_names.h. The main menu enables an item only when the window it opens
// has been registered, and a window opens another through the same list, so no subsystem's
// library needs to link another's. Every window is registered in one place,
// RegisterWindows() of the executable's window list.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/qt/pointer_and_sound.h"
#include "widgets/window_names.h"

class QDialog;

namespace quarvell {

struct ProgramState;
class WindowOpeners;

// Shows the dialog modally and runs an event loop of its own until the dialog is done.
// Unlike exec(), hiding the dialog (while a box of its own is open) does not end it.
void RunInOwnLoop(QDialog& dialog);

// What every window is given: the program state and the way to open the other windows.
struct WindowContext {
  ProgramState& State;
  const WindowOpeners& Openers;

  // Whether a window is registered under `name`.
  bool CanOpen(std::string_view name) const;
  // Opens the window registered under `name` modally over `owner` and returns when it has
  // closed, as the menu does: the hourglass is shown first when `hourglass` is set, and the
  // opened window's load makes the pointer normal again. Returns false, with nothing shown
  // and the pointer left as it was, when no window is registered under that name.
  bool Open(std::string_view name, QWidget* owner, bool hourglass = true) const;
};

// Opens a window modally over `owner` and returns when it has closed.
using WindowOpener = std::function<void(const WindowContext& context, QWidget* owner)>;

class WindowOpeners {
 public:
  void Register(std::string_view name, WindowOpener opener) {
    openers_[std::string(name)] = std::move(opener);
  }

  // A dialog class whose constructor is its load, built as Window(const WindowContext&,
  // QWidget* parent) when it opens other windows, else as Window(ProgramState&, QWidget*
  // parent). The pointer is made normal after the load, and the dialog runs modally.
  template <class Window>
  void RegisterDialog(std::string_view name) {
    RegisterRun<Window>(name, [](Window& window) { window.exec(); });
  }

  // A dialog that hides itself while one of its boxes is open (the player editor): it runs
  // in a loop of its own, which hiding does not end. Built as RegisterDialog builds it.
  template <class Window>
  void RegisterHidingDialog(std::string_view name) {
    RegisterRun<Window>(name, [](Window& window) { RunInOwnLoop(window); });
  }

  const WindowOpener* Find(std::string_view name) const {
    const auto it = openers_.find(std::string(name));
    return it == openers_.end() ? nullptr : &it->second;
  }

  // The names registered, in alphabetical order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, opener] : openers_) names.push_back(name);
    return names;
  }

 private:
  // Registers the dialog built as RegisterDialog says, shown by `run` once it is loaded.
  template <class Window, class Run>
  void RegisterRun(std::string_view name, Run run) {
    Register(name, [run](const WindowContext& context, QWidget* owner) {
      if constexpr (std::is_constructible_v<Window, const WindowContext&, QWidget*>) {
        Window window(context, owner);
        SetHourglass(false);
        run(window);
      } else {
        Window window(context.State, owner);
        SetHourglass(false);
        run(window);
      }
    });
  }

  std::map<std::string, WindowOpener> openers_;
};

inline bool WindowContext::CanOpen(std::string_view name) const {
  return Openers.Find(name) != nullptr;
}

inline bool WindowContext::Open(std::string_view name, QWidget* owner, bool hourglass) const {
  const WindowOpener* open = Openers.Find(name);
  if (!open) return false;
  if (hourglass) SetHourglass(true);
  (*open)(*this, owner);
  return true;
}

}  // namespace quarvell
