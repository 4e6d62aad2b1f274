// One frame of the lamp-panel marquee at the About box's size (8,205 x 510 twips, 547 x 34
// pixels on a 96-dpi screen, 182 x 10 lamps): the tick, the frame's lamps and the painting,
// against the 32 to 40 ms between two ticks. Times are the process's CPU time.
//
//   marquee_bench [--strips=FOLDER] [benchmark options]
//
// --strips saves pictures of frames into FOLDER to be looked at: one strip per kind of effect
// (a text and a pause each), the grid shown and hidden, and a player's name scrolling by, one
// frame a tick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/lamp_font.h"
#include "widgets/marquee/ui/lamp_painter.h"

namespace quarvell {
namespace {

constexpr QSize kAboutPanel(547, 34);
const Rgb kNavy = WindowsColor(0x800000);
const Rgb kCyan = WindowsColor(0xFFFF00);

LampImage Raster(const std::string& text) { return RenderLampText(text, kLampRows); }

std::unique_ptr<LampPanel> MakePanel(int mode, int effect, const std::string& text) {
  auto panel = std::make_unique<LampPanel>(Raster, [](std::function<void()>) {});
  panel->SetColumns(LayOutLamps(kAboutPanel, kLampRows).Columns);
  panel->SetNotifyFinished(false);  // runs again and again
  panel->SetDisplayMode(mode);
  panel->SetEffectCode(effect);
  panel->SetMessageText(text);
  panel->Tick();
  return panel;
}

void BM_AboutFrame(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  const bool grid = state.range(1) != 0;
  const auto made = MakePanel(kModeTextWithEffect, effect, "THE MOST POWERFUL ZOVIRA RAZA");
  LampPanel& panel = *made;
  QImage image(kAboutPanel, QImage::Format_ARGB32_Premultiplied);
  LampPainter painter;
  LampImage frame;
  for (auto _ : state) {
    panel.Tick();
    panel.RenderFrame(frame);
    QPainter p(&image);
    painter.Paint(p, kAboutPanel, 1.0, frame, kCyan, kNavy, grid);
  }
  state.counters["lamps"] = frame.Rows() * frame.Columns();
}
// The plain scroll, a split, a sparkle and a wipe, with the grid shown and hidden.
BENCHMARK(BM_AboutFrame)->ArgsProduct({{0, 22, 24, 23}, {1, 0}})->Unit(benchmark::kMicrosecond);

void BM_NewText(benchmark::State& state) {
  // A step's text drawn at lamp resolution, as each new message is.
  int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(Raster("THE POPULAR VUZAZIVUZ " + std::to_string(++n)));
}
BENCHMARK(BM_NewText)->Unit(benchmark::kMicrosecond);

// Frames `frames` of a run, stacked with a gap, painted three times the size.
QImage Strip(LampPanel& panel, const std::vector<int>& frames, bool grid) {
  constexpr int kGap = 6, kScale = 3;
  const int h = kAboutPanel.height() * kScale;
  QImage strip(kAboutPanel.width() * kScale, static_cast<int>(frames.size()) * (h + kGap),
               QImage::Format_RGB32);
  strip.fill(Qt::white);
  LampPainter painter;
  LampImage frame;
  int at = 0, row = 0;
  for (int f : frames) {
    while (at < f) {
      panel.Tick();
      ++at;
    }
    panel.RenderFrame(frame);
    QImage one(kAboutPanel * kScale, QImage::Format_ARGB32_Premultiplied);
    one.setDevicePixelRatio(kScale);
    QPainter p(&one);
    painter.Paint(p, kAboutPanel, kScale, frame, kCyan, kNavy, grid);
    p.end();
    one.setDevicePixelRatio(1);  // onto the strip pixel for pixel
    QPainter s(&strip);
    s.drawImage(0, row++ * (h + kGap), one);
  }
  return strip;
}

// Evenly spread frames of the whole run.
std::vector<int> Spread(int length, int count) {
  std::vector<int> frames;
  for (int i = 0; i < count; ++i) frames.push_back(i * (length - 1) / (count - 1));
  return frames;
}

bool SaveStrips(const QString& folder) {
  QDir().mkpath(folder);
  const struct {
    int Effect;
    const char* Name;
  } kinds[] = {{0, "scroll"}, {3, "slide"}, {18, "roll"},   {23, "wipe"},
               {22, "split"}, {7, "flash"}, {24, "sparkle"}};
  bool ok = true;
  for (const auto& kind : kinds) {
    const auto text = MakePanel(kModeTextWithEffect, kind.Effect, "THE QUARVELL VERSION 2.2");
    ok &= Strip(*text, Spread(text->RunLength(), 12), true)
              .save(folder + QStringLiteral("/text-%1.png").arg(kind.Name));
    const auto pause = MakePanel(kModeEffectAlone, kind.Effect, " ");
    ok &= Strip(*pause, Spread(pause->RunLength(), 8), true)
              .save(folder + QStringLiteral("/pause-%1.png").arg(kind.Name));
  }
  for (int effect : {15, 31, 33, 32, 30, 29, 28, 10, 14, 1}) {
    const auto pause = MakePanel(kModeEffectAlone, effect, " ");
    ok &= Strip(*pause, Spread(pause->RunLength(), 8), true)
              .save(folder + QStringLiteral("/pause-effect-%1.png").arg(effect));
  }
  ok &= Strip(*MakePanel(kModeTextWithEffect, 22, "PRESENTS"), {60}, true)
            .save(folder + QStringLiteral("/grid-shown.png"));
  ok &= Strip(*MakePanel(kModeTextWithEffect, 22, "PRESENTS"), {60}, false)
            .save(folder + QStringLiteral("/grid-hidden.png"));
  // A player's name with accents and descenders, one frame a tick.
  const auto name = MakePanel(kModeTextWithEffect, 0,
                              "Sierra \xD1\xFA\xF1"
                              "ez-Bj\xF6"
                              "rk (Tango)");
  std::vector<int> ticks;
  for (int f = 120; f < 132; ++f) ticks.push_back(f);
  ok &= Strip(*name, ticks, true).save(folder + QStringLiteral("/scrolling-name.png"));
  return ok;
}

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<char*> args;
  QString strips;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--strips=", 0) == 0)
      strips = QString::fromStdString(arg.substr(9));
    else
      args.push_back(argv[i]);
  }
  if (!strips.isEmpty()) return quarvell::SaveStrips(strips) ? 0 : 1;
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
