#pragma once
// The drop-down list of players: the fast list's lines (widgets/ui/line_model.h) behind a
// combo box, so that filling it with 30,000 players formats none of them; the drop-down
// shows lines of one height and asks only for those in sight. Its rows carry no data: the
// window keeps what each row stands for.

#include <QComboBox>
#include <functional>

namespace quarvell {

class LineModel;

class FastLineCombo : public QComboBox {
  Q_OBJECT

 public:
  using LineSource = std::function<QString(int row)>;

  explicit FastLineCombo(QWidget* parent = nullptr);

  // Lists `count` lines from `source` with row `current` chosen (-1 for none).
  void SetLines(int count, LineSource source, int current);

 private:
  LineModel* lines_;
};

}  // namespace quarvell
