#include "platform/qt/window_faces.h"

#include <QApplication>
#include <QFont>
#include <array>
#include <utility>

namespace quarvell {
namespace {

// Each named face and the metric-compatible face it is drawn in. The desktop's own default
// sans-serif face runs about 15 % wider than the face the layouts were measured in.
constexpr std::array<std::pair<const char*, const char*>, 4> kFaces = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
}};

}  // namespace

void UseWindowFaces() {
  for (const auto& [name, drawn] : kFaces)
    QFont::insertSubstitution(QString::fromLatin1(name), QString::fromLatin1(drawn));
  // A control that names no face of its own is drawn in the windows' default face.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  QApplication::setFont(font);
}

}  // namespace quarvell
