// Every week spinner and copies bar of every window, walked with the keys: Tab reaches each
// one in its window's tab order, and the arrow keys (and Page Up and Page Down on the bar)
// step it as a click on its arrows does.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/window_key_walk.h"
#include "output/ui/output_destination_window.h"
#include "support/window_driver.h"
#include "widgets/ui/spin_button.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::Step;
using test::StepResult;
using test::WindowDriver;

bool Usable(const QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(w->window()); }

// The spinners and copies bars of the window that the keyboard can reach.
std::vector<QPointer<QWidget>> StepControlsOf(QWidget* window) {
  std::vector<QPointer<QWidget>> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !Usable(w)) continue;
    if (qobject_cast<SpinButton*>(w) || qobject_cast<QScrollBar*>(w)) controls.emplace_back(w);
  }
  return controls;
}

// One step that tabs through the active window until it has reached and stepped every spinner
// and copies bar, a key at a time, each when the program has come to rest after the one
// before. Boxes a step shows (a week at its limit) are answered. `walked` counts the controls.
class StepWalk {
 public:
  StepWalk(WindowDriver& driver, int* walked) : driver_(driver), walked_(walked) {}

  StepResult operator()() {
    if (driver_.PendingBox()) {
      driver_.Answer(MsgResult::OK)();
      return StepResult::NotYet(QStringLiteral("answering a box"));
    }
    if (!window_) {
      window_ = driver_.ActiveWindow();
      if (!window_) return StepResult::NotYet(QStringLiteral("no window"));
      controls_ = StepControlsOf(window_);
    }
    const QString failure = Next();
    if (!failure.isEmpty())
      return StepResult::Failed(QStringLiteral("%1: %2").arg(window_->objectName(), failure));
    if (done_) return StepResult::Ok();
    return StepResult::NotYet(QStringLiteral("walking the spinners"));
  }

 private:
  QWidget* Focus() const { return window_->focusWidget(); }
  // Presses the key on the control stepped (a step may move the focus, as a click does), else
  // on the focused control.
  void Press(int key) {
    QPointer<QWidget> target = current_ ? current_.data() : Focus() ? Focus() : window_.data();
    driver_.Post([target, key] {
      if (target) QTest::keyClick(target, static_cast<Qt::Key>(key));
    });
  }
  QString Unreached() const {
    QStringList names;
    for (const auto& c : controls_)
      if (c && !stepped_.count(c)) names << c->objectName();
    return names.join(QStringLiteral(", "));
  }

  QString Next() {
    if (!current_) {
      if (Unreached().isEmpty()) {
        done_ = true;
        return {};
      }
      QWidget* focus = Focus();
      const bool isControl = std::any_of(controls_.begin(), controls_.end(),
                                         [focus](const auto& c) { return c == focus; });
      if (focus && isControl && !stepped_.count(focus)) {
        current_ = focus;
        phase_ = 0;
      } else {
        if (++tabs_ > 300) return QStringLiteral("Tab never reached %1").arg(Unreached());
        Press(Qt::Key_Tab);
        return {};
      }
    }
    if (auto* spin = qobject_cast<SpinButton*>(current_.data())) return StepSpin(spin);
    if (auto* bar = qobject_cast<QScrollBar*>(current_.data())) return StepBar(bar);
    return QStringLiteral("the control went away");
  }

  QString StepSpin(SpinButton* spin) {
    switch (phase_++) {
      case 0:
        ups_ = downs_ = 0;
        QObject::connect(spin, &SpinButton::stepped, window_,
                         [this](int delta) { ++(delta > 0 ? ups_ : downs_); });
        Press(Qt::Key_Up);
        return {};
      case 1:
        if (ups_ != 1)
          return QStringLiteral("Up on %1 stepped %2 times").arg(spin->objectName()).arg(ups_);
        Press(Qt::Key_Down);
        return {};
      case 2:
        if (downs_ != 1)
          return QStringLiteral("Down on %1 stepped %2 times").arg(spin->objectName()).arg(downs_);
        Press(Qt::Key_Right);
        return {};
      case 3:
        if (ups_ != 2) return QStringLiteral("Right on %1 did not step up").arg(spin->objectName());
        Press(Qt::Key_Left);
        return {};
      default:
        if (downs_ != 2)
          return QStringLiteral("Left on %1 did not step down").arg(spin->objectName());
        QObject::disconnect(spin, nullptr, window_, nullptr);
        return Stepped();
    }
  }

  QString StepBar(QScrollBar* bar) {
    struct KeyStep {
      int Key;
      int Change;
    };
    static const KeyStep keys[] = {{Qt::Key_Right, 1}, {Qt::Key_PageUp, 5},    {Qt::Key_Up, 1},
                                   {Qt::Key_Down, -1}, {Qt::Key_PageDown, -5}, {Qt::Key_Left, -1}};
    if (phase_ > 0) {
      const KeyStep& k = keys[phase_ - 1];
      const int expected = std::clamp(value_ + k.Change, bar->minimum(), bar->maximum());
      if (bar->value() != expected)
        return QStringLiteral("key %1 on %2 moved it from %3 to %4, not %5")
            .arg(k.Key)
            .arg(bar->objectName())
            .arg(value_)
            .arg(bar->value())
            .arg(expected);
    }
    if (phase_ == static_cast<int>(std::size(keys))) return Stepped();
    value_ = bar->value();
    Press(keys[phase_++].Key);
    return {};
  }

  QString Stepped() {
    stepped_.insert(current_);
    current_ = nullptr;
    ++*walked_;
    return {};
  }

  WindowDriver& driver_;
  int* walked_;
  QPointer<QWidget> window_;
  std::vector<QPointer<QWidget>> controls_;
  std::set<QWidget*> stepped_;
  QPointer<QWidget> current_;
  int phase_ = 0;
  int tabs_ = 0;
  int ups_ = 0;
  int downs_ = 0;
  int value_ = 0;
  bool done_ = false;
};

class StepControlKeys : public test::WindowKeyWalk {
 protected:
  StepControlKeys() : WindowKeyWalk("full_season") {}

  // Opens the window, takes the `before` steps, walks the spinners and copies bars of the
  // window then active, closes that and answers what it asks, then takes the `after` steps;
  // returns how many it walked.
  int Walk(std::function<void()> open, std::vector<Step> before = {},
           std::vector<Step> after = {}) {
    LoadFolder();  // each window starts from the whole fixture
    int walked = 0;
    auto walk = std::make_shared<StepWalk>(driver, &walked);
    std::vector<Step> closing = {driver.Close(), NoIfAsked()};
    closing.insert(closing.end(), after.begin(), after.end());
    RunWalk(
        std::move(open), before, [walk] { return (*walk)(); }, closing);
    return walked;
  }
  int WalkWindow(std::string_view name, std::vector<Step> before = {},
                 std::vector<Step> after = {}) {
    return Walk(Opening(name), std::move(before), std::move(after));
  }
};

// Every registered window as it opens: the count of spinners and copies bars walked.
TEST_F(StepControlKeys, EveryWindowAsItOpens) {
  const std::map<std::string, int> expected = {
      {"frmAnalyze", 3},  {"frmCompact", 2},  {"frmConference", 1}, {"frmDPool", 1},
      {"frmExpert", 1},   {"frmEzEntry", 1},  {"frmFavUnd", 1},     {"frmLeague", 1},
      {"frmMatrix", 2},   {"frmNFLDisp", 1},  {"frmNFLResults", 1}, {"frmNoExcuse", 2},
      {"frmOddEnd", 1},   {"frmOffBar", 2},   {"frmPAnalyze", 2},   {"frmPFPA", 2},
      {"frmPMatrix", 1},  {"frmPTape", 1},    {"frmPicks", 1},      {"frmPoolRoom", 3},
      {"frmPoolStat", 1}, {"frmPoolStn", 2},  {"frmSBPrint", 1},    {"frmSchedule", 1},
      {"frmScores", 1},   {"frmSpreads", 1},  {"frmStandard", 2},   {"frmStats", 1},
      {"frmTearoff", 2},  {"frmThisWeek", 1}, {"frmTopTen", 2},     {"frmWhosHot", 2}};
  std::map<std::string, int> walked;
  for (const std::string& name : openers.Names()) {
    // Printer Setup is the system's dialog; the tour opens the windows walked here.
    if (name == windows::PrinterSetup || name == windows::QuickTour) continue;
    SCOPED_TRACE(name);
    if (const int n = WalkWindow(name); n > 0) walked[name] = n;
  }
  EXPECT_EQ(walked, expected);
}

// The copies bars of the output dialog (once Printer is chosen) and of the sports box's
// copies window.
TEST_F(StepControlKeys, CopiesBars) {
  EXPECT_EQ(Walk(
                [this] {
                  frmPNFLResults window(state);
                  window.exec();
                },
                {driver.Click("OpOutput(1)")}),
            1);
  EXPECT_EQ(WalkWindow(windows::frmOffBar, {driver.Click("cmdImport"), driver.Click("cmdPrint")},
                       {driver.Close(), NoIfAsked()}),
            1);
}

}  // namespace
}  // namespace quarvell
