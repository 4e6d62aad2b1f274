#pragma once
// Paints a frame of the lamp panel: round lamps on the panel's colour, the dark lamps of the
// grid dimly when the grid is shown.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "widgets/background.h"
#include "widgets/marquee/lamp_image.h"

class QPainter;

namespace quarvell {

// Where the lamps lie on a surface: square cells of a whole number of pixels, as many
// columns as fit, the grid centred.
struct LampLayout {
  int Pitch = 1;
  int Columns = 1;
  QPoint Origin;
};
LampLayout LayOutLamps(QSize surface, int rows);

class LampPainter {
 public:
  // Paints `frame` over a surface of `size` (device pixel ratio `ratio`).
  void Paint(QPainter& painter, QSize size, qreal ratio, const LampImage& frame, Rgb lamp,
             Rgb panel, bool grid);

 private:
  // One lamp in `color` over `panel`, a cell `pitch` pixels square.
  QImage Lamp(Rgb color, Rgb panel, int pitch, qreal ratio) const;

  struct Key {
    Rgb Lamp, Panel;
    int Pitch = 0;
    qreal Ratio = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  Key key_;
  QImage lit_, dark_;
};

}  // namespace quarvell
