#pragma once
// The marquee operations of the host windows: setting up the panel at load, showing one step
// of a host's script, the grid button, and releasing the panel when the host closes.

#include <QString>
#include <optional>
#include <string>

class QAbstractButton;
class QWidget;

namespace quarvell {

class MarqoElectronicDisplay;

// The grid button's captions.
inline const QString kHideGridCaption = QStringLiteral("Hide &Grid");
inline const QString kShowGridCaption = QStringLiteral("Show &Grid");

// What a host writes at load, in the order of the class's members; what is left unset is
// not written.
struct MarqueeSetup {
  std::optional<long> PanelColor = {};
  std::optional<long> LampColor = {};
  std::optional<bool> NotifyFinished = {};
  std::optional<int> DisplayMode = {};
  std::optional<int> EffectCode = {};
  QWidget* DisplaySurface = nullptr;
  std::optional<std::string> MessageText = {};
};
void SetupMarquee(MarqoElectronicDisplay& display, const MarqueeSetup& setup);

// A step with a text shows it with the effect (DisplayMode 3); without one the effect runs
// alone (DisplayMode 0).
void ShowMarqueeStep(MarqoElectronicDisplay& display, int effect,
                     const std::optional<std::string>& text = std::nullopt);

// The grid button: the grid drawn or not, the other way round, the caption matching.
void ToggleGrid(MarqoElectronicDisplay& display, QAbstractButton* gridButton);

// The load rule of screens with more than 256 colours: the grid inverted and the button
// reading "Show &Grid". Returns whether the rule applied.
bool InvertGridAboveColors(MarqoElectronicDisplay& display, QAbstractButton* gridButton,
                           long colorCount);

// Stops the panel and releases it; `display` is null afterwards. Nothing of it is drawn or
// called after this, also when it is released from within its own finished call.
void ReleaseMarquee(MarqoElectronicDisplay*& display);

}  // namespace quarvell
