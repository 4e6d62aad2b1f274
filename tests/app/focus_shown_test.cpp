// The control that has the keyboard shows its focus mark from the moment its window opens: every
// window, and every box a window opens, looks the same as it opens as after Tab and Shift+Tab
// have brought the keyboard back to the control it opened on, and that control is drawn as
// focused by the keyboard from the start.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/window_key_walk.h"
#include "output/ui/output_destination_window.h"
#include "support/window_driver.h"
#include "widgets/marquee/ui/lamp_panel_widget.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;
using test::Step;
using test::WindowDriver;

// What the active window showed at one moment.
struct Sight {
  QPointer<QWidget> Window;
  QPointer<QWidget> Focus;
  QImage Picture;  // its lamp panels blanked: they move by themselves
};

Sight LookAt(QWidget* window) {
  Sight sight{window, window ? window->focusWidget() : nullptr, {}};
  if (!window) return sight;
  sight.Picture = window->grab().toImage();
  QPainter blank(&sight.Picture);
  for (const LampPanelWidget* panel : window->findChildren<LampPanelWidget*>())
    blank.fillRect(QRect(panel->mapTo(window, QPoint()), panel->size()), Qt::black);
  return sight;
}

// How the window looked after Tab, Shift+Tab against how it opened: "same", else what differed.
std::string Compare(const Sight& opened, const Sight& back) {
  if (!opened.Window || opened.Window != back.Window) return "another window is active";
  if (opened.Focus != back.Focus)
    return "the keyboard came back to " +
           (back.Focus ? back.Focus->objectName().toStdString() : "nothing");
  if (opened.Picture.size() != back.Picture.size()) return "its size changed";
  int differ = 0;
  for (int y = 0; y < opened.Picture.height(); ++y)
    for (int x = 0; x < opened.Picture.width(); ++x)
      differ += opened.Picture.pixel(x, y) != back.Picture.pixel(x, y);
  return differ == 0 ? "same" : std::to_string(differ) + " pixels differ";
}

// The lists of a window that Tab reaches: shown, enabled, with lines.
std::vector<QListView*> ListsOf(QWidget* window) {
  std::vector<QListView*> lists;
  for (QListView* list : window->findChildren<QListView*>())
    if (list->window() == window && list->isVisibleTo(window) && list->isEnabled() &&
        (list->focusPolicy() & Qt::TabFocus) && list->model()->rowCount() > 0)
      lists.push_back(list);
  return lists;
}

// Gives the list the keyboard as Tab does, unless it has it.
void GiveTheKeyboard(QListView* list) {
  if (!list->hasFocus()) list->setFocus(Qt::TabFocusReason);
}

// The relative luminance of a colour, as the contrast of two colours is measured.
double Luminance(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The contrast ratio of two colours: 1 for the same, 21 for black on white.
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FocusShown : public test::WindowKeyWalk {
 protected:
  // A text box's caret is shown without blinking: two pictures differ only where the window
  // changed.
  FocusShown() : WindowKeyWalk("full_season") {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }
  ~FocusShown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }

  // Opens a window (`before` leads from what `open` opened to the window looked at), looks at
  // it, presses Tab then Shift+Tab, looks again and closes it (`after` closes what opened it).
  void ExpectSameAfterTabAndShiftTab(const std::string& what, std::function<void()> open,
                                     std::vector<Step> before = {},
                                     const std::vector<Step>& after = {}) {
    SCOPED_TRACE(what);
    LoadFolder();  // each window starts from the whole fixture
    auto opened = std::make_shared<Sight>();
    before.push_back(WindowDriver::Do([this, opened, what] {
      *opened = LookAt(driver.ActiveWindow());
      ASSERT_TRUE(opened->Focus) << what << ": no control has the keyboard";
      QStyleOption option;
      option.initFrom(opened->Focus);
      const QStyle::State marked = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
      EXPECT_EQ(option.state & marked, marked)
          << what << ": " << opened->Focus->objectName().toStdString()
          << " is not drawn as focused by the keyboard";
    }));
    std::vector<Step> closing = {
        WindowDriver::Do([this, opened, what] {
          EXPECT_EQ(Compare(*opened, LookAt(driver.ActiveWindow())), "same")
              << what << " after Tab, Shift+Tab";
        }),
        driver.Close(), NoIfAsked()};
    closing.insert(closing.end(), after.begin(), after.end());
    RunWalk(std::move(open), before,
            driver.Keys({{Qt::Key_Tab, {}, {}}, {Qt::Key_Backtab, Qt::ShiftModifier, {}}}),
            closing);
  }

  // Opens a window as ExpectSameAfterTabAndShiftTab does and runs `look` on it.
  void LookAtWindow(const std::string& what, std::function<void()> open, std::vector<Step> before,
                    const std::function<void(QWidget*)>& look,
                    const std::vector<Step>& after = {}) {
    SCOPED_TRACE(what);
    LoadFolder();
    std::vector<Step> closing = {driver.Close(), NoIfAsked()};
    closing.insert(closing.end(), after.begin(), after.end());
    RunWalk(std::move(open), before,
            WindowDriver::Do([this, look] { look(driver.ActiveWindow()); }), closing);
  }

 private:
  const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_F(FocusShown, EveryWindowAsItOpens) {
  for (const std::string& name : openers.Names()) {
    // Printer Setup is the system's dialog; the tour opens the windows walked here.
    if (name == windows::PrinterSetup || name == windows::QuickTour) continue;
    ExpectSameAfterTabAndShiftTab(name, Opening(name));
  }
}

TEST_F(FocusShown, EveryBoxAWindowOpens) {
  const auto close = [this] { return std::vector<Step>{driver.Close(), NoIfAsked()}; };
  ExpectSameAfterTabAndShiftTab("output dialog", [this] {
    frmPNFLResults window(state);
    window.exec();
  });
  ExpectSameAfterTabAndShiftTab("analyst's output dialog", Opening(windows::frmPAnalyze),
                                {driver.Click("cmdPrint")}, close());
  ExpectSameAfterTabAndShiftTab("copies", Opening(windows::frmOffBar),
                                {driver.Click("cmdImport"), driver.Click("cmdPrint")}, close());
  ExpectSameAfterTabAndShiftTab("matchup", Opening(windows::frmThisWeek),
                                {driver.Click("OpGame(0)"), driver.Click("cmdView")}, close());
  ExpectSameAfterTabAndShiftTab("add player", Opening(windows::frmPlayer), {driver.Click("cmdAdd")},
                                close());
  ExpectSameAfterTabAndShiftTab(
      "edit player", Opening(windows::frmPlayer),
      {driver.Select("lstPlayer", ItemRef{0, {}}), driver.Click("cmdEdit")}, close());
  ExpectSameAfterTabAndShiftTab("edit team", Opening(windows::frmNFLCity),
                                {driver.Select("lstTeam", ItemRef{0, {}}), driver.Click("CmdEdit")},
                                close());
}

// The first Down on a list selects the line its focus mark is on, whatever kind of list: the
// list that has the keyboard as its window opens, and every other list as Tab brings the
// keyboard to it.
TEST_F(FocusShown, AListsFirstDownSelectsItsMarkedLine) {
  std::map<std::string, int> kinds;  // the lists looked at, by kind
  const auto firstDown = [&kinds](QWidget* window) {
    for (QListView* list : ListsOf(window)) {
      SCOPED_TRACE(list->objectName().toStdString());
      GiveTheKeyboard(list);
      if (list->selectionModel()->hasSelection()) continue;  // the arrow moves from the selection
      const QModelIndex current = list->currentIndex();
      const int marked = current.isValid() ? current.row() : 0;
      QTest::keyClick(list, Qt::Key_Down);
      std::vector<int> selected;
      for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        selected.push_back(index.row());
      EXPECT_EQ(selected, std::vector<int>{marked});
      ++kinds[qobject_cast<FastLineList*>(list)  ? "fast"
              : qobject_cast<QListWidget*>(list) ? "plain"
                                                 : list->metaObject()->className()];
    }
  };
  for (const std::string& name : openers.Names()) {
    if (name == windows::PrinterSetup || name == windows::QuickTour) continue;
    LookAtWindow(name, Opening(name), {}, firstDown);
  }
  LookAtWindow("matchup", Opening(windows::frmThisWeek),
               {driver.Click("OpGame(0)"), driver.Click("cmdView")}, firstDown,
               {driver.Close(), NoIfAsked()});
  EXPECT_GT(kinds["fast"], 0);
  EXPECT_GT(kinds["plain"], 1);  // the team editor's and the team results'
}

// A list drawn on navy shows its focus mark in a colour that stands out from the navy, by the
// contrast asked of a control's outline against what is next to it (3 to 1): the matchup list
// as it opens, the team results' list as Tab brings the keyboard to it.
TEST_F(FocusShown, AMarkOnANavyListCanBeSeen) {
  const auto contrast = [](const char* name) {
    return [name](QWidget* window) {
      auto* list = window->findChild<QListView*>(QString::fromLatin1(name));
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 128));
      GiveTheKeyboard(list);
      const QImage marked = list->viewport()->grab().toImage();
      list->clearFocus();
      const QImage unmarked = list->viewport()->grab().toImage();
      GiveTheKeyboard(list);
      // How far the mark stands out from what it is drawn over, at its clearest pixel.
      double strongest = 0;
      int pixels = 0;
      for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
          if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
            ++pixels;
            strongest = std::max(strongest, Contrast(marked.pixel(x, y), unmarked.pixel(x, y)));
          }
      EXPECT_GT(pixels, 0) << "no mark is drawn";
      EXPECT_GE(strongest, 3.0) << pixels << " pixels of the mark";
    };
  };
  LookAtWindow("matchup", Opening(windows::frmThisWeek),
               {driver.Click("OpGame(0)"), driver.Click("cmdView")}, contrast("List1"),
               {driver.Close(), NoIfAsked()});
  LookAtWindow("team results", Opening(windows::frmTResults), {}, contrast("lstTResults"));
}

}  // namespace
}  // namespace quarvell
