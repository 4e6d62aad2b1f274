#include "widgets/ui/fast_line_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "support/window_driver.h"

namespace quarvell {
namespace {

// A dialog with one list of `count` lines that notes which lines were asked for.
struct Listing {
  explicit Listing(int count) {
    dialog.setObjectName("frmList");
    auto* layout = new QVBoxLayout(&dialog);
    list = new FastLineList(&dialog);
    list->setObjectName("lstPlayer");
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    list->setFont(fixed);
    layout->addWidget(list);
    dialog.resize(400, 300);
    list->SetLines(count, [this](int row) {
      asked.insert(row);
      return QStringLiteral("Player %1 %2").arg(row, 5).arg(row % 7 == 0 ? "  N/A" : "    3");
    });
  }
  QDialog dialog;
  FastLineList* list = nullptr;
  QSet<int> asked;
};

TEST(FastLineList, AsksOnlyForTheLinesInSight) {
  Listing l(30000);
  l.dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(l.list->count(), 30000);
  EXPECT_GT(l.asked.size(), 0);
  EXPECT_LT(l.asked.size(), 100);

  // Scrolled to the middle: the lines there, all of one height and fully in the view's width.
  l.asked.clear();
  l.list->verticalScrollBar()->setValue(l.list->verticalScrollBar()->maximum() / 2);
  QApplication::processEvents();
  EXPECT_LT(l.asked.size(), 100);
  const QModelIndex middle = l.list->indexAt(l.list->viewport()->rect().center());
  ASSERT_TRUE(middle.isValid());
  EXPECT_GT(middle.row(), 10000);
  EXPECT_LT(middle.row(), 20000);
  EXPECT_EQ(l.list->visualRect(middle).height(),
            l.list->visualRect(l.list->model()->index(0, 0)).height());
}

TEST(FastLineList, AnswersAsTheOldListBox) {
  Listing l(3);
  EXPECT_EQ(l.list->count(), 3);
  EXPECT_EQ(l.list->currentRow(), -1);
  EXPECT_EQ(l.list->item(2)->text(), "Player     2     3");
  EXPECT_EQ(l.list->item(3)->text(), "");  // not listed
  l.list->setCurrentRow(1);
  EXPECT_EQ(l.list->ListIndex(), 1);
  EXPECT_TRUE(l.list->selectionModel()->isRowSelected(1, {}));
  l.list->setCurrentRow(-1);
  EXPECT_EQ(l.list->currentRow(), -1);
  l.list->setCurrentRow(1);
  l.list->SetLines(2, [](int row) { return QString::number(row); });  // new lines: none chosen
  EXPECT_EQ(l.list->currentRow(), -1);
  EXPECT_EQ(l.list->item(1)->text(), "1");
  l.list->clear();
  EXPECT_EQ(l.list->count(), 0);
}

// The window driver and the scenario runner read and click it as any list.
TEST(FastLineList, DrivenAsAList) {
  Listing l(500);
  QList<int> doubleClicked;
  QObject::connect(l.list, &FastLineList::lineDoubleClicked,
                   [&doubleClicked](int row) { doubleClicked << row; });
  l.dialog.show();
  test::WindowDriver driver;
  QStringList all;
  for (int row = 0; row < 500; ++row) all << l.list->LineText(row);
  const auto run = driver.Run({
      driver.ExpectLines("lstPlayer", all),
      driver.Select("lstPlayer", test::ItemRef{std::nullopt, "Player   321     3"}),
      driver.ExpectText("lstPlayer", "Player   321     3"),
      driver.DoubleClick("lstPlayer", test::ItemRef{450, {}}),
      driver.DoubleClick("lstPlayer", std::nullopt),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(l.list->currentRow(), 450);
  EXPECT_EQ(doubleClicked, (QList<int>{450, 450}));
  l.dialog.close();
}

// A list that has the keyboard and no current line, empty or not, shows the focus mark where
// the keyboard starts: around the first line's place across the list, and nowhere else.
TEST(FastLineList, ShowsItsFocusMarkWithNoCurrentLine) {
  for (const int count : {0, 3}) {
    SCOPED_TRACE(count);
    Listing l(count);
    l.dialog.show();
    l.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.dialog));
    l.list->setCurrentRow(-1);  // as a window shows its list with no line chosen
    l.list->clearFocus();
    const QImage unfocused = l.list->viewport()->grab().toImage();
    l.list->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(l.list->currentRow(), -1);
    const QImage focused = l.list->viewport()->grab().toImage();
    // The first line's band: as high as a line of the list with lines.
    Listing measured(1);
    const int lineHeight = measured.list->sizeHintForRow(0);
    QRect marked;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) marked |= QRect(x, y, 1, 1);
    EXPECT_EQ(marked, QRect(0, 0, focused.width(), lineHeight))
        << "marked " << marked.width() << "x" << marked.height() << " at " << marked.x() << ","
        << marked.y();
  }
}

}  // namespace
}  // namespace quarvell
