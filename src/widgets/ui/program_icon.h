#pragma once
// The program's icon and picture: a football.

#include <QIcon>
#include <QPixmap>

namespace quarvell {

QPixmap ProgramPicture(int size = 32);
QIcon ProgramIcon();

}  // namespace quarvell
