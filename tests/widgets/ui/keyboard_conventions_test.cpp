// One press, one click: keys held down as an X server reports them (see x11_keyboard.h).
#include "widgets/ui/keyboard_conventions.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "support/x11_keyboard.h"
#include "widgets/ui/fast_line_list.h"

namespace quarvell {
namespace {

using test::HeldKey;
using test::SendX11Keys;
using test::X11Repeat;

// A window with a button that writes (counts) and one that opens a modal window whose
// focused button closes it.
struct TwoButtons {
  TwoButtons() {
    auto* layout = new QVBoxLayout(&window);
    write = new QPushButton(QStringLiteral("&Write"), &window);
    open = new QPushButton(QStringLiteral("&Open"), &window);
    box = new QLineEdit(&window);
    for (QWidget* w :
         {static_cast<QWidget*>(write), static_cast<QWidget*>(open), static_cast<QWidget*>(box)})
      layout->addWidget(w);
    QObject::connect(write, &QPushButton::clicked, [this] { ++writes; });
    QObject::connect(open, &QPushButton::clicked, [this] {
      ++opens;
      QDialog second(&window);
      auto* close = new QPushButton(QStringLiteral("Close"), &second);
      QObject::connect(close, &QPushButton::clicked, &second, &QDialog::accept);
      close->setFocus();
      opened = &second;
      second.exec();
    });
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Runs the events with the focus on `control`; afterwards closes the second window when it
  // is still open and says whether it was.
  bool Hold(QWidget* control, const std::vector<test::X11KeyEvent>& events) {
    control->setFocus();
    bool stillOpen = false;
    SendX11Keys(events, [&] {
      stillOpen = opened && opened->isVisible();
      if (stillOpen) opened->reject();
    });
    return stillOpen;
  }

  QDialog window;
  QPushButton* write;
  QPushButton* open;
  QLineEdit* box;
  QPointer<QDialog> opened;
  int writes = 0;
  int opens = 0;
};

const X11Repeat kRepeats[] = {X11Repeat::FlaggedPairs, X11Repeat::UnflaggedPairs,
                              X11Repeat::PressesOnly};

std::string Describe(X11Repeat repeat) {
  switch (repeat) {
    case X11Repeat::FlaggedPairs:
      return "flagged pairs";
    case X11Repeat::UnflaggedPairs:
      return "unflagged pairs";
    case X11Repeat::PressesOnly:
      return "presses only";
  }
  return {};
}

struct HeldButtonKey {
  const char* What;
  int Key;
  Qt::KeyboardModifiers Modifiers;
  QString Text;
};
const HeldButtonKey kButtonKeys[] = {{"Enter", Qt::Key_Return, {}, QStringLiteral("\r")},
                                     {"Space", Qt::Key_Space, {}, QStringLiteral(" ")}};

TEST(OnePressOneClick, AKeyHeldOnAButtonPressesItOnce) {
  for (X11Repeat repeat : kRepeats) {
    for (const HeldButtonKey& k : kButtonKeys) {
      SCOPED_TRACE(std::string(k.What) + ", " + Describe(repeat));
      TwoButtons w;
      w.Hold(w.write, HeldKey(k.Key, repeat, 1000, 2000, k.Modifiers, k.Text));
      EXPECT_EQ(w.writes, 1);
      // The next press is a press.
      w.Hold(w.write, HeldKey(k.Key, repeat, 4000, 100, k.Modifiers, k.Text));
      EXPECT_EQ(w.writes, 2);
    }
    SCOPED_TRACE("access key, " + Describe(repeat));
    TwoButtons w;
    w.Hold(w.box, HeldKey(Qt::Key_W, repeat, 1000, 2000, Qt::AltModifier, QStringLiteral("w")));
    QTest::qWait(150);  // an access key clicks after a moment
    EXPECT_EQ(w.writes, 1);
  }
}

// The window the first press opened takes the keyboard; the key's repeats reach it and press
// nothing there, and the button under it is not pressed again.
TEST(OnePressOneClick, AKeyHeldOnAButtonThatOpensAWindowOpensItOnce) {
  for (X11Repeat repeat : kRepeats) {
    for (const HeldButtonKey& k : kButtonKeys) {
      SCOPED_TRACE(std::string(k.What) + ", " + Describe(repeat));
      TwoButtons w;
      EXPECT_TRUE(w.Hold(w.open, HeldKey(k.Key, repeat, 1000, 2000, k.Modifiers, k.Text)));
      EXPECT_EQ(w.opens, 1);
    }
  }
}

// Escape held in the window opened over another closes that window only.
TEST(OnePressOneClick, EscapeHeldClosesOneWindow) {
  for (X11Repeat repeat : kRepeats) {
    SCOPED_TRACE(Describe(repeat));
    TwoButtons w;
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(w.opened && QTest::qWaitForWindowActive(w.opened));
      SendX11Keys(HeldKey(Qt::Key_Escape, repeat, 1000, 2000));
    });
    w.open->click();  // returns when the second window closed
    EXPECT_FALSE(w.opened && w.opened->isVisible());
    EXPECT_TRUE(w.window.isVisible());
  }
}

// Keys that press no button repeat as they are held.
TEST(OnePressOneClick, OtherKeysRepeat) {
  for (X11Repeat repeat : kRepeats) {
    SCOPED_TRACE(Describe(repeat));
    TwoButtons w;
    w.box->setText(QString(40, QChar('x')));
    w.box->end(false);
    w.Hold(w.box, HeldKey(Qt::Key_Backspace, repeat, 1000, 600));
    EXPECT_LT(w.box->text().size(), 35);
  }
}

// Calls back with the window of every key press as it reaches it, before any filter of the
// program sees it.
class PressesReaching : public QObject {
 public:
  explicit PressesReaching(std::function<void(QWidget* window)> seen) : seen_(std::move(seen)) {
    qApp->installEventFilter(this);  // the last filter installed sees the events first
  }
  ~PressesReaching() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every press comes first as a shortcut override (x11_keyboard.h).
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType())
      seen_(static_cast<QWidget*>(watched)->window());
    return false;
  }

 private:
  std::function<void(QWidget*)> seen_;
};

// A key held past the window its press opened, a window that closes while the key is still
// down: the repeats that reach the window under it once it closed type nothing there and do
// not open it again.
TEST(OnePressOneClick, AKeyHeldPastTheWindowItsPressOpenedPressesNothingAfterIt) {
  for (X11Repeat repeat : kRepeats) {
    SCOPED_TRACE(Describe(repeat));
    TwoButtons w;
    int lookups = 0;
    int repeatsInLookup = 0;
    int repeatsAfterIt = 0;
    // A lookup window closes once the key's fifth repeat reached it.
    PressesReaching presses([&](QWidget* window) {
      if (w.opened && window == w.opened && ++repeatsInLookup == 5) w.opened->reject();
      if (lookups > 0 && !w.opened) ++repeatsAfterIt;
    });
    QObject::connect(w.box, &QLineEdit::textEdited, [&] {
      ++lookups;
      repeatsInLookup = 0;
      QDialog lookup(&w.window);
      w.opened = &lookup;
      lookup.exec();
    });
    w.Hold(w.box, HeldKey(Qt::Key_W, repeat, 1000, 2000, {}, QStringLiteral("w")));
    EXPECT_GT(repeatsAfterIt, 10);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(w.box->text(), "w");
  }
}

// A window manager that, as openbox now and then does, leaves no window active when a window
// closes.
class ForgetfulWindowManager : public QObject {
 public:
  explicit ForgetfulWindowManager(QWidget* closing) : closing_(closing) {
    qApp->installEventFilter(this);
  }
  ~ForgetfulWindowManager() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == closing_ && event->type() == QEvent::Hide)
      QApplication::setActiveWindow(nullptr);
    return false;
  }

 private:
  QObject* closing_;
};

// A window closed through its "save changes?" box answered No gives the keyboard back to the
// window it was opened over, even when the window manager activates none.
TEST(FocusAfterAWindowCloses, TheWindowItWasOpenedOverTakesTheKeyboard) {
  TwoButtons w;
  w.box->setFocus();
  QDialog editor(&w.window);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &editor);
  QObject::connect(cancel, &QPushButton::clicked, [&] {
    if (ShowMessage(QStringLiteral("Save changes?"), QStringLiteral("Editor"), MsgIcon::Question,
                    MsgButtons::YesNoCancel) == MsgResult::No)
      editor.reject();
  });
  ForgetfulWindowManager manager(&editor);
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTimer::singleShot(0, [] {
      // The box: No.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      box->button(QMessageBox::No)->click();
    });
    cancel->click();
  });
  editor.exec();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w.window, 1000));
  EXPECT_EQ(QApplication::activeWindow(), &w.window);
  EXPECT_TRUE(w.box->hasFocus());
}

// The first arrow key on a list selects the line its focus mark is on, whatever kind of list
// and however the line came to carry the mark; the arrow after it moves on from that line.
TEST(FirstArrowOnAList, SelectsTheMarkedLine) {
  struct Kind {
    const char* What;
    std::function<QAbstractItemView*(QWidget* parent)> Make;  // a list of five lines
    int Marked;  // the line marked once it has the keyboard
  };
  const auto fastList = [](QWidget* parent) {
    auto* list = new FastLineList(parent);
    list->SetLines(5, [](int row) { return QStringLiteral("Line %1").arg(row); });
    return list;
  };
  const Kind kinds[] = {
      {"fast list with no line current",
       [&](QWidget* parent) {
         FastLineList* list = fastList(parent);
         list->setCurrentRow(-1);  // as a window shows it with no line chosen
         return list;
       },
       0},
      {"fast list that makes its first line current", fastList, 0},
      {"fast list with a later line current",
       [&](QWidget* parent) {
         FastLineList* list = fastList(parent);
         list->selectionModel()->setCurrentIndex(list->model()->index(3, 0),
                                                 QItemSelectionModel::NoUpdate);
         return list;
       },
       3},
      {"plain list",
       [](QWidget* parent) {
         auto* list = new QListWidget(parent);
         for (int row = 0; row < 5; ++row) list->addItem(QStringLiteral("Line %1").arg(row));
         return list;
       },
       0},
  };
  const auto selectedRows = [](const QAbstractItemView* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
      rows.push_back(index.row());
    return rows;
  };
  for (const Kind& kind : kinds) {
    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
      SCOPED_TRACE(std::string(kind.What) + ", arrow " + std::to_string(arrow));
      QDialog window;
      auto* layout = new QVBoxLayout(&window);
      QAbstractItemView* list = kind.Make(&window);
      layout->addWidget(list);
      layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
      list->setFocus();
      window.show();
      QApplication::setActiveWindow(&window);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      ASSERT_TRUE(list->hasFocus());
      ASSERT_EQ(selectedRows(list), std::vector<int>{});
      const QModelIndex current = list->currentIndex();
      ASSERT_EQ(current.isValid() ? current.row() : 0, kind.Marked) << "the mark is elsewhere";

      QTest::keyClick(list, arrow);
      EXPECT_EQ(list->currentIndex().row(), kind.Marked);
      EXPECT_EQ(selectedRows(list), std::vector<int>{kind.Marked});
      QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(selectedRows(list), std::vector<int>{kind.Marked + 1});
    }
  }
}

// A message box and the input box show the focus mark of the control that has the keyboard
// from the moment they are shown: each looks as it opened after Tab and Shift+Tab have brought
// the keyboard back, and the control is drawn as focused by the keyboard from the start.
TEST(FocusShownFromTheStart, MessageAndInputBoxes) {
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // the caret shown, not blinking
  struct Box {
    const char* What;
    std::function<void()> Show;
  };
  const Box boxes[] = {
      {"message box",
       [] {
         ShowMessage(QStringLiteral("Save changes?"), QStringLiteral("Editor"), MsgIcon::Question,
                     MsgButtons::YesNoCancel);
       }},
      {"input box",
       [] {
         InputBox(QStringLiteral("Enter the name of the player"), QStringLiteral("Add Player"),
                  QStringLiteral("Zoe"), 18);
       }},
  };
  const auto nameOf = [](const QWidget* control) {
    return std::string(control->metaObject()->className()) + " " +
           control->objectName().toStdString();
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.What);
    bool shown = false;
    std::string focus;  // the control that had the keyboard as the box opened
    QStyle::State state;
    QImage asOpened;
    QImage afterTabs;
    std::string focusAfterTabs;
    QTimer::singleShot(0, [&] {
      QWidget* opened = QApplication::activeModalWidget();
      if (!opened) return;
      shown = true;
      if (QTest::qWaitForWindowActive(opened) && opened->focusWidget()) {
        focus = nameOf(opened->focusWidget());
        QStyleOption option;
        option.initFrom(opened->focusWidget());
        state = option.state;
        asOpened = opened->grab().toImage();
        QTest::keyClick(opened->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(opened->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        focusAfterTabs = nameOf(opened->focusWidget());
        afterTabs = opened->grab().toImage();
      }
      static_cast<QDialog*>(opened)->reject();
    });
    box.Show();
    ASSERT_TRUE(shown) << "no box was shown";
    ASSERT_FALSE(focus.empty()) << "no control has the keyboard";
    const QStyle::State marked = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    EXPECT_EQ(state & marked, marked) << focus << " is not drawn as focused by the keyboard";
    EXPECT_EQ(focusAfterTabs, focus);
    EXPECT_TRUE(afterTabs == asOpened) << "it looks otherwise after Tab, Shift+Tab";
  }
  QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
}

}  // namespace
}  // namespace quarvell
