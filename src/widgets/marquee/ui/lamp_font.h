#pragma once
// Letters at lamp resolution: a message drawn in a small font one lamp to a pixel, so that
// every character a player's name may hold shows on the panel.

#include <string>

#include "widgets/marquee/lamp_image.h"

namespace quarvell {

// The message (Windows-1252) as lamps, `rows` high: capitals seven lamps tall under a row
// for accents, descenders in the two rows below. As wide as the text.
LampImage RenderLampText(const std::string& text, int rows);

}  // namespace quarvell
