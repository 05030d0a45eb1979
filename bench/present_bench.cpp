// The window: how long it takes to show a changed picture (the 16 colours
// turned into RGB with the cursor over them, the upload, the scaling to the
// window, the hand-over to the display), and how long the card's page turn
// lasts in real time with every frame shown. Needs a display (bench/window.sh
// runs one under Xvfb); without one these are skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/graph.h"
#include "app/program.h"
#include "app/screen.h"
#include "bench_support.h"
#include "card/card.h"
#include "platform/device.h"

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
  platform::Device* window = bench::Window();
  if (window == nullptr) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>((i / 7 + i / 640) % 16);
  window->SetScreenSource(&ChangingScreen);
  for (auto _ : state) window->ScreenChanged();
}
BENCHMARK(WindowPresent)->Unit(benchmark::kMicrosecond);

// Forward to pages 3-4 and back to 1-2 on iron's card, in the window; the
// time given is one turn's.
void PageTurnInTheWindow(benchmark::State& state) {
  bench::StartGraphics();
  platform::Device* window = bench::Window();
  if (window == nullptr) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  platform::InstallDevice(std::make_unique<bench::ToWindow>(*window));
  window->SetScreenSource(&CurrentScreen);
  Selection = 26;
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, 640, 480);
  DrawCardHeader();
  DrawLeftPageEdges();
  DrawRightPageEdges();
  DrawCardButtons();
  DrawCardPage1();
  DrawCardPage2();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TurnPageForward();
    TurnPageBack();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / 2);
  }
  platform::InstallDevice(std::make_unique<bench::QuietDevice>());
}
BENCHMARK(PageTurnInTheWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
