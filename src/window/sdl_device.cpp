#include "window/sdl_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/palette.h"
#include "device/compose.h"
#include "device/delay_deadlines.h"
#include "device/input_queue.h"
#include "device/polled_device.h"
#include "device/process.h"
#include "device/system_arrow.h"
#include "script/script_recorder.h"
#include "window/atoms_together.h"
#include "window/display_wait.h"
#include "window/extensions_together.h"
#include "window/prefault.h"
#include "window/scaled_frame.h"
#include "window/sdl_keys.h"
#include "window/speech.h"
#include "window/window_put.h"

namespace platform {

namespace {

constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 480;
// Polls in a row that found nothing new before a poll sleeps until the
// next event: the program has nothing to do but wait for the user.
constexpr int kIdlePolls = 8;
// The fewest bits a pixel of the screen may have: the window surface takes
// 15- and 16-bit direct colour, not a palette (the message says 15).
constexpr int kLeastColourBits = 15;
// The largest factor the system's pointer is given the arrow at; beyond it
// the program draws the arrow (a display may refuse large pointers).
constexpr int kMostArrowFactor = 8;

class SdlDevice final : public PolledDevice {
 public:
  SdlDevice(std::unique_ptr<ScriptRecorder> recorder, WindowWords words)
      : recorder_(std::move(recorder)), announcements_(std::move(words.announcements)) {
    if (recorder_ != nullptr) {
      queue_.OnTaken([this](const InputEvent& e, const PointerState& before, const PointerState& after, bool kept) {
        recorder_->Taken(e, before, after, kept, HeldFlags());
      });
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A 640 x 480 picture of 16 colours needs no 3D driver: the program
    // writes the window's own pixels (shared with the X server where it
    // can), which keeps the process at a few MiB, where an OpenGL context
    // (a software one, often) takes a hundred. The environment
    // (SDL_FRAMEBUFFER_ACCELERATION) still chooses otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's X11 driver always opens an X input method, whose local method
    // reads the locale's whole Compose table (thousands of lines, a third
    // of the start-up). The program takes only ASCII text and the Alt and
    // AltGr keys' codes, none of which are composed, so it gives the input
    // method an empty table.
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    // SDL connects to the session's message bus at its start, for services
    // (input methods, screen saver inhibition) the program does not use;
    // where there is no session bus the bus library forks a helper to
    // start one (a bus daemon that outlives the program). With no bus
    // given, the program names one that does not exist.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
    // The display libraries that SDL tries in turn write complaints of
    // their own on standard error (Wayland's "XDG_RUNTIME_DIR is invalid"
    // where there is no session); the program says in its own words
    // whether there is a display it can use. No thread of the program's
    // may write there meanwhile: the voice starts after.
    const int err = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = err >= 0 && null >= 0 && dup2(null, STDERR_FILENO) == STDERR_FILENO;
    if (null >= 0) close(null);
    AskAtomsTogether();
    AskExtensionsTogether();
    video_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (quiet) dup2(err, STDERR_FILENO);
    if (err >= 0) close(err);
    if (words.speech) speech_ = std::make_unique<Speech>();
  }

  // Nothing is let go here: the device lives until the process ends, and
  // an exit from inside the display library (its connection lost) must not
  // call back into it. Exit lets go in order.
  ~SdlDevice() override = default;

  // A mode of 640 x 480 or more, and a screen of direct colour: the window
  // surface has no palette, so a screen of 256 palette colours cannot show
  // one.
  bool HasDisplay() override {
    shortfall_.clear();
    if (!video_) return false;
    SDL_DisplayMode largest{};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      for (int m = 0; m < SDL_GetNumDisplayModes(d); ++m) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(d, m, &mode) != 0) continue;
        if (mode.w >= kAreaWidth && mode.h >= kAreaHeight) return HasColours();
        if (mode.w * mode.h > largest.w * largest.h) largest = mode;
      }
    }
    if (largest.w > 0) {
      shortfall_ = "Ekran ma " + std::to_string(largest.w) + "×" + std::to_string(largest.h) +
                   " pikseli, a program potrzebuje co najmniej 640×480.";
    }
    return false;
  }

  std::string DisplayShortfall() override { return shortfall_; }

  // A desktop always has a pointing device.
  bool HasPointer() override { return true; }

  int GraphicsStartError() override {
    if (window_ != nullptr) return 0;
    return OpenWindow() ? 0 : kSdlWindowError;
  }

  void SetScreenSource(ScreenSource source) override {
    source_ = source;
    dirty_ = true;
  }
  void SetQuitHandler(QuitHandler handler) override { quit_ = handler; }

  // Kept for a window not open yet.
  void SetTitle(std::string_view utf8) override {
    title_ = std::string(utf8);
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title_.c_str());
  }
  void ScreenChanged() override { Pump(false); }

  void SetPointer(int x, int y) override {
    queue_.SetPointer(x, y);
    WarpSystemPointer();
  }

  void SetPointerWindow(int x1, int y1, int x2, int y2) override { queue_.SetPointerWindow(x1, y1, x2, y2); }

  // Real time passes while events are taken and every change is shown.
  // The frame is shown first; its showing is part of the delay, which ends
  // on the deadline the chain of delays gives.
  void Delay(unsigned milliseconds) override {
    using Clock = std::chrono::steady_clock;
    Pump(false);
    const auto micros = [](Clock::time_point t) {
      return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    };
    const Clock::time_point deadline{std::chrono::microseconds(deadlines_.Next(micros(Clock::now()), milliseconds))};
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
      // Whole milliseconds, rounded down, so as not to wake late: the
      // last part is slept to the microsecond.
      const auto left = std::chrono::floor<std::chrono::milliseconds>(deadline - now).count();
      if (left < 1) {
        std::this_thread::sleep_until(deadline);
      } else if (video_) {
        wait_.Wait(static_cast<int>(left));
      } else {
        SDL_Delay(static_cast<Uint32>(left));
      }
      Pump(false);
    }
  }

  void Announce(std::string_view line) override {
    if (announcements_ != nullptr) announcements_->Write(line);
    if (speech_ != nullptr) speech_->Say(line);
  }

  [[noreturn]] void Exit(int status) override {
    // A program that never waited for the user (its start failed) leaves
    // nothing to replay.
    if (recorder_ != nullptr) recorder_->Finish(polled_);
    recorder_.reset();
    announcements_.reset();
    Close();
    std::fflush(stdout);
    std::exit(status);
  }

 private:
  // Caps Lock and Shift as the system has them now; Ctrl as the queue has
  // let it through, in its place among the keys (it shows a hint, which a
  // recorded session must show at the same moment).
  KeyboardFlags HeldFlags() override {
    KeyboardFlags flags;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    flags.caps_lock = (SDL_GetModState() & KMOD_CAPS) != 0;
    flags.left_shift = keys[SDL_SCANCODE_LSHIFT] != 0;
    flags.right_shift = keys[SDL_SCANCODE_RSHIFT] != 0;
    flags.ctrl = queue_.Flags().ctrl;
    return flags;
  }

  // SDL gives no format at all for a screen of palette colours.
  bool HasColours() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return true;
    const int bits = static_cast<int>(SDL_BITSPERPIXEL(desktop.format));
    if (desktop.format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(desktop.format) &&
        bits >= kLeastColourBits) {
      return true;
    }
    // No-break spaces keep the numbers with their words when the box breaks lines.
    shortfall_ =
        "Ekran ma za mało kolorów: program potrzebuje co najmniej 15\u00a0bitów na piksel (32\u00a0768 kolorów).";
    return false;
  }

  // Either Ctrl key down or up: an event of the queue's, so that it comes
  // after the keys typed before it.
  void CtrlChanged(const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    (e.keysym.sym == SDLK_LCTRL ? left_ctrl_ : right_ctrl_) = down;
    const bool held = left_ctrl_ || right_ctrl_;
    if (held == ctrl_recorded_) return;
    ctrl_recorded_ = held;
    InputEvent event;
    event.kind = InputEvent::Kind::Flags;
    event.flags.ctrl = held;
    queue_.Record(event);
  }

  bool OpenWindow() {
    if (!video_) return false;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) {
      usable = {0, 0, kAreaWidth, kAreaHeight};
    }
    int factor = std::max(1, std::min(usable.w / kAreaWidth, usable.h / kAreaHeight));
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kAreaWidth * factor,
                               kAreaHeight * factor, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return Fail("window");
    // The frame the window manager adds must fit on the desktop too. (A
    // change of size or place waits on the display several times over: only
    // a window that does not fit is changed.)
    int top = 0, left = 0, bottom = 0, right = 0;
    if (factor > 1 && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
      const int created = factor;
      while (factor > 1 &&
             (kAreaWidth * factor + left + right > usable.w || kAreaHeight * factor + top + bottom > usable.h)) {
        --factor;
      }
      if (factor != created) {
        SDL_SetWindowSize(window_, kAreaWidth * factor, kAreaHeight * factor);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return Fail("window surface");
    prefault_.Start(surface->pixels, static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
    SDL_SetWindowMinimumSize(window_, kAreaWidth / 2, kAreaHeight / 2);
    SDL_ShowCursor(SDL_DISABLE);
    // Where the system's pointer was seen to wear the arrow as it should.
    const char* driver = SDL_GetCurrentVideoDriver();
    system_arrow_driver_ = driver != nullptr && std::string_view(driver) == "x11";
    SDL_StartTextInput();
    wait_.Attach(window_);
    put_.Attach(window_);
    // SDL answers the new window's first events (the focus, the pointer
    // come in) with round trips of its own. They, and every other wait on
    // the display above, are over before the server is given the surface
    // to read: none waits behind it, and the program draws meanwhile (on
    // pages of the surface the prefault has made by then).
    SDL_PumpEvents();
    put_.Warm(*surface);
    // Nothing is shown yet: the window's first frame is the program's
    // first picture, at its first poll.
    dirty_ = true;
    return true;
  }

  bool Fail(const char* what) {
    std::fprintf(stderr, "tabelor: cannot create the %s: %s\n", what, SDL_GetError());
    Close();
    return false;
  }

  void Close() {
    prefault_.Join();
    put_.Detach();
    wait_.Detach();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    surface_ = nullptr;
    if (video_) SDL_Quit();
    video_ = false;
  }

  // Where the 4:3 picture area stands in the window's pixels.
  PixelRect PictureArea() const {
    int ow = kAreaWidth, oh = kAreaHeight;
    if (window_ != nullptr) SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    return platform::PictureArea(ow, oh);
  }

  // Window coordinates to the window's pixels (they differ on high-DPI
  // displays).
  void OutputScale(int& ow, int& oh, int& ww, int& wh) const {
    ow = oh = ww = wh = 1;
    if (window_ == nullptr) return;
    SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0 || ow <= 0 || oh <= 0) ow = oh = ww = wh = 1;
  }

  // The pointer at a window place, in the window's pixels.
  void RecordPointer(int wx, int wy, unsigned buttons) {
    int ow, oh, ww, wh;
    OutputScale(ow, oh, ww, wh);
    system_x_ = wx;
    system_y_ = wy;
    queue_.RecordPointer(wx * ow / ww, wy * oh / wh, buttons);
  }

  // Output pixels to driver coordinates, for the picture shown now.
  PointerMapping Mapping() const {
    const PixelRect area = PictureArea();
    PointerMapping m;
    m.left = area.x;
    m.top = area.y;
    m.width = area.w;
    m.height = area.h;
    m.driver_width = kAreaWidth;
    m.driver_height = pointer_height_;
    return m;
  }

  // The system pointer follows a placed pointer, as the driver's cursor
  // moved, but only while it is over our window.
  void WarpSystemPointer() {
    if (window_ == nullptr || SDL_GetMouseFocus() != window_) return;
    int ow, oh, ww, wh;
    OutputScale(ow, oh, ww, wh);
    const PixelRect area = PictureArea();
    // The middle of the pointer's pixel, so the motion it causes maps back
    // to the same place.
    const PointerState& pointer = queue_.Pointer();
    const int ox = area.x + (2 * pointer.x + 1) * area.w / (2 * kAreaWidth);
    const int oy = area.y + (2 * pointer.y + 1) * area.h / (2 * pointer_height_);
    SDL_WarpMouseInWindow(window_, ox * ww / ow, oy * wh / oh);
    system_x_ = ox * ww / ow;
    system_y_ = oy * wh / oh;
  }

  // The arrow as the system's pointer, enlarged `factor` times: made once
  // for each factor, the first time the pointer may show it.
  bool ArrowCursor(int factor) {
    if (factor == arrow_factor_) return arrow_cursor_ != nullptr;
    if (arrow_cursor_ != nullptr) SDL_FreeCursor(arrow_cursor_);
    arrow_cursor_ = nullptr;
    arrow_factor_ = factor;
    if (factor < 1 || factor > kMostArrowFactor) return false;
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, kArrowWidth * factor, kArrowHeight * factor, 32, SDL_PIXELFORMAT_ARGB8888);
    if (image == nullptr) return false;
    for (int y = 0; y < image->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
      for (int x = 0; x < image->w; ++x) {
        const int colour = ArrowColour(x / factor, y / factor);
        row[x] = colour < 0 ? 0u : 0xFF000000u | kPalette[static_cast<std::size_t>(colour)];
      }
    }
    arrow_cursor_ = SDL_CreateColorCursor(image, 0, 0);
    SDL_FreeSurface(image);
    if (arrow_cursor_ != nullptr) SDL_SetCursor(arrow_cursor_);
    return arrow_cursor_ != nullptr;
  }

  // Whether the system's pointer shows the arrow for the screen now, asking
  // for its arrow when it may.
  bool SystemArrowWanted(const Screen& screen) {
    if (window_ == nullptr) return false;
    const PointerMapping mapping = Mapping();
    int ow, oh, ww, wh;
    OutputScale(ow, oh, ww, wh);
    SystemPointer system;
    system.arrow_ready = system_arrow_driver_;
    system.over_window = SDL_GetMouseFocus() == window_;
    system.x = system_x_ * ow / ww;
    system.y = system_y_ * oh / wh;
    return SystemShowsArrow(screen, mapping, queue_.Pointer(), system) && ArrowCursor(WholeFactor(mapping));
  }

  void KeyDown(const SDL_KeyboardEvent& e) {
    if (IsFullScreenKey(e.keysym.sym) && e.repeat == 0) ToggleFullScreen();
    if (const std::optional<KeyBytes> key = keyboard_.KeyDown(e.keysym.sym, e.keysym.mod)) queue_.RecordKey(*key);
  }

  void TextInput(const SDL_TextInputEvent& e) {
    for (const KeyBytes& key : keyboard_.Text(e.text)) queue_.RecordKey(key);
  }

  void ToggleFullScreen() {
    if (window_ == nullptr) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    dirty_ = true;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit_requested_ = true; break;
      case SDL_WINDOWEVENT:
        if (WindowLostItsPixels(e.window.event)) dirty_ = true;
        break;
      case SDL_MOUSEMOTION:
        sdl_pointer_behind_ = false;
        RecordPointer(e.motion.x, e.motion.y, queue_.RecordedButtons());
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        unsigned bit = 0;
        if (e.button.button == SDL_BUTTON_LEFT) bit = kLeftButton;
        if (e.button.button == SDL_BUTTON_RIGHT) bit = kRightButton;
        if (e.button.button == SDL_BUTTON_MIDDLE) bit = kMiddleButton;
        const unsigned held = queue_.RecordedButtons();
        // SDL places a button where it last saw the pointer, which lags
        // behind the moves the window took itself.
        const int x = sdl_pointer_behind_ ? system_x_ : e.button.x;
        const int y = sdl_pointer_behind_ ? system_y_ : e.button.y;
        RecordPointer(x, y, e.type == SDL_MOUSEBUTTONDOWN ? held | bit : held & ~bit);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) CtrlChanged(e.key);
        if (e.type == SDL_KEYDOWN) KeyDown(e.key);
        break;
      case SDL_TEXTINPUT: TextInput(e.text); break;
      default: break;
    }
  }

  // Moves the system's waiting events into the input queue (with
  // `ask_display`, after asking the display for what it has sent; else only
  // what SDL holds already); with `take` (a poll of the program) also takes
  // what the queue lets go now. Shows the picture when anything visible
  // changed. Returns whether there was anything new.
  bool Pump(bool take, bool ask_display = true) {
    bool news = false;
    if (video_) {
      if (ask_display) {
        // The window's moves at the head of what the display sent are taken
        // here; SDL takes the rest. SDL's own idea of the pointer's place
        // then lags behind until its next move.
        const bool only_moves = wait_.TakeMoves([this, &news](int x, int y) {
          RecordPointer(x, y, queue_.RecordedButtons());
          sdl_pointer_behind_ = true;
          news = true;
        });
        if (!only_moves) SDL_PumpEvents();
        wait_.Pumped();
      }
      SDL_Event e;
      while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        if (e.type == SDL_POLLSENTINEL) continue;
        news = true;
        Handle(e);
      }
    }
    if (take && queue_.Take(Mapping())) news = true;
    if (source_ != nullptr) {
      Screen screen = source_();
      pointer_height_ = screen.pointer_height > 0 ? screen.pointer_height : kAreaHeight;
      // The system's arrow comes before the drawn one goes, and goes after
      // the drawn one came: the pointer never vanishes between the two.
      const bool system_arrow = SystemArrowWanted(screen);
      if (system_arrow && !system_arrow_) SDL_ShowCursor(SDL_ENABLE);
      if (system_arrow) screen.cursor_visible = false;
      const PointerState& pointer = queue_.Pointer();
      const bool cursor_moved =
          screen.cursor_visible && (pointer.x != shown_pointer_.x || pointer.y != shown_pointer_.y);
      if (dirty_ || screen.generation != shown_generation_ || cursor_moved || screen.cursor_visible != drawn_arrow_) {
        Present(screen);
        news = true;
      }
      if (!system_arrow && system_arrow_) SDL_ShowCursor(SDL_DISABLE);
      system_arrow_ = system_arrow;
    }
    if (TakeStopRequest()) quit_requested_ = true;
    if (quit_requested_) {
      quit_requested_ = false;
      // The shutdown may poll on its way out; it must never sleep.
      ending_ = true;
      if (quit_ != nullptr) quit_();
      Exit(0);
    }
    return news;
  }

  // Every input read is a poll; a program that keeps polling and finds
  // nothing new is waiting for the user, so then the poll sleeps until an
  // event comes. Events the queue still holds back need polls to pass:
  // no sleeping then. Asking the display for its events is the dearest
  // part of a poll (several reads of its socket), so the poll right after
  // one that asked and found something does not ask again, nor do the
  // polls that count towards the sleep, but one in kIdlePolls: the wait
  // asks before it sleeps, so nothing waits longer than those few polls.
  InputQueue& Queue() override { return queue_; }
  // Reading the buffer is the program at work, not waiting.
  void KeyRead() override { idle_polls_ = 0; }

  void Poll() override {
    polled_ = true;
    deadlines_.Break();
    const bool ask = !just_asked_ && idle_polls_ % kIdlePolls == 0;
    just_asked_ = false;
    if (Pump(true, ask) || queue_.Pending()) {
      idle_polls_ = 0;
      just_asked_ = ask;
      return;
    }
    if (++idle_polls_ < kIdlePolls || !video_ || ending_) return;
    wait_.Wait(-1);
    if (Pump(true)) {
      idle_polls_ = 0;
      just_asked_ = true;
    }
  }

  // Sizes, moves into view and exposures need the whole window drawn
  // again; focus and the pointer's coming and going do not.
  static bool WindowLostItsPixels(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
      default: return false;
    }
  }

  // The window's pixels as the frame writes them: the window surface
  // itself when it has 32 bits a pixel, else a copy converted at each send.
  bool TakeSurface() {
    SDL_Surface* surface = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface == nullptr) return false;
    if (surface == surface_ && !dirty_) return true;
    surface_ = surface;
    const SDL_PixelFormat* format = surface->format;
    std::array<std::uint32_t, 16> colours{};
    std::uint32_t* pixels = nullptr;
    std::size_t pitch = 0;
    if (format->BytesPerPixel == 4) {
      for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = SDL_MapRGB(format, static_cast<Uint8>(kPalette[i] >> 16), static_cast<Uint8>(kPalette[i] >> 8),
                                static_cast<Uint8>(kPalette[i]));
      }
      shadow_.clear();
      shadow_.shrink_to_fit();
      pixels = static_cast<std::uint32_t*>(surface->pixels);
      pitch = static_cast<std::size_t>(surface->pitch) / 4;
    } else {
      for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | kPalette[i];
      shadow_.assign(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h), 0);
      pixels = shadow_.data();
      pitch = static_cast<std::size_t>(surface->w);
    }
    frame_.SetTarget(pixels, pitch, surface->w, surface->h, colours);
    return true;
  }

  void Present(const Screen& screen) {
    shown_generation_ = screen.generation;
    drawn_arrow_ = screen.cursor_visible;
    shown_pointer_ = queue_.Pointer();
    if (screen.pixels == nullptr || !TakeSurface()) return;
    dirty_ = false;
    Screen shown = screen;
    shown.width = std::min(screen.width, kAreaWidth);
    shown.height = std::min(screen.height, kAreaHeight);
    const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
    const std::vector<PixelRect>& changed = frame_.Update(shown, shown_pointer_.x, shown_pointer_.y);
    rects_.clear();
    for (const PixelRect& r : changed) {
      rects_.push_back({r.x, r.y, r.w, r.h});
      if (!shadow_.empty()) {
        const std::size_t at =
            static_cast<std::size_t>(r.y) * static_cast<std::size_t>(surface_->w) + static_cast<std::size_t>(r.x);
        auto* to =
            static_cast<Uint8*>(surface_->pixels) + r.y * surface_->pitch + r.x * surface_->format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, shadow_.data() + at, surface_->w * 4,
                          surface_->format->format, to, surface_->pitch);
      }
    }
    if (locked) SDL_UnlockSurface(surface_);
    if (rects_.empty()) return;
    const int count = static_cast<int>(rects_.size());
    if (!put_.Put(*surface_, rects_.data(), count)) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), count);
  }

  bool video_ = false;
  std::string shortfall_;
  SDL_Window* window_ = nullptr;
  std::string title_ = "Tabelor";
  SDL_Surface* surface_ = nullptr;
  ScaledFrame frame_;
  std::vector<std::uint32_t> shadow_;
  std::vector<SDL_Rect> rects_;
  DelayDeadlines deadlines_;
  DisplayWait wait_;
  WindowPut put_;
  Prefault prefault_;

  ScreenSource source_ = nullptr;
  QuitHandler quit_ = nullptr;
  bool quit_requested_ = false;
  bool dirty_ = true;
  std::uint64_t shown_generation_ = 0;
  PointerState shown_pointer_;
  int idle_polls_ = 0;
  bool just_asked_ = false;
  bool ending_ = false;
  bool polled_ = false;

  InputQueue queue_;
  SdlKeyboard keyboard_;
  bool left_ctrl_ = false, right_ctrl_ = false, ctrl_recorded_ = false;
  std::unique_ptr<ScriptRecorder> recorder_;
  std::unique_ptr<LineFile> announcements_;
  std::unique_ptr<Speech> speech_;
  int pointer_height_ = kAreaHeight;
  // The system pointer's last place (window coordinates), and the arrow it
  // shows in the program's stead.
  int system_x_ = 0, system_y_ = 0;
  bool sdl_pointer_behind_ = false;
  SDL_Cursor* arrow_cursor_ = nullptr;
  int arrow_factor_ = 0;
  bool system_arrow_ = false;
  bool system_arrow_driver_ = false;
  // Whether the last picture sent had the cursor drawn in it.
  bool drawn_arrow_ = false;
};

}  // namespace

void WakeSdlDevice() { DisplayWait::Wake(); }

std::unique_ptr<Device> MakeSdlDevice(std::unique_ptr<ScriptRecorder> recorder, WindowWords words) {
  return std::make_unique<SdlDevice>(std::move(recorder), std::move(words));
}

}  // namespace platform
