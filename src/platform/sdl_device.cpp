#include "platform/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/compose.h"
#include "platform/keys.h"
#include "platform/pointer_window.h"
#include "platform/process.h"

namespace platform {

namespace {

constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 480;
// Polls in a row that found nothing new before a poll may sleep, and for
// how long it sleeps at most (any event wakes it at once).
constexpr int kIdlePolls = 8;
constexpr Uint32 kIdleWaitMs = 15;
// Polls that see a button change before the next change is taken: more
// than one pass of the main loop, which polls three times.
constexpr int kButtonHoldPolls = 8;
// The PC's buffer held 15 keys; a little more does no harm.
constexpr std::size_t kKeyBufferBytes = 64;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

class SdlDevice final : public Device {
 public:
  SdlDevice() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A 640 x 480 picture of 16 colours needs no 3D driver: the software
    // renderer over the window's own pixels keeps the process at a few
    // MiB, where an OpenGL context (a software one, often) takes a hundred.
    // The environment (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION)
    // still chooses otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    video_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    start_ = SDL_GetTicks64();
  }

  // Nothing is let go here: the device lives until the process ends, and
  // an exit from inside the display library (its connection lost) must not
  // call back into it. Exit lets go in order.
  ~SdlDevice() override = default;

  bool HasDisplay() override {
    if (!video_) return false;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      for (int m = 0; m < SDL_GetNumDisplayModes(d); ++m) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(d, m, &mode) == 0 && mode.w >= kAreaWidth && mode.h >= kAreaHeight) return true;
      }
    }
    return false;
  }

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
  void ScreenChanged() override { Pump(); }

  PointerState ReadPointer() override {
    Poll();
    return pointer_;
  }

  void SetPointer(int x, int y) override {
    pointer_.x = pointer_window_.ClampX(x);
    pointer_.y = pointer_window_.ClampY(y);
    WarpSystemPointer();
  }

  void SetPointerWindow(int x1, int y1, int x2, int y2) override {
    pointer_window_.Set(x1, y1, x2, y2);
    pointer_.x = pointer_window_.ClampX(pointer_.x);
    pointer_.y = pointer_window_.ClampY(pointer_.y);
  }

  bool KeyWaiting() override {
    Poll();
    return !keys_.empty();
  }

  int ReadKeyByte() override {
    Poll();
    while (keys_.empty()) Poll();
    const std::uint8_t byte = keys_.front();
    keys_.pop_front();
    return byte;
  }

  KeyboardFlags ReadKeyboardFlags() override {
    Poll();
    KeyboardFlags flags;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    flags.caps_lock = (SDL_GetModState() & KMOD_CAPS) != 0;
    flags.left_shift = keys[SDL_SCANCODE_LSHIFT] != 0;
    flags.right_shift = keys[SDL_SCANCODE_RSHIFT] != 0;
    return flags;
  }

  // Real time passes while events are taken and every change is shown.
  void Delay(unsigned milliseconds) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    Pump();
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
      // Whole milliseconds, rounded up, so as not to wake early.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      // A held button event waits in the queue and would end every wait
      // at once: sleep in short steps then.
      if (video_ && !button_event_held_) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
      } else {
        SDL_Delay(static_cast<Uint32>(video_ ? std::min<long long>(left, 2) : left));
      }
      Pump();
    }
  }

  std::uint64_t Milliseconds() override { return SDL_GetTicks64() - start_; }

  [[noreturn]] void Exit(int status) override {
    Close();
    std::fflush(stdout);
    std::exit(status);
  }

 private:
  bool OpenWindow() {
    if (!video_) return false;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) {
      usable = {0, 0, kAreaWidth, kAreaHeight};
    }
    int factor = std::max(1, std::min(usable.w / kAreaWidth, usable.h / kAreaHeight));
    window_ = SDL_CreateWindow("Tabelor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kAreaWidth * factor,
                               kAreaHeight * factor, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return Fail("window");
    // The frame the window manager adds must fit on the desktop too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (factor > 1 && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
      while (factor > 1 && (kAreaWidth * factor + left + right > usable.w || kAreaHeight * factor + top + bottom > usable.h)) {
        --factor;
      }
      SDL_SetWindowSize(window_, kAreaWidth * factor, kAreaHeight * factor);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(window_, kAreaWidth / 2, kAreaHeight / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return Fail("renderer");
    if (!RecreateTexture()) return Fail("texture");
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    dirty_ = true;
    Pump();
    return true;
  }

  // Also after the graphics device was reset, which loses all textures.
  bool RecreateTexture() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // In the window's own format, so that the scaling copies pixels as
    // they are.
    const Uint32 format = SDL_GetWindowPixelFormat(window_) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                        : SDL_PIXELFORMAT_ARGB8888;
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kAreaWidth, kAreaHeight);
    // Opaque pixels: a copy, not a blend with what was there.
    if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    dirty_ = true;
    return texture_ != nullptr;
  }

  bool Fail(const char* what) {
    std::fprintf(stderr, "tabelor: cannot create the %s: %s\n", what, SDL_GetError());
    Close();
    return false;
  }

  void Close() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (video_) SDL_Quit();
    video_ = false;
  }

  // Where the 4:3 picture area stands in the renderer's output: centred,
  // scaled by a whole factor when the output is at least 640 x 480.
  SDL_Rect PictureArea() const {
    int ow = kAreaWidth, oh = kAreaHeight;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_Rect r;
    if (ow >= kAreaWidth && oh >= kAreaHeight) {
      const int k = std::min(ow / kAreaWidth, oh / kAreaHeight);
      r.w = kAreaWidth * k;
      r.h = kAreaHeight * k;
    } else if (ow * kAreaHeight <= oh * kAreaWidth) {
      r.w = std::max(1, ow);
      r.h = std::max(1, ow * kAreaHeight / kAreaWidth);
    } else {
      r.w = std::max(1, oh * kAreaWidth / kAreaHeight);
      r.h = std::max(1, oh);
    }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
  }

  // Window coordinates to renderer output pixels (they differ on high-DPI
  // displays).
  void OutputScale(int& ow, int& oh, int& ww, int& wh) const {
    ow = oh = ww = wh = 1;
    if (renderer_ == nullptr || window_ == nullptr) return;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0 || ow <= 0 || oh <= 0) ow = oh = ww = wh = 1;
  }

  void PointerFromWindow(int wx, int wy) {
    if (renderer_ == nullptr) return;
    int ow, oh, ww, wh;
    OutputScale(ow, oh, ww, wh);
    const SDL_Rect area = PictureArea();
    const int ox = wx * ow / ww - area.x;
    const int oy = wy * oh / wh - area.y;
    pointer_.x = pointer_window_.ClampX(FloorDiv(ox * kAreaWidth, area.w));
    pointer_.y = pointer_window_.ClampY(FloorDiv(oy * pointer_height_, area.h));
  }

  // The system pointer follows a placed pointer, as the driver's cursor
  // moved, but only while it is over our window.
  void WarpSystemPointer() {
    if (window_ == nullptr || SDL_GetMouseFocus() != window_) return;
    int ow, oh, ww, wh;
    OutputScale(ow, oh, ww, wh);
    const SDL_Rect area = PictureArea();
    // The middle of the pointer's pixel, so the motion it causes maps back
    // to the same place.
    const int ox = area.x + (2 * pointer_.x + 1) * area.w / (2 * kAreaWidth);
    const int oy = area.y + (2 * pointer_.y + 1) * area.h / (2 * pointer_height_);
    SDL_WarpMouseInWindow(window_, ox * ww / ow, oy * wh / oh);
  }

  // A full buffer drops the key whole, never half of an extended key.
  void PushKey(KeyBytes key) {
    if (keys_.size() + static_cast<std::size_t>(key.count) > kKeyBufferBytes) return;
    for (int i = 0; i < key.count; ++i) keys_.push_back(key.bytes[static_cast<std::size_t>(i)]);
  }

  // Keys that give no text: Enter, Esc, Backspace, Tab, the extended keys,
  // and Alt with a letter.
  void KeyDown(const SDL_KeyboardEvent& e) {
    suppress_text_ = false;
    const SDL_Keycode sym = e.keysym.sym;
    const Uint16 mod = e.keysym.mod;
    if (sym == SDLK_F11) {
      if (e.repeat == 0) ToggleFullScreen();
      return;
    }
    // Either Alt, and AltGr (the Polish keyboard's Alt for its letters).
    if ((mod & (KMOD_ALT | KMOD_MODE)) != 0 && sym >= SDLK_a && sym <= SDLK_z) {
      PushKey(KeyBytes::Extended(AltScanCode(static_cast<char>(sym))));
      suppress_text_ = true;
      return;
    }
    const bool num_lock = (mod & KMOD_NUM) != 0;
    std::uint8_t scan = 0;
    switch (sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER: PushKey(KeyBytes::Char(kKeyEnter)); return;
      case SDLK_ESCAPE: PushKey(KeyBytes::Char(kKeyEsc)); return;
      case SDLK_BACKSPACE: PushKey(KeyBytes::Char(kKeyBackspace)); return;
      case SDLK_TAB: PushKey(KeyBytes::Char(kKeyTab)); return;
      case SDLK_UP: scan = kScanUp; break;
      case SDLK_DOWN: scan = kScanDown; break;
      case SDLK_LEFT: scan = kScanLeft; break;
      case SDLK_RIGHT: scan = kScanRight; break;
      case SDLK_HOME: scan = kScanHome; break;
      case SDLK_END: scan = kScanEnd; break;
      case SDLK_PAGEUP: scan = kScanPageUp; break;
      case SDLK_PAGEDOWN: scan = kScanPageDown; break;
      case SDLK_INSERT: scan = kScanInsert; break;
      case SDLK_DELETE: scan = kScanDelete; break;
      case SDLK_F12: scan = kScanF12; break;
      // Without Num Lock the keypad is the cursor block.
      case SDLK_KP_8: scan = num_lock ? 0 : kScanUp; break;
      case SDLK_KP_2: scan = num_lock ? 0 : kScanDown; break;
      case SDLK_KP_4: scan = num_lock ? 0 : kScanLeft; break;
      case SDLK_KP_6: scan = num_lock ? 0 : kScanRight; break;
      case SDLK_KP_7: scan = num_lock ? 0 : kScanHome; break;
      case SDLK_KP_1: scan = num_lock ? 0 : kScanEnd; break;
      case SDLK_KP_9: scan = num_lock ? 0 : kScanPageUp; break;
      case SDLK_KP_3: scan = num_lock ? 0 : kScanPageDown; break;
      case SDLK_KP_0: scan = num_lock ? 0 : kScanInsert; break;
      case SDLK_KP_PERIOD: scan = num_lock ? 0 : kScanDelete; break;
      default:
        if (sym >= SDLK_F1 && sym <= SDLK_F10) scan = FunctionKeyScanCode(static_cast<int>(sym - SDLK_F1) + 1);
        break;
    }
    if (scan != 0) PushKey(KeyBytes::Extended(scan));
  }

  // Printable ASCII, one byte a character; other text has no code here.
  void TextInput(const SDL_TextInputEvent& e) {
    if (suppress_text_) {
      suppress_text_ = false;
      return;
    }
    for (const char* p = e.text; *p != '\0'; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (c >= ' ' && c < 127) PushKey(KeyBytes::Char(c));
    }
  }

  void ToggleFullScreen() {
    if (window_ == nullptr) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    dirty_ = true;
  }

  // Returns true when the event changed the buttons.
  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit_requested_ = true; break;
      case SDL_WINDOWEVENT:
      case SDL_RENDER_TARGETS_RESET: dirty_ = true; break;
      case SDL_RENDER_DEVICE_RESET: RecreateTexture(); break;
      case SDL_MOUSEMOTION: PointerFromWindow(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        unsigned bit = 0;
        if (e.button.button == SDL_BUTTON_LEFT) bit = kLeftButton;
        if (e.button.button == SDL_BUTTON_RIGHT) bit = kRightButton;
        if (e.button.button == SDL_BUTTON_MIDDLE) bit = kMiddleButton;
        PointerFromWindow(e.button.x, e.button.y);
        if (bit == 0) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          pointer_.buttons |= bit;
        } else {
          pointer_.buttons &= ~bit;
        }
        return true;
      }
      case SDL_KEYDOWN: KeyDown(e.key); break;
      case SDL_TEXTINPUT: TextInput(e.text); break;
      default: break;
    }
    return false;
  }

  static bool IsButtonEvent(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
  }

  // Takes the waiting events and shows the picture when anything visible
  // changed. Returns whether there was anything new.
  bool Pump() {
    bool news = false;
    SDL_Event e;
    button_event_held_ = false;
    if (video_) {
      SDL_PumpEvents();
      while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // A button change stays for a few polls before the next one is
        // taken, so that a click whose press and release come together
        // (a tap on a touchpad) is seen pressed by a whole pass of any loop.
        if (IsButtonEvent(e) && button_hold_polls_ > 0) {
          button_event_held_ = true;
          break;
        }
        SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        news = true;
        if (Handle(e)) button_hold_polls_ = kButtonHoldPolls;
      }
    }
    if (source_ != nullptr) {
      const Screen screen = source_();
      pointer_height_ = screen.pointer_height > 0 ? screen.pointer_height : kAreaHeight;
      const bool cursor_moved =
          screen.cursor_visible && (pointer_.x != shown_pointer_.x || pointer_.y != shown_pointer_.y);
      if (dirty_ || screen.generation != shown_generation_ || cursor_moved) {
        Present(screen);
        news = true;
      }
    }
    if (TakeStopRequest()) quit_requested_ = true;
    if (quit_requested_) {
      quit_requested_ = false;
      if (quit_ != nullptr) quit_();
      Exit(0);
    }
    return news;
  }

  // Every input read is a poll; a program that keeps polling and finds
  // nothing new is waiting, so then the poll sleeps until an event comes.
  void Poll() {
    const bool news = Pump();
    if (button_hold_polls_ > 0) --button_hold_polls_;
    if (news) {
      idle_polls_ = 0;
      return;
    }
    // A held button event is taken within a few polls: no sleeping then.
    if (++idle_polls_ < kIdlePolls || !video_ || button_event_held_) return;
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(kIdleWaitMs)) != 0 && Pump()) idle_polls_ = 0;
  }

  void Present(const Screen& screen) {
    shown_generation_ = screen.generation;
    shown_pointer_ = pointer_;
    dirty_ = false;
    if (texture_ == nullptr || screen.pixels == nullptr) return;
    const int width = std::min(screen.width, kAreaWidth);
    const int height = std::min(screen.height, kAreaHeight);
    const SDL_Rect area = PictureArea();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    Screen shown = screen;
    shown.width = width;
    shown.height = height;
    ComposeFrame(shown, pointer_.x, pointer_.y, static_cast<std::uint32_t*>(pixels),
                 static_cast<std::size_t>(pitch) / sizeof(std::uint32_t));
    SDL_UnlockTexture(texture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The 640 x 400 text screen fills the same area, as on the monitor.
    const SDL_Rect source{0, 0, width, height};
    SDL_RenderCopy(renderer_, texture_, &source, &area);
    SDL_RenderPresent(renderer_);
  }

  bool video_ = false;
  Uint64 start_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;

  ScreenSource source_ = nullptr;
  QuitHandler quit_ = nullptr;
  bool quit_requested_ = false;
  bool dirty_ = true;
  std::uint64_t shown_generation_ = 0;
  PointerState shown_pointer_;
  int idle_polls_ = 0;
  int button_hold_polls_ = 0;
  bool button_event_held_ = false;

  PointerState pointer_;
  PointerWindow pointer_window_;
  int pointer_height_ = kAreaHeight;
  std::deque<std::uint8_t> keys_;
  bool suppress_text_ = false;
};

}  // namespace

std::unique_ptr<Device> MakeSdlDevice() { return std::make_unique<SdlDevice>(); }

}  // namespace platform
