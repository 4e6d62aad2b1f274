/*
 * Maps an emblem index to a team number through an order sorted by team location and built once.
 * It then draws that team's emblem: a coloured disc, a translucent inner ring and the team's
 * upper-cased city abbreviation. Colours cycle through a ten-entry table by emblem index, not by
 * team.
 */
#include "nfl/ui/points_emblems.h"

#include <QFont>
#include <QPainter>
#include <array>
#include <vector>

#include "data/name_order.h"
#include "data/team_tables.h"
#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// Disc colours, taken in turn.
constexpr std::array<QRgb, 10> kDiscColours = {0x8B1A1A, 0x1F3A93, 0x0B6623, 0x5B2C6F, 0xB35900,
                                               0x00587A, 0x7B3F00, 0x2F4F4F, 0x9C2542, 0x3B3B98};

// Built on the first call from teams 1 to kEmblems of the default tables. OrderByName returns
// zero-based positions into `names`, hence the +1 back to a team number. As a function-local
// static it is initialised once, even with concurrent first calls.
const std::vector<int>& EmblemOrder() {
  static const std::vector<int> order = [] {
    std::vector<std::string> names;
    for (int team = 1; team <= kEmblems; ++team)
      names.push_back(DefaultTeamTables().TeamLocation[static_cast<std::size_t>(team)]);
    std::vector<int> teams;
    for (int i : OrderByName(names)) teams.push_back(i + 1);
    return teams;
  }();
  return order;
}

}  // namespace

int EmblemTeam(int index) {
  // An index outside 0..29 gives team 0 instead of reading past the order.
  if (index < 0 || index >= kEmblems) return 0;
  return EmblemOrder()[static_cast<std::size_t>(index)];
}

QPixmap TeamEmblem(int index, int sizePx) {
  const int team = EmblemTeam(index);
  QPixmap pixmap(sizePx, sizePx);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The colour is picked by index modulo 10, so emblems 0, 10 and 20 share a colour.
  const QColor fill(kDiscColours[static_cast<std::size_t>(index) % kDiscColours.size()]);
  const qreal rim = std::max<qreal>(2, sizePx / 16.0);
  p.setPen(QPen(fill.darker(160), rim));
  p.setBrush(fill);
  p.drawEllipse(QRectF(rim, rim, sizePx - 2 * rim, sizePx - 2 * rim));
  p.setPen(QPen(QColor(255, 255, 255, 150), rim / 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(rim * 2.5, rim * 2.5, sizePx - 5 * rim, sizePx - 5 * rim));
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  // The text is 30% of the size but at least 6 pixels: 60 pixels square gives 18-pixel text, and
  // 16 gives 6.
  font.setPixelSize(std::max(6, sizePx * 3 / 10));
  p.setFont(font);
  p.setPen(Qt::white);
  const std::string& abbreviation = DefaultTeamTables().TeamCityAbr[static_cast<std::size_t>(team)];
  p.drawText(QRectF(0, 0, sizePx, sizePx), Qt::AlignCenter, ToQString(abbreviation).toUpper());
  return pixmap;
}

}  // namespace quarvell
