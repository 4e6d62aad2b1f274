/*
 * The program's main window: a fixed-size canvas painted in the chosen colour scheme under
 * shadowed title labels, and a menu bar that opens every other window and command. Items that open
 * windows look the window up by name in WindowOpeners; such an item is disabled if no opener is
 * registered, may be refused first by MenuRefusal, and may run a follow-up action once the opener
 * returns. Load must run after construction; it reads the startup values, paints the background
 * and creates the output folders. Unload, reached through closeEvent, saves the current week,
 * closes the other visible top-level windows and emits unloaded.
 */
#include "core/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>

#include "core/ui/background_painter.h"
#include "core/backup.h"
#include "core/ui/clipboard_viewer_window.h"
#include "core/ui/load_problem_boxes.h"
#include "core/ui/program_icon.h"
#include "core/program_state.h"
#include "core/season_file.h"
#include "core/data_saves.h"
#include "core/ui/window_helpers.h"
#include "platform/qt/folder_dialog.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// The client area and the title labels, in twips.
constexpr int kClientWidth = 9165;
// The canvas is held at this twip size, and the window takes its size from it.
constexpr int kClientHeight = 5325;
// A twip height for the whole window, menu bar included; only a resize taller than this repaints
// the background.
constexpr int kResizeRepaintHeight = 6040;

const QString kBackupTitle = QStringLiteral("Backup Quarvell Data Files");

// The label is sized to its text and placed by twips. It lets the painted canvas show through and
// passes mouse clicks to the canvas.
QLabel* MakeTitleLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                       QColor color, int leftTwips, int topTwips) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  label->adjustSize();
  label->move(TwipsToPixelsX(leftTwips, parent), TwipsToPixelsY(topTwips, parent));
  return label;
}

// Only the text colour changes; PaintBackground uses this to recolour the titles to the scheme.
void SetLabelColor(QLabel* label, Rgb color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(p);
}

}  // namespace

void BackgroundCanvas::SetPicture(QPixmap picture) {
  picture_ = std::move(picture);
  // update() only schedules a repaint; paintEvent draws the stored picture.
  update();
}

void BackgroundCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Until PaintBackground has set a picture, nothing is drawn here.
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

frmMain::frmMain(ProgramState& state, const WindowOpeners& openers, QWidget* parent)
    : QMainWindow(parent), state_(state), openers_(openers) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Brellmont Office Football Pools "));
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  Canvas = new BackgroundCanvas(this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  // Together with the fixed size constraint set below, the canvas size fixes the window's size:
  // the canvas plus the menu bar.
  Canvas->setFixedSize(TwipsToPixelsX(kClientWidth, this), TwipsToPixelsY(kClientHeight, this));
  setCentralWidget(Canvas);

  PicDisplay = new QWidget(Canvas);
  PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
  PicDisplay->hide();

  QFont title(QStringLiteral("Times New Roman"));
  title.setPointSizeF(24);
  title.setBold(true);
  title.setItalic(true);
  const QString titleText = QStringLiteral("The  1997  Office  Football  Pool");
  // The shadow first, so that the front copy lies over it.
  Label1[0] = MakeTitleLabel(Canvas, QStringLiteral("Label1(0)"), titleText, title, QColor(0, 0, 255), 1335, 4140);
  // The shadow lies 30 twips right of and below the front copy (1335,4140 against 1305,4110).
  Label1[1] = MakeTitleLabel(Canvas, QStringLiteral("Label1(1)"), titleText, title, Qt::white, 1305, 4110);
  QFont edition(QStringLiteral("Times New Roman"));
  edition.setPointSizeF(14.25);
  edition.setBold(true);
  const QString editionText = QStringLiteral("The Quarvell Edition");
  Label2[0] = MakeTitleLabel(Canvas, QStringLiteral("Label2(0)"), editionText, edition, QColor(128, 128, 0), 3175, 4860);
  // The same 30-twip offset as the main title (3175,4860 against 3145,4830).
  Label2[1] = MakeTitleLabel(Canvas, QStringLiteral("Label2(1)"), editionText, edition, Qt::yellow, 3145, 4830);

  BuildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();  // the window takes its fixed size now, before it is placed
}

// The menu bar. An item that opens a window names the window's registered name
// (WindowOpeners): it stays present and disabled until a window is registered under that
// name. A new window is hooked in by one line in RegisterWindows(), for example
//   openers.RegisterDialog<frmPoolStn>("frmPoolStn");
// Commands that are not windows (the printer setup, the Quick Tour) are registered the
// same way under "PrinterSetup" and "QuickTour".
void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* season = bar->addMenu(QStringLiteral("&Season"));
  // Season items open a season directly rather than through WindowOpeners, so they are always
  // enabled.
  AddItem(season, QStringLiteral("NFL 199&5"), [this] { OpenSeasonItem(SeasonChoice::Nfl1995); });
  AddItem(season, QStringLiteral("NFL 199&6"), [this] { OpenSeasonItem(SeasonChoice::Nfl1996); });
  AddItem(season, QStringLiteral("NFL Current"), [this] { OpenSeasonItem(SeasonChoice::Current); });

  QMenu* edits = bar->addMenu(QStringLiteral("&Edits"));
  AddWindowItem(edits, QStringLiteral("NFL &Teams"), "frmNFLCity");
  // Once the schedule opener returns, the current season file is loaded again if a current season
  // is open, and any load problems are shown.
  AddWindowItem(edits, QStringLiteral("&NFL Schedule"), "frmSchedule", {}, true, [this] {
                  if (state_.CurrentSeasonOpen) ShowLoadProblems({LoadSeason(state_, kCurrentSeasonFile)});
                });
  // Kept so that UpdateSpreadsItem can re-check it when a season is opened.
  spreadsItem_ = AddWindowItem(edits, QStringLiteral("N&FL Point Spreads"), "frmSpreads");
  AddWindowItem(edits, QStringLiteral("NF&L Scores"), "frmScores");
  edits->addSeparator();
  AddWindowItem(edits, QStringLiteral("Pool &Members"), "frmPlayer");
  // A guarded item first asks MenuRefusal; a refusal is shown and the window is not opened.
  AddWindowItem(edits, QStringLiteral("Pool &Selections"), "frmPicks", GuardedItem::PicksEntry);

  QMenu* nfl = bar->addMenu(QStringLiteral("&NFL Displays"));
  AddWindowItem(nfl, QStringLiteral("Weekly &Results"), "frmNFLResults");
  AddWindowItem(nfl, QStringLiteral("&Team Results"), "frmTResults");
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("&League Standings"), "frmLeague");
  AddWindowItem(nfl, QStringLiteral("&Conference Standings"), "frmConference");
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("&Who's Hot Who's Not"), "frmWhosHot");
  AddWindowItem(nfl, QStringLiteral("Favorite/&Underdog"), "frmFavUnd");
  AddWindowItem(nfl, QStringLiteral("This Weeks &Matchups"), "frmThisWeek");
  AddWindowItem(nfl, QStringLiteral("&Points For/ Points Against"), "frmPFPA");
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("NFL &Graphs"), "frmGraph");
  AddWindowItem(nfl, QStringLiteral("NFL Marque&e"), "frmNFLDisp");
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("The NFL &Analyzer"), "frmAnalyze");

  QMenu* pool = bar->addMenu(QStringLiteral("&Pool Displays"));
  AddWindowItem(pool, QStringLiteral("Player Matri&x"), "frmPMatrix");
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Pool &Standings"), "frmPoolStn");
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Player StatPa&k"), "frmStats", GuardedItem::PlayerStatPak);
  AddWindowItem(pool, QStringLiteral("The Player &Analyst"), "frmPAnalyze", GuardedItem::PlayerAnalyst);
  AddWindowItem(pool, QStringLiteral("Player &Graphs"), "frmPGraph", GuardedItem::PlayerGraphs);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("&The Pool Room"), "frmPoolRoom", GuardedItem::PoolRoom);
  AddWindowItem(pool, QStringLiteral("The Pool &Marquee"), "frmPTape");
  AddWindowItem(pool, QStringLiteral("The P&ool StatPak"), "frmPoolStat");
  AddWindowItem(pool, QStringLiteral("The &Pool Analyst"), "frmOddEnd", GuardedItem::PoolAnalyst);
  AddWindowItem(pool, QStringLiteral("The Pool E&xperts"), "frmExpert", GuardedItem::PoolExperts);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Sports &Box"), "frmOffBar");
  QMenu* digital = pool->addMenu(QStringLiteral("&Digital Pool"));
  AddWindowItem(digital, QStringLiteral("&Edit Players"), "frmDPlayer");
  AddWindowItem(digital, QStringLiteral("&Open Digital Pool"), "frmDPool");

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  AddWindowItem(options, QStringLiteral("&Pool Options"), "frmOptions");
  options->addSeparator();
  // Items passed false open without the hourglass.
  AddWindowItem(options, QStringLiteral("Printer &Setup"), "PrinterSetup", {}, false);
  options->addSeparator();
  // The background is repainted only if the colour window saved a scheme, with the hourglass shown
  // while painting.
  AddWindowItem(options, QStringLiteral("&Background Colors"), "frmBgColor", {}, true, [this] {
                  if (!state_.BgColorSaved) return;
                  SetHourglass(true);
                  PaintBackground();
                  SetHourglass(false);
                });
  options->addSeparator();
  AddItem(options, QStringLiteral("Backup &Data Files to Drive A:"), [this] { BackupDataFiles(); });

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  AddItem(tools, QStringLiteral("&Notepad"), [this] { StartAccessory(Accessory::Notepad); });
  AddItem(tools, QStringLiteral("Clip&board"), [this] { ShowClipboardViewer(); });
  AddItem(tools, QStringLiteral("&Calculator"), [this] { StartAccessory(Accessory::Calculator); });

  QMenu* reports = bar->addMenu(QStringLiteral("&Reports"));
  QMenu* sheets = reports->addMenu(QStringLiteral("&Pick Sheets"));
  AddWindowItem(sheets, QStringLiteral("&Standard"), "frmStandard");
  AddWindowItem(sheets, QStringLiteral("&Compact"), "frmCompact");
  AddWindowItem(sheets, QStringLiteral("&Tear-off"), "frmTearoff");
  AddWindowItem(sheets, QStringLiteral("T&opTen"), "frmTopTen");
  AddWindowItem(sheets, QStringLiteral("&No Excuse"), "frmNoExcuse");
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&All-Picks Report"), "frmMatrix");
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&Sport Box "), "frmSBPrint", {}, false);
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&EZ Entry NFL Sheet"), "frmEzEntry");

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  AddItem(help, QStringLiteral("&Contents"), [this] { ShowHelp(HelpCommand::Contents, 0, this); });
  AddItem(help, QStringLiteral("&Search"), [this] { ShowHelp(HelpCommand::Search, 0, this); });
  help->addSeparator();
  AddWindowItem(help, QStringLiteral("&About"), "frmAbout");
  help->addSeparator();
  AddWindowItem(help, QStringLiteral("&Quick Tour"), "QuickTour", {}, false);
  help->addSeparator();
  // Exit goes through close(), so closeEvent and Unload run just as they do for the title-bar
  // close button.
  AddItem(help, QStringLiteral("&Exit"), [this] { close(); });
}

QAction* frmMain::AddItem(QMenu* menu, const QString& caption, std::function<void()> onClick) {
  QAction* action = menu->addAction(caption);
  // The handler is moved into the lambda, so each action owns its own copy. The window is the
  // context object, so the connection ends when the window does.
  connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
  return action;
}

QAction* frmMain::AddWindowItem(QMenu* menu, const QString& caption, const std::string& window,
                                std::optional<GuardedItem> guard, bool hourglass,
                                std::function<void()> afterClose) {
  // The item is captured by value in the click handler, so the menu keeps its own copy of the
  // name, guard and follow-up.
  const WindowItem item{window, guard, hourglass, std::move(afterClose)};
  // Registration is checked once, when the item is made; only the spreads item is checked again
  // later, by UpdateSpreadsItem.
  const bool registered = openers_.Find(item.window) != nullptr;
  QAction* action = AddItem(menu, caption, [this, item] { OpenWindowItem(item); });
  action->setEnabled(registered);
  return action;
}

void frmMain::OpenWindowItem(const WindowItem& item) {
  if (item.guard) {
    if (const auto box = MenuRefusal(*item.guard, state_)) {
      ShowMessage(ToQString(box->text), ToQString(box->title), MsgIcon::Exclamation, MsgButtons::OK);
      return;
    }
  }
  const WindowOpener* open = openers_.Find(item.window);
  // The opener is looked up again on each click; if none is found, the click does nothing.
  if (!open) return;
  if (item.hourglass) SetHourglass(true);
  (*open)(state_, this);
  // The follow-up runs after the opener returns, whatever the window did.
  if (item.afterClose) item.afterClose();
}

void frmMain::OpenSeasonItem(SeasonChoice choice) {
  // The spreads item is updated before any box appears: first the load problems, then the season
  // message.
  const SeasonOpened opened = OpenSeason(state_, choice);
  UpdateSpreadsItem();
  ShowLoadProblems({opened.load});
  ShowMessage(ToQString(opened.box.text), ToQString(opened.box.title), MsgIcon::Information,
              MsgButtons::OK);
}

void frmMain::UpdateSpreadsItem() {
  // Enabled only while a current season is open and a frmSpreads opener is registered.
  spreadsItem_->setEnabled(state_.CurrentSeasonOpen && openers_.Find("frmSpreads"));
}

void frmMain::BackupDataFiles() {
  // Anything but OK on the drive prompt ends the backup before the folder chooser opens.
  if (ShowMessage(QStringLiteral("Make sure you have a disk inserted in drive A: before continuing."),
                  kBackupTitle, MsgIcon::Information, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  // The first backup starts the folder chooser in the home folder; later ones start in the folder
  // chosen last.
  if (lastBackupFolder_.empty())
    lastBackupFolder_ = QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
  const auto folder = ChooseFolder(kBackupTitle, lastBackupFolder_, this);
  if (!folder) return;
  // The folder is remembered as soon as it is chosen, even if the copy then fails.
  lastBackupFolder_ = *folder;
  const BackupResult result = quarvell::BackupDataFiles(state_.ProgramFolder, *folder);
  if (result.error) {
    // On error only the error is shown; no summary follows.
    ShowCommandError(*result.error);
    return;
  }
  ShowMessage(ToQString(BackupSummary(result.copied)), kBackupTitle, MsgIcon::Information,
              MsgButtons::OKCancel);
}

void frmMain::StartAccessory(Accessory accessory) {
  // Not finding the program and failing to start it both lead to the same not-installed box.
  const auto program = FindProgram(AccessoryPrograms(accessory));
  if (!program || !StartProgram(*program)) {
    ShowMessage(ToQString(NotInstalledText(accessory)), QStringLiteral("Program Not Installed"),
                MsgIcon::Critical, MsgButtons::OK);
  }
}

void frmMain::ShowClipboardViewer() { ClipboardViewer::Open(); }

void frmMain::Load(QWidget* splash) {
  LoadStartupValues(state_, GetColorCount());
  CenterForm(this);
  // The background is painted before the splash window closes, so the main window is never seen
  // unpainted after it.
  PaintBackground();
  if (splash) splash->close();
  SetHourglass(false);
  // Each folder that could not be created gets a box of its own.
  for (const FolderFailure& failure : CreateOutputFolders(state_.ProgramFolder)) {
    ShowMessage(QStringLiteral("The folder \"%1\" could not be created (%2).\r\n"
                               "Text files and web pages will be written into the program folder.")
                    .arg(ToQString(failure.name), ToQString(failure.reason)),
                QStringLiteral("Quarvell 2.2"), MsgIcon::Exclamation, MsgButtons::OK);
  }
}

void frmMain::PaintBackground() {
  const BackgroundScheme* scheme = FindBackgroundScheme(state_.ColorScheme);
  if (!scheme) return;
  // The layout is activated so the window and canvas have their final sizes before they are
  // measured.
  if (QLayout* l = layout()) l->activate();
  const qreal ratio = devicePixelRatioF();
  // The pixmap is made at the screen's pixel ratio so it stays sharp: a 600x350 canvas at ratio 2
  // becomes a 1200x700 pixmap drawn over 600x350.
  QPixmap picture(Canvas->size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  // The scheme is given the whole window's size in twips, menu bar included, while it draws into
  // the canvas rectangle in pixels.
  const QSizeF outer(PixelsToTwipsX(width(), this), PixelsToTwipsY(height(), this));
  PaintScheme(painter, QRectF(QPointF(0, 0), QSizeF(Canvas->size())), outer, state_.ColorScheme);
  painter.end();
  Canvas->SetPicture(std::move(picture));
  // Only the main title pair is recoloured; the edition labels keep their construction colours.
  SetLabelColor(Label1[1], scheme->titleFront);
  SetLabelColor(Label1[0], scheme->titleShadow);
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Smaller resizes keep the picture already painted.
  if (PixelsToTwipsY(height(), this) > kResizeRepaintHeight) PaintBackground();
}

void frmMain::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

void frmMain::Unload() {
  // The flag makes the work run once, even if Unload is reached again.
  if (unloaded_) return;
  unloaded_ = true;
  const FileResult saved = SaveSetting(state_, "Quarvell", "CurrentWeek", state_.CurrentWeek);
  // A failed save is reported, but closing goes on.
  if (!saved) ShowWriteFailure(saved);
  // Every other window of the program closes with the main window, the last opened first.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    // Hidden windows are left as they are; only visible ones are closed.
    if (*it != this && (*it)->isVisible()) (*it)->close();
  }
  // Sent after the other windows have been closed.
  emit unloaded();
}

}  // namespace quarvell
