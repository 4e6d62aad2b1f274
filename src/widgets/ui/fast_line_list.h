#pragma once
// The list of every window that lists players or games: fixed-pitch lines of one height,
// each asked for from the domain when it is shown. Filling it with 30,000 lines costs no
// more than filling it with 30: nothing is formatted, measured or stored per line, and a
// redraw asks only for the lines in sight. Every line is taken to be as high and as wide as
// the first (the width sets the horizontal scroll bar), so the lines of one list should have
// one length.
//
//   lstPlayer = form.In(frame).LineList("lstPlayer", {90, 630, 8910, 3750},
//                                       {.Family = "Courier New", .Points = 9.75});
//   lstPlayer->SetLines(standings_.LineCount(),
//                       [this](int i) { return ToQString(standings_.LineAt(i)); });
//
// It is a QListView, so the window driver and the scenario runner read and click it as any
// item view (expect-list reads every line through the model). It also answers the calls
// the windows made on the old list box: count(), currentRow() and setCurrentRow() (-1 for
// no line), ListIndex(), and item(row)->text().
//
// A list that has the keyboard shows the focus mark on its current line; with no current line
// (none chosen, or no lines at all) the mark stands where the keyboard starts from: the first
// line, or where it would be drawn.

#include <QListView>
#include <functional>

namespace quarvell {

class LineModel;

class FastLineList : public QListView {
  Q_OBJECT

 public:
  // Gives the text of line `row`, 0 .. count - 1. It is called while the list is drawn or
  // read, so it must stay valid (and cheap) until the lines are set again.
  using LineSource = std::function<QString(int row)>;

  explicit FastLineList(QWidget* parent = nullptr);

  // Shows `count` lines from `source`, the first line at the top and none current.
  void SetLines(int count, LineSource source);
  // No lines.
  void clear();

  int count() const;
  // The current line, or -1 when there is none (the old ListIndex).
  int currentRow() const;
  int ListIndex() const { return currentRow(); }
  // Makes `row` the current and selected line; -1 (or a row not listed) chooses none.
  void setCurrentRow(int row);
  // The text of a line ("" for a row not listed).
  QString LineText(int row) const;

  // One line, as the old list box's items gave it: item(row)->text().
  class Line {
   public:
    QString text() const { return list_->LineText(row_); }
    int row() const { return row_; }
    const Line* operator->() const { return this; }

   private:
    friend class FastLineList;
    Line(const FastLineList* list, int row) : list_(list), row_(row) {}
    const FastLineList* list_;
    int row_;
  };
  Line item(int row) const { return Line(this, row); }

 signals:
  // A double-click on a line (not on the empty part of the list).
  void lineDoubleClicked(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the first line is drawn in the viewport, whether or not there is one.
  QRect FirstLineRect() const;

  LineModel* lines_;
};

}  // namespace quarvell
