/*
 * Helpers the host windows call on a marquee. Setup writes only the members given, in a fixed
 * order ending with the surface and the first text; a step writes the mode and effect, and for a
 * text step the text last; the grid helpers flip the grid and set the button's caption; the
 * release stops the panel and defers its deletion.
 */
#include "widgets/marquee/ui/marquee_operations.h"

#include <QAbstractButton>

#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"

namespace quarvell {

void SetupMarquee(MarqoElectronicDisplay& display, const MarqueeSetup& setup) {
  if (setup.PanelColor) display.SetPanelColor(*setup.PanelColor);
  if (setup.LampColor) display.SetLampColor(*setup.LampColor);
  if (setup.NotifyFinished) display.SetNotifyFinished(*setup.NotifyFinished);
  if (setup.DisplayMode) display.SetDisplayMode(*setup.DisplayMode);
  if (setup.EffectCode) display.SetEffectCode(*setup.EffectCode);
  if (setup.DisplaySurface) display.SetDisplaySurface(setup.DisplaySurface);
  // MessageText is written last, after every other member given, including the surface.
  if (setup.MessageText) display.SetMessageText(*setup.MessageText);
}

void ShowMarqueeStep(MarqoElectronicDisplay& display, int effect,
                     const std::optional<std::string>& text) {
  if (text) {
    display.SetDisplayMode(kModeTextWithEffect);
    display.SetEffectCode(effect);
    // The text follows mode and effect, so the run it starts sees both already written.
    display.SetMessageText(*text);
  } else {
    display.SetDisplayMode(kModeEffectAlone);
    display.SetEffectCode(effect);
  }
}

void ToggleGrid(MarqoElectronicDisplay& display, QAbstractButton* gridButton) {
  display.SetGridVisible(!display.GridVisible());
  // The caption is read back after the toggle, so it follows the grid's state as it now stands.
  gridButton->setText(display.GridVisible() ? kHideGridCaption : kShowGridCaption);
}

bool InvertGridAboveColors(MarqoElectronicDisplay& display, QAbstractButton* gridButton,
                           long colorCount) {
  // 256 colours or fewer: the grid and caption are left as they are, and false is returned.
  if (colorCount <= 256) return false;
  display.SetGridVisible(!display.GridVisible());
  // Unlike ToggleGrid, the caption is always Show &Grid, whatever state the grid is left in.
  gridButton->setText(kShowGridCaption);
  return true;
}

void ReleaseMarquee(MarqoElectronicDisplay*& display) {
  if (!display) return;
  display->StopDisplay();
  // Later, from the event loop: the release may come from within the panel's own call.
  display->deleteLater();
  // Nulling the caller's pointer keeps the host from reaching the display while its deletion is
  // pending.
  display = nullptr;
}

}  // namespace quarvell
