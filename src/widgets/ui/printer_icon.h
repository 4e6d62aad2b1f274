#pragma once
// The printer symbol of every Print button: a small drawing of our own that scales to any
// size.

#include <QIcon>

namespace quarvell {

QIcon PrinterIcon();

}  // namespace quarvell
