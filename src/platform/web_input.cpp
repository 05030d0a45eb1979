#include "platform/web_input.h"

#include <array>
#include <utility>

#include "base/mazovia.h"

namespace platform {

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct NamedKey {
  std::string_view key;
  KeyBytes bytes;
};

// Keys without text, by the `key` of their event. The keypad without Num
// Lock already reports itself as the cursor block.
const std::array<NamedKey, 24> kNamedKeys = {{
    {"Enter", KeyBytes::Char(kKeyEnter)},
    {"Escape", KeyBytes::Char(kKeyEsc)},
    {"Backspace", KeyBytes::Char(kKeyBackspace)},
    {"Tab", KeyBytes::Char(kKeyTab)},
    {"ArrowUp", KeyBytes::Extended(kScanUp)},
    {"ArrowDown", KeyBytes::Extended(kScanDown)},
    {"ArrowLeft", KeyBytes::Extended(kScanLeft)},
    {"ArrowRight", KeyBytes::Extended(kScanRight)},
    {"Home", KeyBytes::Extended(kScanHome)},
    {"End", KeyBytes::Extended(kScanEnd)},
    {"PageUp", KeyBytes::Extended(kScanPageUp)},
    {"PageDown", KeyBytes::Extended(kScanPageDown)},
    {"Insert", KeyBytes::Extended(kScanInsert)},
    {"Delete", KeyBytes::Extended(kScanDelete)},
    {"F1", KeyBytes::Extended(kScanF1)},
    {"F2", KeyBytes::Extended(kScanF1 + 1)},
    {"F3", KeyBytes::Extended(kScanF1 + 2)},
    {"F4", KeyBytes::Extended(kScanF1 + 3)},
    {"F5", KeyBytes::Extended(kScanF1 + 4)},
    {"F6", KeyBytes::Extended(kScanF1 + 5)},
    {"F7", KeyBytes::Extended(kScanF1 + 6)},
    {"F8", KeyBytes::Extended(kScanF1 + 7)},
    {"F9", KeyBytes::Extended(kScanF1 + 8)},
    {"F10", KeyBytes::Extended(kScanF1 + 9)},
}};

bool Printable(std::string_view key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && static_cast<unsigned char>(key[0]) < 0x7F;
}

}  // namespace

std::optional<KeyBytes> BrowserKeyBytes(const BrowserEvent& e) {
  if (e.kind != BrowserEvent::Kind::KeyDown || e.meta) return std::nullopt;
  // AltGr, the Polish keyboard's Alt for its letters, counts as Alt; some
  // systems report it as Ctrl with Alt.
  const bool alt = e.alt || e.alt_graph;
  if (e.ctrl && !alt) return std::nullopt;
  if (alt) {
    // By the key's place, not its text: with Alt the text may be a letter
    // of the system's own layout.
    if (e.code.size() == 4 && e.code.compare(0, 3, "Key") == 0) {
      const std::uint8_t scan = AltScanCode(e.code[3]);
      if (scan != 0) return KeyBytes::Extended(scan);
    }
    if (e.alt_graph && Printable(e.key)) return KeyBytes::Char(static_cast<std::uint8_t>(e.key[0]));
    return std::nullopt;
  }
  // F11 stays the browser's full screen, as it is the window's.
  if (e.key == "F12") return KeyBytes::Extended(kScanF12);
  for (const NamedKey& k : kNamedKeys) {
    if (e.key == k.key) return k.bytes;
  }
  if (Printable(e.key)) return KeyBytes::Char(static_cast<std::uint8_t>(e.key[0]));
  // A letter of the code page's upper half, as a phone's keyboard or a
  // Polish layout gives it: its code page byte.
  if (e.key.size() > 1) {
    const std::string byte = mazovia::FromUtf8(e.key);
    if (byte.size() == 1 && static_cast<unsigned char>(byte[0]) >= 0x80) {
      return KeyBytes::Char(static_cast<std::uint8_t>(byte[0]));
    }
  }
  return std::nullopt;
}

KeyboardFlags WebInput::FlagsAfter(const BrowserEvent& e) const {
  KeyboardFlags f = flags_;
  switch (e.kind) {
    case BrowserEvent::Kind::KeyDown:
    case BrowserEvent::Kind::KeyUp: {
      const bool down = e.kind == BrowserEvent::Kind::KeyDown;
      f.caps_lock = e.caps_lock;
      if (e.code == "ShiftLeft") f.left_shift = down;
      if (e.code == "ShiftRight") f.right_shift = down;
      break;
    }
    case BrowserEvent::Kind::Blur:
      // Keys let go of while the page had no focus never tell it so.
      f.left_shift = f.right_shift = false;
      break;
    case BrowserEvent::Kind::Pointer: break;
  }
  return f;
}

bool WebInput::ChangesFlags(const BrowserEvent& e) const {
  const KeyboardFlags f = FlagsAfter(e);
  return f.caps_lock != flags_.caps_lock || f.left_shift != flags_.left_shift || f.right_shift != flags_.right_shift;
}

bool WebInput::ChangesButtons(const BrowserEvent& e) const {
  if (e.kind == BrowserEvent::Kind::Pointer) return e.buttons != pointer_.buttons;
  return e.kind == BrowserEvent::Kind::Blur && pointer_.buttons != 0;
}

bool WebInput::Apply(const BrowserEvent& e, int picture_height, int pointer_height) {
  const PointerState before = pointer_;
  const KeyboardFlags flags = FlagsAfter(e);
  bool news = flags.caps_lock != flags_.caps_lock || flags.left_shift != flags_.left_shift ||
              flags.right_shift != flags_.right_shift;
  flags_ = flags;
  switch (e.kind) {
    case BrowserEvent::Kind::Pointer: {
      const int top = PictureTop(picture_height);
      pointer_.x = window_.ClampX(e.x);
      pointer_.y = window_.ClampY(FloorDiv((e.y - top) * pointer_height, picture_height));
      pointer_.buttons = e.buttons & (kLeftButton | kRightButton | kMiddleButton);
      break;
    }
    case BrowserEvent::Kind::KeyDown: {
      const std::optional<KeyBytes> key = BrowserKeyBytes(e);
      // A full buffer drops the key whole, never half of an extended key.
      if (key && keys_.size() + static_cast<std::size_t>(key->count) <= kWebKeyBufferBytes) {
        for (int i = 0; i < key->count; ++i) keys_.push_back(key->bytes[static_cast<std::size_t>(i)]);
        news = true;
      }
      break;
    }
    case BrowserEvent::Kind::KeyUp: break;
    case BrowserEvent::Kind::Blur:
      // A button let go of outside the page is never reported either.
      pointer_.buttons = 0;
      break;
  }
  return news || pointer_.x != before.x || pointer_.y != before.y || pointer_.buttons != before.buttons;
}

bool WebInput::Take(int picture_height, int pointer_height) {
  if (picture_height <= 0) picture_height = kCanvasHeight;
  if (pointer_height <= 0) pointer_height = picture_height;
  bool news = false;
  while (!events_.empty()) {
    const BrowserEvent& e = events_.front();
    // A button change stays for a few polls before the next one is taken,
    // so that a click whose press and release came together is seen
    // pressed by a whole pass of any loop.
    if (button_hold_ > 0 && ChangesButtons(e)) break;
    if (ChangesFlags(e) && (!keys_.empty() || polls_since_key_read_ < kWebFlagHoldPolls) &&
        flag_waited_ < kWebFlagWaitPolls) {
      ++flag_waited_;
      break;
    }
    flag_waited_ = 0;
    const bool buttons = ChangesButtons(e);
    news = Apply(e, picture_height, pointer_height) || news;
    events_.pop_front();
    if (buttons) button_hold_ = kWebButtonHoldPolls;
  }
  if (button_hold_ > 0) --button_hold_;
  if (polls_since_key_read_ < kWebFlagHoldPolls) ++polls_since_key_read_;
  return news;
}

std::uint8_t WebInput::PopKey() {
  const std::uint8_t byte = keys_.front();
  keys_.pop_front();
  polls_since_key_read_ = 0;
  return byte;
}

void WebInput::SetPointer(int x, int y) {
  pointer_.x = window_.ClampX(x);
  pointer_.y = window_.ClampY(y);
}

void WebInput::SetPointerWindow(int x1, int y1, int x2, int y2) {
  window_.Set(x1, y1, x2, y2);
  SetPointer(pointer_.x, pointer_.y);
}

}  // namespace platform
