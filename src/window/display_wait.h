// How the window waits for the user: for the display's next event, a stop
// request, or the end of a delay.
//
// SDL's own wait (SDL_WaitEvent) has the X server send the window a wake-up
// message, over a second connection of SDL's, whenever an event is queued
// while it waits, the window's own events among them. One such message still
// on its way when the window closes fails with BadWindow, whose report comes
// in when SDL lets go of its connections, and the X library then ends the
// process with status 1, after the program had ended normally. The wait also
// costs SDL several rounds of reading the display for each event. On X11 the
// window waits on the display's connection itself, so that SDL never waits
// and never sends such a message; on other drivers, in SDL's wait.
#pragma once

struct SDL_Window;

namespace platform {

class DisplayWait {
 public:
  DisplayWait();
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;

  // Waits on the window's display from now on, when SDL's driver shows it
  // on X11.
  void Attach(SDL_Window* window);
  void Detach();

  // Returns once SDL holds an event, the display has sent more, Wake was
  // called, or `milliseconds` have passed (never, when negative).
  void Wait(int milliseconds);

  // Reads what the display has sent and takes, without SDL, the pointer's
  // moves over the window at its head (and the raw moves SDL asked for,
  // which the first one stops), calling moved(x, y) for each in window
  // coordinates. Returns true when nothing else waits; else SDL
  // takes the rest, in order. A move is most of what a user sends, and SDL's
  // own round of reading costs several times the move itself.
  template <typename Moved>
  bool TakeMoves(Moved&& moved) {
    int x = 0, y = 0;
    bool read = false;
    for (;;) {
      const MoveRead next = NextMove(x, y, read);
      if (next == MoveRead::Move) moved(x, y);
      if (next == MoveRead::Empty) return true;
      if (next == MoveRead::Other) return false;
    }
  }

  // SDL has just read all the display had sent and sent it all that was
  // asked of it, and its events are taken: until the next request to the
  // display, a wait need not ask the display again before it sleeps.
  void Pumped();

  // Ends the wait now or the next one at once; from any thread.
  static void Wake();

 private:
  enum class MoveRead { Move, Skipped, Empty, Other };
  // Takes the head of the display's queue when it is a move (its place in
  // x and y) or a raw move; reads the display first when the queue is empty
  // and it was not `read` yet.
  MoveRead NextMove(int& x, int& y, bool& read);
  // Asks the display for the input extension's `event` on `window` (for
  // every master device), or for it no more.
  void Select(unsigned long window, int event, bool on);
  bool TouchScreenPresent();

  int display_ = -1;
  int wake_ = -1;
  // The display's connection, and its next request's number when SDL last
  // read everything (no other thread of the program's talks to it).
  void* connection_ = nullptr;
  unsigned long window_ = 0;
  // The input extension's number, looked up at the first move (-1: none).
  int input_extension_ = 0;
  bool raw_moves_stopped_ = false;
  // Whether a touch screen was looked for since the last change of devices,
  // and whether the window gets the core moves in place of the extension's.
  bool touch_checked_ = false;
  bool core_moves_ = false;
  unsigned long pumped_request_ = 0;
  bool pumped_ = false;
};

}  // namespace platform
