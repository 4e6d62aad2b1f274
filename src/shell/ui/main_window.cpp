/*
 * Builds and runs the main window: a fixed-size canvas that keeps a painted background under two
 * pairs of shadowed labels, and a menu bar whose items either run a command or open a window
 * registered in the WindowContext. BuildMenus wires every item through AddItem or AddWindowItem,
 * and a window item's click goes through OpenWindowItem, which tests its refusal guard, opens the
 * window and then runs its after-close step. Load must follow construction: it makes the hidden
 * marquee, loads start values, centres and paints the window and closes the splash. Closing runs
 * Unload once, which saves the current week, releases the marquee, closes the other visible
 * top-level windows and emits unloaded.
 */
#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>

#include "data/backup.h"
#include "data/data_saves.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "platform/qt/folder_dialog.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/qt_text.h"
#include "shell/ui/clipboard_viewer_window.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"
#include "widgets/ui/background_painter.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/load_problem_boxes.h"
#include "widgets/ui/program_icon.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The client area and the title labels, in twips.
constexpr int kClientWidth = 9165;
constexpr int kClientHeight = 5325;
// resizeEvent repaints the background only when the window's height in twips is above this value.
constexpr int kResizeRepaintHeight = 6040;

// One title shared by the drive prompt, the folder dialog and the summary box of a backup.
const QString kBackupTitle = QStringLiteral("Backup Quarvell Data Files");

// Returns a copy of the look with only its colour replaced, so a shadow and its front label share
// one Look and differ in colour alone.
Look WithColor(Look look, QColor color) {
  look.Color = color;
  return look;
}

// Recolours the label's text through the WindowText role of its palette, which is how
// PaintBackground follows a new colour scheme.
void SetLabelColor(QLabel* label, Rgb color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(p);
}

}  // namespace

// The canvas keeps showing this picture until the next call; update() only schedules the repaint.
void BackgroundCanvas::SetPicture(QPixmap picture) {
  picture_ = std::move(picture);
  update();
}

// Before the first SetPicture the pixmap is null and nothing is drawn over the widget's own
// background.
void BackgroundCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

frmMain::frmMain(ProgramState& state, const WindowOpeners& openers, QWidget* parent)
    : QMainWindow(parent), state_(state), context_{state, openers} {
  setObjectName(ToQString(windows::frmMain));
  setWindowTitle(QStringLiteral("Brellmont Office Football Pools "));
  setWindowIcon(ProgramIcon());
  // Only the title, system menu, minimise and close buttons are requested; with no maximise button
  // the window matches its fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  Canvas = new BackgroundCanvas(this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  // The canvas size, converted from twips for this window's display, is what the fixed-size layout
  // later gives the whole window.
  Canvas->setFixedSize(TwipsToPixelsX(kClientWidth, this), TwipsToPixelsY(kClientHeight, this));
  setCentralWidget(Canvas);

  // PicDisplay stays hidden; it serves only as the drawing surface handed to the marquee in Load.
  PicDisplay = new QWidget(Canvas);
  PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
  PicDisplay->hide();

  // The shadow first, so that the front copy lies over it.
  const FormBuilder canvas(Canvas);
  const QString titleText = QStringLiteral("The  1997  Office  Football  Pool");
  const Look title{
      .Family = "Times New Roman", .Points = 24, .Bold = true, .Italic = true, .Transparent = true};
  // The shadow sits 30 twips right of and below the front copy: (1335, 4140) against (1305, 4110).
  Label1[0] =
      canvas.Label("Label1(0)", titleText, {1335, 4140}, WithColor(title, QColor(0, 0, 255)));
  Label1[1] = canvas.Label("Label1(1)", titleText, {1305, 4110}, WithColor(title, Qt::white));
  const QString editionText = QStringLiteral("The Quarvell Edition");
  const Look edition{
      .Family = "Times New Roman", .Points = 14.25, .Bold = true, .Transparent = true};
  // The edition keeps the same 30-twip offset: (3175, 4860) against (3145, 4830).
  Label2[0] =
      canvas.Label("Label2(0)", editionText, {3175, 4860}, WithColor(edition, QColor(128, 128, 0)));
  Label2[1] = canvas.Label("Label2(1)", editionText, {3145, 4830}, WithColor(edition, Qt::yellow));

  BuildMenus();
  // The window is held at the layout's size hint, the canvas plus the menu bar, so the user cannot
  // resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();  // the window takes its fixed size now, before it is placed
}

// The menu bar. An item that opens a window names the window's registered name
// (WindowOpeners): it stays present and disabled until a window is registered under that
// name. A new window is hooked in by one line in RegisterWindows(), for example
//   openers.RegisterDialog<frmPoolStn>(windows::frmPoolStn);
// Commands that are not windows (the printer setup, the Quick Tour) are registered the
// same way under "PrinterSetup" and "QuickTour".
void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* season = bar->addMenu(QStringLiteral("&Season"));
  AddItem(season, QStringLiteral("NFL 199&5"), [this] { OpenSeasonItem(SeasonChoice::Nfl1995); });
  AddItem(season, QStringLiteral("NFL 199&6"), [this] { OpenSeasonItem(SeasonChoice::Nfl1996); });
  AddItem(season, QStringLiteral("NFL Current"), [this] { OpenSeasonItem(SeasonChoice::Current); });

  QMenu* edits = bar->addMenu(QStringLiteral("&Edits"));
  AddWindowItem(edits, QStringLiteral("NFL &Teams"), windows::frmNFLCity);
  // When the schedule window has closed, the current season is read again from its file, but only
  // while the current season is open, and any read failure is shown.
  AddWindowItem(edits, QStringLiteral("&NFL Schedule"), windows::frmSchedule, {}, true, [this] {
    if (state_.CurrentSeasonOpen) ShowLoadProblems({LoadSeason(state_, kCurrentSeasonFile)});
  });
  // The action is kept so that UpdateSpreadsItem can switch it off when a past season is opened.
  spreadsItem_ = AddWindowItem(edits, QStringLiteral("N&FL Point Spreads"), windows::frmSpreads);
  AddWindowItem(edits, QStringLiteral("NF&L Scores"), windows::frmScores);
  edits->addSeparator();
  AddWindowItem(edits, QStringLiteral("Pool &Members"), windows::frmPlayer);
  // A guarded item first asks MenuRefusal, and when a refusal comes back its box shows instead of
  // the window.
  AddWindowItem(edits, QStringLiteral("Pool &Selections"), windows::frmPicks,
                GuardedItem::PicksEntry);

  QMenu* nfl = bar->addMenu(QStringLiteral("&NFL Displays"));
  AddWindowItem(nfl, QStringLiteral("Weekly &Results"), windows::frmNFLResults);
  AddWindowItem(nfl, QStringLiteral("&Team Results"), windows::frmTResults);
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("&League Standings"), windows::frmLeague);
  AddWindowItem(nfl, QStringLiteral("&Conference Standings"), windows::frmConference);
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("&Who's Hot Who's Not"), windows::frmWhosHot);
  AddWindowItem(nfl, QStringLiteral("Favorite/&Underdog"), windows::frmFavUnd);
  AddWindowItem(nfl, QStringLiteral("This Weeks &Matchups"), windows::frmThisWeek);
  AddWindowItem(nfl, QStringLiteral("&Points For/ Points Against"), windows::frmPFPA);
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("NFL &Graphs"), windows::frmGraph);
  AddWindowItem(nfl, QStringLiteral("NFL Marque&e"), windows::frmNFLDisp);
  nfl->addSeparator();
  AddWindowItem(nfl, QStringLiteral("The NFL &Analyzer"), windows::frmAnalyze);

  QMenu* pool = bar->addMenu(QStringLiteral("&Pool Displays"));
  AddWindowItem(pool, QStringLiteral("Player Matri&x"), windows::frmPMatrix);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Pool &Standings"), windows::frmPoolStn);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Player StatPa&k"), windows::frmStats,
                GuardedItem::PlayerStatPak);
  AddWindowItem(pool, QStringLiteral("The Player &Analyst"), windows::frmPAnalyze,
                GuardedItem::PlayerAnalyst);
  AddWindowItem(pool, QStringLiteral("Player &Graphs"), windows::frmPGraph,
                GuardedItem::PlayerGraphs);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("&The Pool Room"), windows::frmPoolRoom,
                GuardedItem::PoolRoom);
  AddWindowItem(pool, QStringLiteral("The Pool &Marquee"), windows::frmPTape);
  AddWindowItem(pool, QStringLiteral("The P&ool StatPak"), windows::frmPoolStat);
  AddWindowItem(pool, QStringLiteral("The &Pool Analyst"), windows::frmOddEnd,
                GuardedItem::PoolAnalyst);
  AddWindowItem(pool, QStringLiteral("The Pool E&xperts"), windows::frmExpert,
                GuardedItem::PoolExperts);
  pool->addSeparator();
  AddWindowItem(pool, QStringLiteral("Sports &Box"), windows::frmOffBar);
  QMenu* digital = pool->addMenu(QStringLiteral("&Digital Pool"));
  AddWindowItem(digital, QStringLiteral("&Edit Players"), windows::frmDPlayer);
  AddWindowItem(digital, QStringLiteral("&Open Digital Pool"), windows::frmDPool);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  AddWindowItem(options, QStringLiteral("&Pool Options"), windows::frmOptions);
  options->addSeparator();
  // Printer setup opens without the hourglass.
  AddWindowItem(options, QStringLiteral("Printer &Setup"), windows::PrinterSetup, {}, false);
  options->addSeparator();
  // The background is repainted only when the colour window reports a saved choice, with the
  // hourglass shown during the repaint.
  AddWindowItem(options, QStringLiteral("&Background Colors"), windows::frmBgColor, {}, true,
                [this] {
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
  AddWindowItem(sheets, QStringLiteral("&Standard"), windows::frmStandard);
  AddWindowItem(sheets, QStringLiteral("&Compact"), windows::frmCompact);
  AddWindowItem(sheets, QStringLiteral("&Tear-off"), windows::frmTearoff);
  AddWindowItem(sheets, QStringLiteral("T&opTen"), windows::frmTopTen);
  AddWindowItem(sheets, QStringLiteral("&No Excuse"), windows::frmNoExcuse);
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&All-Picks Report"), windows::frmMatrix);
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&Sport Box "), windows::frmSBPrint, {}, false);
  reports->addSeparator();
  AddWindowItem(reports, QStringLiteral("&EZ Entry NFL Sheet"), windows::frmEzEntry);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  AddItem(help, QStringLiteral("&Contents"), [this] { ShowHelp(HelpCommand::Contents, 0, this); });
  AddItem(help, QStringLiteral("&Search"), [this] { ShowHelp(HelpCommand::Search, 0, this); });
  help->addSeparator();
  AddWindowItem(help, QStringLiteral("&About"), windows::frmAbout);
  help->addSeparator();
  AddWindowItem(help, QStringLiteral("&Quick Tour"), windows::QuickTour, {}, false);
  help->addSeparator();
  // close() leads to closeEvent, and so to Unload, as the window's close button does.
  AddItem(help, QStringLiteral("&Exit"), [this] { close(); });
}

// The click lambda is connected with this window as its context, so the connection ends when the
// window is destroyed; the action is returned so that callers can enable or tag it.
QAction* frmMain::AddItem(QMenu* menu, const QString& caption, std::function<void()> onClick) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
  return action;
}

// The enabled state is taken once, here, from CanOpen; only the spreads item is changed again
// later.
QAction* frmMain::AddWindowItem(QMenu* menu, const QString& caption, std::string_view window,
                                std::optional<GuardedItem> guard, bool hourglass,
                                std::function<void()> afterClose) {
  // The item is copied into the click lambda, and its Window is a string_view, so the characters
  // it views must outlive the action.
  const WindowItem item{window, guard, hourglass, std::move(afterClose)};
  QAction* action = AddItem(menu, caption, [this, item] { OpenWindowItem(item); });
  action->setEnabled(context_.CanOpen(window));
  action->setProperty(kWindowProperty, ToQString(window));
  return action;
}

// The order is guard, then open, then the after-close step; the step runs only when Open reports
// success.
void frmMain::OpenWindowItem(const WindowItem& item) {
  if (item.Guard) {
    if (const auto box = MenuRefusal(*item.Guard, state_)) {
      ShowMessage(ToQString(box->Text), ToQString(box->Title), MsgIcon::Exclamation,
                  MsgButtons::OK);
      return;
    }
  }
  if (!context_.Open(item.Window, this, item.Hourglass)) return;
  if (item.AfterClose) item.AfterClose();
}

// The spreads item is updated before any box appears, then the load problems show, then the
// season's own message.
void frmMain::OpenSeasonItem(SeasonChoice choice) {
  const SeasonOpened opened = OpenSeason(state_, choice);
  UpdateSpreadsItem();
  ShowLoadProblems({opened.Load});
  ShowMessage(ToQString(opened.Box.Text), ToQString(opened.Box.Title), MsgIcon::Information,
              MsgButtons::OK);
}

// Enabled only while the current season is open and a spreads window is registered; choosing NFL
// 1995, for example, turns it off.
void frmMain::UpdateSpreadsItem() {
  spreadsItem_->setEnabled(state_.CurrentSeasonOpen && context_.CanOpen(windows::frmSpreads));
}

// Runs the backup as a chain of steps: the drive prompt, the folder choice, the copy, and then a
// warning, an error or the summary.
void frmMain::BackupDataFiles() {
  if (ShowMessage(
          QStringLiteral("Make sure you have a disk inserted in drive A: before continuing."),
          kBackupTitle, MsgIcon::Information, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  // The first backup starts the folder dialog at the home folder; later backups start at the
  // folder chosen last.
  if (lastBackupFolder_.empty())
    lastBackupFolder_ =
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
  const auto folder = ChooseFolder(kBackupTitle, lastBackupFolder_, this);
  if (!folder) return;
  lastBackupFolder_ = *folder;
  // The qualified name calls the data-layer backup, not this member function of the same name.
  const BackupResult result = quarvell::BackupDataFiles(state_.ProgramFolder, *folder);
  // The warning is shown even when an error follows it.
  if (!result.Warning.empty()) ShowSaveWarning(result.Warning);
  if (result.Error) {
    ShowCommandError(*result.Error);
    return;
  }
  // The summary box offers OK and Cancel, but its answer is not used.
  ShowMessage(ToQString(BackupSummary(result.Copied)), kBackupTitle, MsgIcon::Information,
              MsgButtons::OKCancel);
}

// One box covers both cases: no candidate program found, or the one found failed to start.
void frmMain::StartAccessory(Accessory accessory) {
  const auto program = FindProgram(AccessoryPrograms(accessory));
  if (!program || !StartProgram(*program)) {
    ShowMessage(ToQString(NotInstalledText(accessory)), QStringLiteral("Program Not Installed"),
                MsgIcon::Critical, MsgButtons::OK);
  }
}

// Open reuses the single viewer when one is already open.
void frmMain::ShowClipboardViewer() { ClipboardViewer::Open(); }

void frmMain::Load(QWidget* splash) {
  // The main window's marquee object, on the hidden PicDisplay: never shown, so it never ticks.
  marquee_ = new MarqoElectronicDisplay(this);
  SetupMarquee(*marquee_, {.LampColor = 0xFFFF,
                           .EffectCode = 3,
                           .DisplaySurface = PicDisplay,
                           .MessageText = "Marqo Electronic Message"});
  // A settings file that could not be read is noted among the protected files, whose boxes
  // come once the window shows.
  static_cast<void>(LoadStartupValues(state_, GetColorCount()));
  // The window is centred and painted before the splash closes.
  CenterForm(this);
  PaintBackground();
  if (splash) splash->close();
  SetHourglass(false);
  // Each folder that could not be created gets its own box, in the order CreateOutputFolders
  // returns them.
  for (const FolderFailure& failure : CreateOutputFolders(state_.ProgramFolder)) {
    ShowMessage(QStringLiteral("The folder \"%1\" could not be created (%2).\r\n"
                               "Text files and web pages will be written into the program folder.")
                    .arg(ToQString(failure.Name), ToQString(failure.Reason)),
                QStringLiteral("Quarvell 2.2"), MsgIcon::Exclamation, MsgButtons::OK);
  }
}

// An unknown scheme leaves both the picture and the label colours as they were.
void frmMain::PaintBackground() {
  const BackgroundScheme* scheme = FindBackgroundScheme(state_.ColorScheme);
  if (!scheme) return;
  // Activating the layout first gives the canvas its final size before the pixmap is sized from
  // it.
  if (QLayout* l = layout()) l->activate();
  const qreal ratio = devicePixelRatioF();
  // The pixmap is made in device pixels and carries the ratio, so the painter works in logical
  // pixels: a 600×350 canvas at ratio 2 gives a 1200×700 pixmap.
  QPixmap picture(Canvas->size() * ratio);
  picture.setDevicePixelRatio(ratio);
  // Black shows wherever the scheme paints nothing.
  picture.fill(Qt::black);
  QPainter painter(&picture);
  // The scheme gets the canvas rectangle to paint and the whole window's size in twips.
  const QSizeF outer(PixelsToTwipsX(width(), this), PixelsToTwipsY(height(), this));
  PaintScheme(painter, QRectF(QPointF(0, 0), QSizeF(Canvas->size())), outer, state_.ColorScheme);
  painter.end();
  Canvas->SetPicture(std::move(picture));
  // Only the title pair is recoloured; the edition labels keep the colours given in the
  // constructor.
  SetLabelColor(Label1[1], scheme->TitleFront);
  SetLabelColor(Label1[0], scheme->TitleShadow);
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Heights at or below kResizeRepaintHeight skip the repaint; Load paints once in any case.
  if (PixelsToTwipsY(height(), this) > kResizeRepaintHeight) PaintBackground();
}

void frmMain::closeEvent(QCloseEvent* event) {
  Unload();
  // The close is always accepted; the main window cannot refuse it.
  event->accept();
}

void frmMain::Unload() {
  // The flag makes a second close do nothing, so the week is saved and unloaded is emitted only
  // once.
  if (unloaded_) return;
  unloaded_ = true;
  ReportSave(SaveSetting(state_, "Quarvell", "CurrentWeek", state_.CurrentWeek));
  ReleaseMarquee(marquee_);
  // Every other window of the program closes with the main window, the last opened first.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (*it != this && (*it)->isVisible()) (*it)->close();
  }
  // Emitted after the other windows have been closed; StartQuarvell connects it to quit.
  emit unloaded();
}

}  // namespace quarvell
