// Every option group of every window, walked with the keys: Tab and Shift+Tab enter a group at
// its checked option whatever option had the focus last, the next Tab leaves the group, an
// arrow moves to the next option and clicks it, Space checks the focused option.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/window_key_walk.h"
#include "output/ui/analyst_destination_window.h"
#include "output/ui/output_destination_window.h"
#include "support/window_driver.h"
#include "widgets/ui/keyboard_conventions.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::Step;
using test::StepResult;
using test::WindowDriver;

using Group = std::vector<QPointer<QAbstractButton>>;

bool Usable(const QAbstractButton* b) { return b && b->isEnabled() && b->isVisibleTo(b->window()); }

std::vector<QAbstractButton*> UsableOf(const Group& group) {
  std::vector<QAbstractButton*> usable;
  for (const auto& b : group)
    if (Usable(b)) usable.push_back(b);
  return usable;
}

QString NameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("nothing"); }

// The groups of the window with two options or more that the keyboard can reach.
std::vector<Group> GroupsOf(QWidget* window) {
  std::vector<Group> groups;
  std::set<QAbstractButton*> seen;
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    if (option->window() != window || seen.count(option)) continue;
    const std::vector<QAbstractButton*> members = OptionGroupOf(option);
    seen.insert(members.begin(), members.end());
    Group group(members.begin(), members.end());
    if (UsableOf(group).size() >= 2) groups.push_back(group);
  }
  return groups;
}

// One step that walks every group of the active window with the keys, a key at a time, each
// when the program has come to rest after the one before. `walked` counts the groups.
class GroupWalk {
 public:
  GroupWalk(WindowDriver& driver, int* walked) : driver_(driver), walked_(walked) {}

  StepResult operator()() {
    if (driver_.PendingBox())
      return StepResult::Failed(QStringLiteral("a box opened: %1").arg(driver_.PendingBox()->Text));
    if (!window_) {
      window_ = driver_.ActiveWindow();
      if (!window_) return StepResult::NotYet(QStringLiteral("no window"));
      groups_ = GroupsOf(window_);
      if (groups_.empty()) return StepResult::Failed(QStringLiteral("no option group"));
    }
    if (group_ == groups_.size()) return StepResult::Ok();
    const QString where = QStringLiteral("%1, group of %2: ")
                              .arg(window_->objectName(), NameOf(groups_[group_].front()));
    const QString failure = Next();
    if (!failure.isEmpty()) return StepResult::Failed(where + failure);
    return StepResult::NotYet(QStringLiteral("walking the groups"));
  }

 private:
  QWidget* Focus() const { return window_->focusWidget(); }
  bool InGroup(const QWidget* w) const {
    const Group& g = groups_[group_];
    return std::any_of(g.begin(), g.end(), [w](const auto& b) { return b == w; });
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QPointer<QWidget> target = Focus() ? Focus() : window_.data();
    driver_.Post([target, key, modifiers] {
      if (target) QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    });
  }
  // The option Tab enters at: the checked one, else the first.
  QAbstractButton* Entry() const {
    const auto usable = UsableOf(groups_[group_]);
    const auto checked =
        std::find_if(usable.begin(), usable.end(), [](auto* b) { return b->isChecked(); });
    return checked != usable.end() ? *checked : usable.front();
  }
  QAbstractButton* After(QAbstractButton* option) const {
    const auto usable = UsableOf(groups_[group_]);
    const auto at = std::find(usable.begin(), usable.end(), option);
    return usable[static_cast<std::size_t>((at - usable.begin() + 1)) % usable.size()];
  }

  // Checks what the key before did and presses the next; an empty text while all is well.
  QString Next() {
    switch (phase_++) {
      case 0: {
        // The focus left on an option other than the one Tab must enter at.
        if (UsableOf(groups_[group_]).size() < 2) return Skip();
        entry_ = Entry();
        other_ = After(entry_);
        other_->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Tab);
        return {};
      }
      case 1:
        if (InGroup(Focus()) || !Focus())
          return QStringLiteral("Tab from %1 went to %2").arg(NameOf(other_), NameOf(Focus()));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        return {};
      case 2:
        if (Focus() != entry_)
          return QStringLiteral("Shift+Tab entered at %1, not at %2")
              .arg(NameOf(Focus()), NameOf(entry_));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        return {};
      case 3:
        if (InGroup(Focus()) || !Focus())
          return QStringLiteral("Shift+Tab from %1 went to %2")
              .arg(NameOf(entry_), NameOf(Focus()));
        Press(Qt::Key_Tab);
        return {};
      case 4:
        if (Focus() != entry_)
          return QStringLiteral("Tab entered at %1, not at %2")
              .arg(NameOf(Focus()), NameOf(entry_));
        clicks_ = 0;
        QObject::connect(other_, &QAbstractButton::clicked, window_, [this] { ++clicks_; });
        Press(Qt::Key_Down);
        return {};
      case 5:
        if (Focus() != other_ || !other_->isChecked() || clicks_ != 1)
          return QStringLiteral("Down from %1: focus on %2, %3 %4, clicked %5 times")
              .arg(NameOf(entry_), NameOf(Focus()), NameOf(other_),
                   other_->isChecked() ? "checked" : "unchecked")
              .arg(clicks_);
        QObject::disconnect(other_, &QAbstractButton::clicked, window_, nullptr);
        Press(Qt::Key_Up);
        return {};
      case 6:
        if (Focus() != entry_ || !entry_->isChecked())
          return QStringLiteral("Up from %1: focus on %2, %3 %4")
              .arg(NameOf(other_), NameOf(Focus()), NameOf(entry_),
                   entry_->isChecked() ? "checked" : "unchecked");
        other_->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Space);
        return {};
      default:
        if (!other_->isChecked())
          return QStringLiteral("Space left %1 unchecked").arg(NameOf(other_));
        ++*walked_;
        return Skip();
    }
  }
  QString Skip() {
    ++group_;
    phase_ = 0;
    return {};
  }

  WindowDriver& driver_;
  int* walked_;
  QPointer<QWidget> window_;
  std::vector<Group> groups_;
  std::size_t group_ = 0;
  int phase_ = 0;
  QPointer<QAbstractButton> entry_;
  QPointer<QAbstractButton> other_;
  int clicks_ = 0;
};

class OptionGroupKeys : public test::WindowKeyWalk {
 protected:
  OptionGroupKeys() : WindowKeyWalk("standings") { LoadFolder(); }

  // Opens the window, walks its groups, then closes it with `closing` (its Cancel, and
  // whatever that asks).
  void Walk(std::function<void()> open, std::vector<Step> closing, int groups,
            std::vector<Step> before = {}) {
    int walked = 0;
    auto walk = std::make_shared<GroupWalk>(driver, &walked);
    RunWalk(
        std::move(open), before, [walk] { return (*walk)(); }, closing);
    EXPECT_EQ(walked, groups);
  }
  void WalkWindow(std::string_view name, std::vector<Step> closing, int groups,
                  std::vector<Step> before = {}) {
    Walk(Opening(name), std::move(closing), groups, std::move(before));
  }
};

TEST_F(OptionGroupKeys, PicksEntryRows) {
  // Twelve games and the Monday game in week 5.
  WalkWindow(windows::frmPicks, {driver.Click("cmdCancel"), NoIfAsked()}, 13);
}

TEST_F(OptionGroupKeys, PoolOptions) {
  WalkWindow(windows::frmOptions, {driver.Click("cmdCancel"), NoIfAsked()}, 6);
}

TEST_F(OptionGroupKeys, OutputDestinations) {
  Walk(
      [this] {
        frmPNFLResults window(state);
        window.exec();
      },
      {driver.Click("cmdCancel")}, 1);
  Walk(
      [] {
        frmAPrint window;
        window.exec();
      },
      {driver.Click("cmdCancel")}, 1);
}

TEST_F(OptionGroupKeys, DisplaysViewAndSortChoices) {
  struct Case {
    std::string_view Name;
    int Groups;
  } cases[] = {{windows::frmLeague, 1},  {windows::frmConference, 1}, {windows::frmWhosHot, 1},
               {windows::frmFavUnd, 3},  {windows::frmPFPA, 1},       {windows::frmGraph, 3},
               {windows::frmPGraph, 2},  {windows::frmPoolStn, 1},    {windows::frmOddEnd, 2},
               {windows::frmAnalyze, 4}, {windows::frmThisWeek, 1},   {windows::frmMatrix, 4},
               {windows::frmStandard, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name));
    WalkWindow(c.Name, {driver.Close()}, c.Groups);
  }
}

TEST_F(OptionGroupKeys, SidePoolsFills) {
  WalkWindow(windows::frmOffBar, {driver.Close(), NoIfAsked()}, 1, {driver.Click("cmdImport")});
  WalkWindow(windows::frmDPool, {driver.Close()}, 1);
}

}  // namespace
}  // namespace quarvell
