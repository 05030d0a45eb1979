// How long the window takes to show a changed picture: the 16 colours
// turned into RGB with the cursor over them, the upload, the scaling to the
// window and the hand-over to the display. Needs a display (bench/window.sh
// runs one under Xvfb); without one the benchmark says so and is skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/device.h"
#include "platform/sdl_device.h"

namespace {

std::array<std::uint8_t, 640 * 480> picture;
std::uint64_t generation = 0;

// A new picture every time it is asked for, so that every pump presents.
platform::Screen ChangingScreen() {
  platform::Screen s;
  s.pixels = picture.data();
  s.cursor_visible = true;
  s.generation = ++generation;
  return s;
}

void WindowPresent(benchmark::State& state) {
  static std::unique_ptr<platform::Device> device;
  if (!device) {
    device = platform::MakeSdlDevice();
    if (!device->HasDisplay() || device->GraphicsStartError() != 0) {
      device.reset();
      state.SkipWithError("no display to open a window on");
      return;
    }
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>((i / 7 + i / 640) % 16);
    device->SetScreenSource(&ChangingScreen);
  }
  for (auto _ : state) device->ScreenChanged();
}
BENCHMARK(WindowPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
