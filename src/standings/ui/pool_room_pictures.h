#pragma once
// The pool room's decorative pictures, small drawings of our own: a gold cup for victory, a
// rain cloud for defeat, a flame for the hottest players and a crescent moon for Monday
// night.

#include <QPixmap>

namespace quarvell {

enum class RoomPicture { Cup, RainCloud, Flame, Moon };

// The picture `sizePx` pixels square on a clear background.
QPixmap DrawRoomPicture(RoomPicture picture, int sizePx);

}  // namespace quarvell
