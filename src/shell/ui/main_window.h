#pragma once
// The main window: the painted background with the title, and the menu bar that opens
// every other window.

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "data/menu_rules.h"
#include "widgets/ui/window_openers.h"

class QAction;
class QLabel;
class QMenu;

namespace quarvell {

struct ProgramState;
class MarqoElectronicDisplay;

// The client area below the menu bar: keeps what was painted on it, as the old persistent
// drawing did.
class BackgroundCanvas : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void SetPicture(QPixmap picture);
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // The property of each menu item that opens a window: the window's registered name.
  static constexpr const char* kWindowProperty = "window";

  // `openers` must outlive the window.
  frmMain(ProgramState& state, const WindowOpeners& openers, QWidget* parent = nullptr);

  // The load: the marquee object on the hidden PicDisplay, start values and settings, team
  // tables, placement, background; then the start-up window (when given) closes, the pointer
  // is normal again and the folders "Webpages" and "TxtFiles" are created where missing.
  void Load(QWidget* splash = nullptr);

  // Paints the client area in the program's colour scheme and recolours the title.
  void PaintBackground();

  std::array<QLabel*, 2> Label1{};  // the title, (0) the shadow, (1) the front
  std::array<QLabel*, 2> Label2{};  // the edition, (0) the shadow, (1) the front
  QWidget* PicDisplay = nullptr;    // the hidden surface of the main window's marquee
  BackgroundCanvas* Canvas = nullptr;

  // The main window's marquee object: made at load, never shown, released at unload (null
  // from then on).
  MarqoElectronicDisplay* Marquee() const { return marquee_; }

 signals:
  // The window has closed and saved the current week: the program ends.
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One menu item that opens a registered window.
  struct WindowItem {
    std::string_view Window;           // the name it is registered under
    std::optional<GuardedItem> Guard;  // the refusal it is tested against first
    bool Hourglass = true;
    std::function<void()> AfterClose;
  };

  void BuildMenus();
  QAction* AddItem(QMenu* menu, const QString& caption, std::function<void()> onClick);
  QAction* AddWindowItem(QMenu* menu, const QString& caption, std::string_view window,
                         std::optional<GuardedItem> guard = {}, bool hourglass = true,
                         std::function<void()> afterClose = {});
  void OpenWindowItem(const WindowItem& item);
  void OpenSeasonItem(SeasonChoice choice);
  void UpdateSpreadsItem();
  void BackupDataFiles();
  void StartAccessory(Accessory accessory);
  void ShowClipboardViewer();
  void Unload();

  ProgramState& state_;
  const WindowContext context_;
  QAction* spreadsItem_ = nullptr;  // Edits > NFL Point Spreads, off while a past season is open
  std::filesystem::path lastBackupFolder_;
  bool unloaded_ = false;
  MarqoElectronicDisplay* marquee_ = nullptr;
};

}  // namespace quarvell
