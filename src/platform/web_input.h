// The input side of the browser page, kept apart from the page itself so it
// can be tried anywhere: browser events as the page records them, turned
// into what the program polls (pointer, button word, keyboard buffer, Caps
// Lock and Shift flags).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/keys.h"
#include "platform/pointer_window.h"

namespace platform {

// The canvas is always 640 x 480; the 640 x 400 text screen stands in the
// middle of it, between black bands, so every pixel keeps a whole factor.
inline constexpr int kCanvasWidth = 640;
inline constexpr int kCanvasHeight = 480;

// Top row of a picture of the given height on the canvas.
constexpr int PictureTop(int picture_height) {
  return picture_height >= kCanvasHeight ? 0 : (kCanvasHeight - picture_height) / 2;
}

struct BrowserEvent {
  enum class Kind { Pointer, KeyDown, KeyUp, Blur };
  Kind kind = Kind::Pointer;
  // Pointer: canvas pixel under the pointer (outside the canvas too) and
  // the buttons held after the event, in the driver's bit layout.
  int x = 0;
  int y = 0;
  unsigned buttons = 0;
  // Keys: the event's `key` and `code` and its modifiers. Caps Lock is
  // known from every key event.
  std::string key;
  std::string code;
  bool alt = false;
  bool ctrl = false;
  bool meta = false;
  bool alt_graph = false;
  bool caps_lock = false;
};

// The bytes a key press puts into the buffer, as the PC keyboard would give
// them; nothing for keys the program never sees (modifiers alone, Ctrl with
// a key, F11, characters the code page lacks). The code page's own letters
// (ą, Ż) come as their code page byte.
std::optional<KeyBytes> BrowserKeyBytes(const BrowserEvent& e);

// Polls in a row that see a button change before the next change is taken:
// more than one pass of the main loop, which polls three times.
inline constexpr int kWebButtonHoldPolls = 8;
// A change of Caps Lock or Shift waits while keys typed before it are in
// the buffer and for this many polls after the last of them was read, so
// that a letter is read with the flags it was typed with (the program asks
// for them right after the key)...
inline constexpr int kWebFlagHoldPolls = 8;
// ...but never longer than this many polls, for screens that read no keys.
inline constexpr int kWebFlagWaitPolls = 32;
// The PC's buffer held 15 keys; a little more does no harm.
inline constexpr std::size_t kWebKeyBufferBytes = 64;

class WebInput {
 public:
  void Record(BrowserEvent e) { events_.push_back(std::move(e)); }

  // One poll: takes the recorded events that may be taken now, with the
  // picture's height on the canvas and its pointer height (480, or 200 on
  // the text screen). Returns whether anything the program sees changed.
  bool Take(int picture_height, int pointer_height);

  const PointerState& Pointer() const { return pointer_; }
  const KeyboardFlags& Flags() const { return flags_; }
  bool KeyWaiting() const { return !keys_.empty(); }
  // The next byte of the buffer; call only when KeyWaiting().
  std::uint8_t PopKey();
  // Recorded events not taken yet.
  bool Pending() const { return !events_.empty(); }

  void SetPointer(int x, int y);
  void SetPointerWindow(int x1, int y1, int x2, int y2);

 private:
  // Applies one event; returns whether the program can see a change.
  bool Apply(const BrowserEvent& e, int picture_height, int pointer_height);
  bool ChangesButtons(const BrowserEvent& e) const;
  bool ChangesFlags(const BrowserEvent& e) const;
  KeyboardFlags FlagsAfter(const BrowserEvent& e) const;

  std::deque<BrowserEvent> events_;
  PointerState pointer_;
  PointerWindow window_;
  KeyboardFlags flags_;
  std::deque<std::uint8_t> keys_;
  int button_hold_ = 0;
  int flag_waited_ = 0;
  int polls_since_key_read_ = kWebFlagHoldPolls;
};

}  // namespace platform
