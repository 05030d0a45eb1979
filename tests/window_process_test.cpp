// The window program as a process on an X server of its own (Xvfb): how it
// ends with standard output and error closed, after a failure shown in a
// message box, and after a stop signal.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/palette.h"
#include "build_info.h"
#include "device/compose.h"
#include "support/process_state.h"
#include "support/script_run.h"
#include "window/atoms_together.h"
#include "window/extensions_together.h"
#include "window/shared_segment.h"
#include "window/window_put.h"
#include "window/x11_window.h"

// Last: its macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::chrono::seconds kWithin{5};

struct Geometry {
  int width = 0, height = 0, x = 0, y = 0;
};

bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

class WindowProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("xwininfo")) return;
    display_ = StartServer("800x600x24", server_);
  }

  // Starts an X server with one screen ("800x600x24") on a free display;
  // gives its name (":N"), empty when it did not start.
  static std::string StartServer(const std::string& screen, pid_t& server) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    server = fork();
    if (server == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      // -noreset: the server would start afresh whenever its last client
      // left, and a program connecting just then would lose its display.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
  }

  static void TearDownTestSuite() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    server_ = -1;
  }

  void SetUp() override {
    if (display_.empty()) GTEST_SKIP() << "needs Xvfb, xdotool and xwininfo (scripts/deps.sh)";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(TABELOR_TEST_OUTPUT_DIR) / "window" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  void PutPictures() {
    for (const char* file : {"ikony.rys", "qellogo.rys", "tabelor.rys"}) {
      const fs::path built = fs::path(TABELOR_RUNTIME_DIR) / file;
      ASSERT_TRUE(fs::exists(built)) << built;
      fs::copy_file(built, dir_ / file, fs::copy_options::overwrite_existing);
    }
  }

  enum class Stream { Closed, File, Terminal };

  // Starts the program in the test's directory with standard output and
  // error as asked (files: stdout.txt, stderr.txt) and the arguments given.
  // For a terminal, `pty` gets the controlling side. With `preload`, that
  // library is loaded into the program before its own.
  void Start(Stream out, Stream err, int* pty = nullptr, std::vector<std::string> args = {},
             const std::string& preload = {}) {
    int terminal = -1;
    std::string terminal_name;
    if (err == Stream::Terminal) {
      terminal = posix_openpt(O_RDWR | O_NOCTTY);
      ASSERT_GE(terminal, 0);
      ASSERT_EQ(grantpt(terminal), 0);
      ASSERT_EQ(unlockpt(terminal), 0);
      terminal_name = ptsname(terminal);
      *pty = terminal;
    }
    const std::string dir = dir_.string();
    const std::string out_path = (dir_ / "stdout.txt").string();
    const std::string err_path = (dir_ / "stderr.txt").string();
    const std::string display = display_;
    args.insert(args.begin(), TABELOR_WINDOW_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      const auto place = [](Stream s, int fd, const std::string& file, const std::string& tty) {
        if (s == Stream::Closed) {
          close(fd);
          return;
        }
        const int opened = s == Stream::File ? open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                                             : open(tty.c_str(), O_RDWR | O_NOCTTY);
        if (opened < 0 || dup2(opened, fd) < 0) _exit(127);
        close(opened);
      };
      place(out, 1, out_path, terminal_name);
      place(err, 2, err_path, terminal_name);
      setenv("DISPLAY", display.c_str(), 1);
      if (!preload.empty()) {
        setenv("LD_PRELOAD", preload.c_str(), 1);
        // The sanitizers' run-time would otherwise insist on coming first.
        setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
      }
      unsetenv("SDL_VIDEODRIVER");
      // Under the sanitizers: the system's own leaks are not ours to report.
      setenv("LSAN_OPTIONS", "suppressions=" TABELOR_SOURCE_DIR "/tests/window_leaks.supp:print_suppressions=0", 1);
      execv(argv[0], argv.data());
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
  }

  // The exit status, or nothing when the program has not ended in time.
  std::optional<int> WaitForEnd(std::chrono::seconds within = kWithin) {
    const auto deadline = Clock::now() + within;
    while (Clock::now() < deadline) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        return WEXITSTATUS(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  enum class Kind { Program, Box };

  // A window called "Tabelor" from the X server's own list: the program's
  // 640 x 480, or a message box (anything smaller); waits until it is there.
  std::optional<Geometry> WaitForWindow(Kind kind) {
    const auto deadline = Clock::now() + kWithin;
    const std::regex line("(0x[0-9a-f]+) \"Tabelor\": \\(.*\\)\\s+(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
    while (Clock::now() < deadline) {
      const std::string listing = X("xwininfo -root -tree");
      for (auto it = std::sregex_iterator(listing.begin(), listing.end(), line); it != std::sregex_iterator(); ++it) {
        Geometry g{std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
        const bool program = g.width == 640 && g.height == 480;
        // Listed from its creation, but only shown once mapped.
        const bool shown = X("xwininfo -id " + (*it)[1].str()).find("IsViewable") != std::string::npos;
        if (program == (kind == Kind::Program) && shown) return g;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

  // What an X client run on the test's display writes.
  std::string X(const std::string& command) {
    std::string output;
    if (FILE* p = popen(("DISPLAY=" + display_ + " " + command + " 2>/dev/null").c_str(), "r")) {
      char buffer[4096];
      std::size_t got = 0;
      while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, got);
      pclose(p);
    }
    return output;
  }

  void Xdo(const std::string& args) {
    const std::string command = "DISPLAY=" + display_ + " xdotool " + args + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Clicks at a point of the 640 x 480 picture in the window. The program
  // takes the server's events in the order they came, however late it
  // reads them: nothing to wait for.
  void Click(const Geometry& window, int x, int y) {
    Xdo("mousemove " + std::to_string(window.x + x) + " " + std::to_string(window.y + y) + " click 1");
  }

  // Clicks the message box's one button, at the middle of its bottom, and
  // waits for the program to end. The box fits a small screen: long reports
  // are broken into lines. A box just shown may still be placed on the
  // screen, so a click that missed is made again where it stands then.
  std::optional<int> CloseBoxAndWait() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      const auto box = WaitForWindow(Kind::Box);
      // Gone: the last click closed it, and the program is still ending (slow
      // on a loaded machine or under the sanitizers).
      if (!box.has_value()) {
        if (attempt > 0) return WaitForEnd();
        break;
      }
      EXPECT_LT(box->width, 640);
      Xdo("mousemove " + std::to_string(box->x + box->width / 2) + " " + std::to_string(box->y + box->height - 28) +
          " click 1");
      if (const auto status = WaitForEnd(std::chrono::seconds(1))) return status;
    }
    ADD_FAILURE() << "the message box was not there, or did not close";
    return std::nullopt;
  }

  static std::string ExitLines() {
    return std::string(TABELOR_AUTHOR_LINE_TEXT) + "\n" + TABELOR_ADDRESS_LINE1_TEXT + "\n" +
           TABELOR_ADDRESS_LINE2_TEXT + "\n";
  }

  static inline pid_t server_ = -1;
  static inline std::string display_;
  fs::path dir_;
  pid_t pid_ = -1;
};

TEST_F(WindowProcess, WithOutputAndErrorClosedItStillEndsInTime) {
  // Without pictures: the failure, shown in a box (nobody can read the
  // closed standard error), ends with status 1 once the box is closed.
  Start(Stream::Closed, Stream::Closed);
  EXPECT_EQ(CloseBoxAndWait(), 1);

  // A normal exit: the exit icon, then "Tak".
  PutPictures();
  Start(Stream::Closed, Stream::Closed);
  const auto window = WaitForWindow(Kind::Program);
  ASSERT_TRUE(window.has_value());
  Click(*window, 621, 20);
  Click(*window, 276, 274);
  EXPECT_EQ(WaitForEnd(), 0);
}

#if defined(TABELOR_LATE_MESSAGES_LIBRARY)
TEST_F(WindowProcess, ANormalExitEndsWithZeroWhenTheDisplayIsSlowToTakeMessages) {
  // A loaded X server may take what a program sends on one of its
  // connections after what it sent later on another: a message to the
  // window that reaches the server after the window closed is an error of
  // the X library's, which ends the program with 1. The stand-in holds back
  // every such message until the program lets go of the display. Whatever
  // the user did first (the pointer coming in, a key, clicks), a normal
  // exit ends with 0 and nothing on standard error.
  PutPictures();
  Start(Stream::File, Stream::File, nullptr, {}, TABELOR_LATE_MESSAGES_LIBRARY);
  const auto window = WaitForWindow(Kind::Program);
  ASSERT_TRUE(window.has_value());
  Xdo("mousemove " + std::to_string(window->x + 300) + " " + std::to_string(window->y + 300));
  Xdo("key x");
  Click(*window, 621, 20);
  Click(*window, 276, 274);
  EXPECT_EQ(WaitForEnd(), 0);
  EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "");
}
#endif

TEST_F(WindowProcess, AFailureIsShownInABoxUnlessStandardErrorIsATerminal) {
  Start(Stream::File, Stream::File);
  // The box waits for the user.
  EXPECT_EQ(WaitForEnd(std::chrono::seconds(1)), std::nullopt);
  EXPECT_EQ(CloseBoxAndWait(), 1);
  EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "\n\aBrak pliku \"ikony.rys\"\n");
  EXPECT_EQ(ReadFile(dir_ / "stdout.txt"), "");

  int pty = -1;
  Start(Stream::File, Stream::Terminal, &pty);
  // Nobody touches anything: on a terminal no box waits.
  EXPECT_EQ(WaitForEnd(), 1);
  char buffer[256];
  const ssize_t got = read(pty, buffer, sizeof buffer);
  close(pty);
  ASSERT_GT(got, 0);
  EXPECT_NE(std::string(buffer, static_cast<std::size_t>(got)).find("Brak pliku \"ikony.rys\""), std::string::npos);
}

TEST_F(WindowProcess, ADamagedPictureIsShownInABoxOverTheWindow) {
  PutPictures();
  fs::resize_file(dir_ / "ikony.rys", 6000);
  Start(Stream::File, Stream::File);
  ASSERT_TRUE(WaitForWindow(Kind::Program).has_value());
  EXPECT_EQ(CloseBoxAndWait(), 1);
  EXPECT_EQ(ReadFile(dir_ / "stderr.txt"),
            "Uszkodzony plik ikony.rys: ikona nr 15 jest niepełna (plik ma 6000 bajtów, a powinien mieć co najmniej "
            "6496 bajtów).\n");
}

TEST_F(WindowProcess, StopSignalsShutDownThenEndWith128PlusTheSignal) {
  PutPictures();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Start(Stream::File, Stream::File);
    ASSERT_TRUE(WaitForWindow(Kind::Program).has_value());
    kill(pid_, signal);
    EXPECT_EQ(WaitForEnd(), 128 + signal);
    // The orderly shutdown: the exit lines, and nothing reported.
    EXPECT_EQ(ReadFile(dir_ / "stdout.txt"), ExitLines());
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "");
  }
}

// The window's picture through `xwd` (big-endian header, then 32-bit
// pixels in the server's byte order), as 0xRRGGBB; empty when it fails.
std::vector<std::uint32_t> WindowPixels(const std::string& xwd_output, int& width, int& height) {
  const auto* b = reinterpret_cast<const unsigned char*>(xwd_output.data());
  const auto field = [&](std::size_t i) {
    return static_cast<std::uint32_t>(b[4 * i] << 24 | b[4 * i + 1] << 16 | b[4 * i + 2] << 8 | b[4 * i + 3]);
  };
  if (xwd_output.size() < 100 || field(11) != 32) return {};
  width = static_cast<int>(field(4));
  height = static_cast<int>(field(5));
  const std::size_t start = field(0) + 12 * std::size_t{field(19)};
  const std::size_t line = field(12);
  const bool msb = field(7) != 0;
  if (xwd_output.size() < start + line * static_cast<std::size_t>(height)) return {};
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = b + start + line * static_cast<std::size_t>(y) + 4 * static_cast<std::size_t>(x);
      const std::uint32_t v = msb ? static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3])
                                  : static_cast<std::uint32_t>(p[3] << 24 | p[2] << 16 | p[1] << 8 | p[0]);
      pixels.push_back(v & 0xFFFFFFu);
    }
  }
  return pixels;
}

TEST_F(WindowProcess, AltGrAndAltWithALetterTypePolishLettersOnAPolishKeyboard) {
  if (X("command -v setxkbmap xwd").empty()) GTEST_SKIP() << "needs setxkbmap and xwd";
  PutPictures();
  const ScriptRun run = RunScript("click 65 20\ntype Ni\nkey alt+z\nkey alt+l\nkey alt+a\nshot typed.png\n");
  const Shot typed = LoadShot(run.dir / "typed.png");
  ASSERT_EQ(typed.width, 640);
  X("setxkbmap pl");
  Start(Stream::File, Stream::File);
  const auto window = WaitForWindow(Kind::Program);
  ASSERT_TRUE(window.has_value());
  const std::string listed = X("xdotool search --name '^Tabelor$'");
  const std::string id = listed.substr(0, listed.find('\n'));
  // Keys go to the window with the keyboard focus, which the program's
  // window takes just after it is shown.
  const auto focus_by = Clock::now() + kWithin;
  while (X("xdotool getwindowfocus").substr(0, id.size() + 1) != id + "\n" && Clock::now() < focus_by) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The search by name; "Ni", then AltGr+Z, left Alt+L, AltGr+A: "Niżłą".
  Click(*window, 65, 20);
  Xdo("type --delay 50 Ni");
  Xdo("keydown ISO_Level3_Shift key z keyup ISO_Level3_Shift key alt+l "
      "keydown ISO_Level3_Shift key a keyup ISO_Level3_Shift");
  // Until the window shows what the script runner typed, or the time is up.
  int differing = -1;
  for (const auto shown_by = Clock::now() + kWithin; differing != 0 && Clock::now() < shown_by;) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> shown = WindowPixels(X("xwd -silent -id " + id), width, height);
    if (width != 640 || height != 480) continue;
    differing = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // The cursor stands over the icon clicked; the script's shot has none.
        if (x >= 65 && x < 65 + 12 && y >= 20 && y < 20 + 19) continue;
        differing += shown[static_cast<std::size_t>(y * 640 + x)] != kPalette[typed.At(x, y)];
      }
    }
  }
  X("setxkbmap us");
  EXPECT_EQ(differing, 0) << "the window shows what the script runner types with Alt";
}

// Over the window the system's pointer shows the arrow, and moves change no
// pixel of the window's; once the pointer leaves, the program draws the
// arrow where its pointer stayed, and takes it away again without a trace
// when the pointer comes back.
TEST_F(WindowProcess, APointerMovedOverTheWindowShowsWhatAWholeRedrawShows) {
  if (X("command -v xwd").empty()) GTEST_SKIP() << "needs xwd";
  PutPictures();
  Start(Stream::File, Stream::File);
  const auto window = WaitForWindow(Kind::Program);
  ASSERT_TRUE(window.has_value());
  ASSERT_GT(window->x, 1) << "the screen's corner must be outside the window";
  const std::string listed = X("xdotool search --name '^Tabelor$'");
  const std::string id = listed.substr(0, listed.find('\n'));
  const auto pixels = [&] {
    int width = 0, height = 0;
    std::vector<std::uint32_t> shown = WindowPixels(X("xwd -silent -id " + id), width, height);
    return width == 640 && height == 480 ? shown : std::vector<std::uint32_t>();
  };
  // The picture once it has stood still for a while and is `wanted` (when
  // given) or unlike `other`.
  const auto settled = [&](const std::vector<std::uint32_t>& other, const std::vector<std::uint32_t>& wanted) {
    std::vector<std::uint32_t> last;
    for (const auto by = Clock::now() + kWithin; Clock::now() < by;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      std::vector<std::uint32_t> shown = pixels();
      if (!shown.empty() && shown == last && (wanted.empty() ? shown != other : shown == wanted)) return shown;
      last = std::move(shown);
    }
    return last;
  };
  const auto at = [&](int x, int y) {
    return "mousemove " + std::to_string(window->x + x) + " " + std::to_string(window->y + y);
  };
  Xdo(at(300, 200));
  const std::vector<std::uint32_t> inside = settled({}, {});
  ASSERT_FALSE(inside.empty());
  // The system's pointer is the program's arrow: its size, its tip the hot
  // spot, its outline and body, the picture through the rest.
  Display* connection = XOpenDisplay(display_.c_str());
  ASSERT_NE(connection, nullptr);
  XFixesCursorImage* arrow = XFixesGetCursorImage(connection);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->width, platform::kArrowWidth);
  EXPECT_EQ(arrow->height, platform::kArrowHeight);
  EXPECT_EQ(arrow->xhot, 0);
  EXPECT_EQ(arrow->yhot, 0);
  int unlike = 0;
  for (int y = 0; y < arrow->height && arrow->width == platform::kArrowWidth; ++y) {
    for (int x = 0; x < arrow->width; ++x) {
      const int colour = platform::ArrowColour(x, y);
      const unsigned long wanted = colour < 0 ? 0 : 0xFF000000ul | kPalette[static_cast<std::size_t>(colour)];
      unlike += (arrow->pixels[y * arrow->width + x] & 0xFFFFFFFFul) != wanted;
    }
  }
  EXPECT_EQ(unlike, 0) << "pixels of the system's pointer unlike the arrow";
  XFree(arrow);
  XCloseDisplay(connection);
  for (int step = 1; step <= 6; ++step) Xdo(at(300 + 3 * step, 200 + 2 * step));
  Xdo(at(300, 200));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(pixels(), inside) << "moves over the window changed its pixels";
  Xdo("mousemove 1 1");
  const std::vector<std::uint32_t> left = settled(inside, {});
  ASSERT_NE(left, inside) << "the window did not draw the arrow when the pointer left";
  // Unmapped and mapped again, the window draws itself whole.
  Xdo("windowunmap --sync " + id);
  Xdo("windowmap --sync " + id);
  const std::vector<std::uint32_t> redrawn = settled({}, left);
  int differing = 0;
  for (std::size_t i = 0; i < left.size() && i < redrawn.size(); ++i) differing += left[i] != redrawn[i];
  EXPECT_EQ(redrawn.size(), left.size());
  EXPECT_EQ(differing, 0) << "pixels the moves left unlike a whole redraw";
  Xdo(at(300, 200));
  EXPECT_EQ(settled({}, inside), inside) << "the drawn arrow left a trace when the pointer came back";
}

// The atoms SDL asks for one at a time come together the first time one is
// asked for on a display: the others are in the X library's cache then, and
// asking for them sends nothing; a name not among them is asked for as before.
TEST_F(WindowProcess, SdlsAtomsComeInOneRequest) {
  platform::AskAtomsTogether();
  Display* first = XOpenDisplay(display_.c_str());
  ASSERT_NE(first, nullptr);
  XInternAtom(first, "WM_PROTOCOLS", False);
  // A second display while the first is open: SDL's own, say.
  Display* connection = XOpenDisplay(display_.c_str());
  ASSERT_NE(connection, nullptr);
  const Atom protocols = XInternAtom(connection, "WM_PROTOCOLS", False);
  const unsigned long next = XNextRequest(connection);
  const Atom state = XInternAtom(connection, "_NET_WM_STATE", False);
  const Atom workarea = XInternAtom(connection, "_NET_WORKAREA", True);
  EXPECT_EQ(XNextRequest(connection), next) << "an atom of SDL's was asked for on its own";
  EXPECT_EQ(XInternAtom(connection, "TABELOR_NEVER_MADE", True), static_cast<Atom>(None));
  const Atom made = XInternAtom(connection, "TABELOR_MADE", False);
  EXPECT_GT(XNextRequest(connection), next);
  for (const auto& [atom, wanted] : {std::pair{protocols, "WM_PROTOCOLS"}, std::pair{state, "_NET_WM_STATE"},
                                     std::pair{workarea, "_NET_WORKAREA"}, std::pair{made, "TABELOR_MADE"}}) {
    char* name = atom != None ? XGetAtomName(first, atom) : nullptr;
    EXPECT_STREQ(name, wanted) << "the same atom on another connection";
    if (name != nullptr) XFree(name);
  }
  XCloseDisplay(connection);
  XCloseDisplay(first);
}

// Opens an SDL window on `display`, has the server read its surface ahead
// and ends the process: 0 when SDL's segment was noticed and read with no
// error from the server and no pixel of the window changed, else 1 with
// the reason on standard error.
[[noreturn]] void ReadTheSharedSurfaceAhead(const std::string& display) {
  const auto fail = [](const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    _exit(1);
  };
  setenv("DISPLAY", display.c_str(), 1);
  // The window's own pixels, as the program has them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no SDL video");
  SDL_Window* window = SDL_CreateWindow("warm", 0, 0, 320, 200, 0);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr || surface->format->BytesPerPixel != 4) fail("no window surface of 32-bit pixels");
  const platform::SharedSegment shared = platform::LastSharedSegment();
  const platform::X11Window x11 = platform::X11WindowOf(window);
  if (shared.address != surface->pixels || shared.display != x11.display) fail("SDL's segment went unnoticed");
  const auto fill = [&](std::uint32_t colour) {
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      std::fill(row, row + surface->w, colour);
    }
  };
  fill(0x123456);
  SDL_UpdateWindowSurface(window);
  fill(0xABCDEF);
  static int errors = 0;
  XSync(x11.display, False);
  XSetErrorHandler([](Display*, XErrorEvent*) { return ++errors, 0; });
  const unsigned long before = XNextRequest(x11.display);
  platform::WindowPut put;
  put.Attach(window);
  put.Warm(*surface);
  XSync(x11.display, False);
  // The format asked for, a pixmap made and freed, a column at a time.
  if (XNextRequest(x11.display) < before + 6) fail("the server was not given the segment to read");
  if (errors != 0) fail(std::to_string(errors) + " errors from the server");
  XImage* shown = XGetImage(x11.display, x11.window, 0, 0, static_cast<unsigned>(surface->w),
                            static_cast<unsigned>(surface->h), AllPlanes, ZPixmap);
  if (shown == nullptr) fail("no image of the window");
  int changed = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) changed += (XGetPixel(shown, x, y) & 0xFFFFFFul) != 0x123456ul;
  }
  if (changed != 0) fail(std::to_string(changed) + " pixels of the window changed");
  _exit(0);
}

// Before the first frame the server reads the window surface's memory it
// shares with the program, so that its page faults are not the frame's: the
// segment SDL gave it is the one read, nothing of it shows in the window,
// and the server finds nothing wrong in the requests. In a child process,
// which ends without letting go of what SDL and the X library made.
TEST_F(WindowProcess, TheServerReadsTheSharedSurfaceAheadUnseen) {
  EXPECT_EXIT(ReadTheSharedSurfaceAhead(display_), ::testing::ExitedWithCode(0), "");
}

// The extensions SDL asks about one at a time come together the first time
// one is asked about on a display: the later questions send nothing, the
// answers are the display's own (as xdpyinfo lists them), and a name not
// among them is asked about as before.
TEST_F(WindowProcess, SdlsExtensionsComeInOneRequest) {
  platform::AskExtensionsTogether();
  const std::string listed = X("xdpyinfo -queryExtensions");
  Display* connection = XOpenDisplay(display_.c_str());
  ASSERT_NE(connection, nullptr);
  int major = 0, event = 0, error = 0;
  ASSERT_TRUE(XQueryExtension(connection, "XKEYBOARD", &major, &event, &error));
  XSync(connection, False);
  const unsigned long next = XNextRequest(connection);
  for (const char* name :
       {"XKEYBOARD", "RANDR", "Generic Event Extension", "XInputExtension", "XFIXES", "MIT-SHM", "RENDER"}) {
    major = event = error = -1;
    const bool present = XQueryExtension(connection, name, &major, &event, &error);
    EXPECT_EQ(XNextRequest(connection), next) << name << " was asked about on its own";
    const std::regex line("\n\\s*" + std::string(name) +
                          "\\s+\\(opcode: (\\d+)(, base event: (\\d+))?(, base error: (\\d+))?\\)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(listed, m, line)) << name << " not listed by xdpyinfo";
    EXPECT_TRUE(present) << name;
    EXPECT_EQ(major, std::stoi(m[1])) << name;
    EXPECT_EQ(event, m[3].matched ? std::stoi(m[3]) : 0) << name;
    EXPECT_EQ(error, m[5].matched ? std::stoi(m[5]) : 0) << name;
  }
  EXPECT_FALSE(XQueryExtension(connection, "TABELOR-NEVER-MADE", &major, &event, &error));
  EXPECT_GT(XNextRequest(connection), next);
  XCloseDisplay(connection);
}

// The window's title says when today's data are shown, from the start with
// --dane-dzisiejsze, and goes back when "d" switches to the data of 1990.
TEST_F(WindowProcess, TheTitleSaysWhenTodaysDataAreShown) {
  PutPictures();
  Start(Stream::File, Stream::File, nullptr, {"--dane-dzisiejsze"});
  const auto titled = [&](const std::string& title) {
    const auto deadline = Clock::now() + kWithin;
    while (Clock::now() < deadline) {
      const std::string listed = X("xdotool search --onlyvisible --name '^" + title + "$'");
      if (!listed.empty()) return listed.substr(0, listed.find('\n'));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
  };
  const std::string id = titled("Tabelor \\(dane z 2021 r\\.\\)");
  ASSERT_FALSE(id.empty()) << "no window titled for today's data";
  const auto focus_by = Clock::now() + kWithin;
  while (X("xdotool getwindowfocus").substr(0, id.size() + 1) != id + "\n" && Clock::now() < focus_by) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Xdo("type d");
  EXPECT_EQ(titled("Tabelor"), id);
}

}  // namespace

namespace {

// How the program ended: its exit status, or -1 when a signal killed it or
// it did not end within the time (then it is killed).
int ExitedWith(pid_t& pid, std::chrono::seconds within) {
  KillUnlessEndedWithin(pid, within);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(WindowProcess, AStopSignalWhileTheProgramStartsShutsItDownInOrder) {
  PutPictures();
  // From the moment the program has blocked the signals (its first step):
  // the signal waits for the program, which then shuts down as always.
  for (const int delay_ms : {0, 5, 15, 40}) {
    SCOPED_TRACE(std::to_string(delay_ms) + " ms");
    Start(Stream::File, Stream::File);
    ASSERT_TRUE(WaitUntilStopSignalsBlocked(pid_));
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    kill(pid_, SIGTERM);
    EXPECT_EQ(ExitedWith(pid_, kWithin), 128 + SIGTERM);
    EXPECT_EQ(ReadFile(dir_ / "stdout.txt"), ExitLines());
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "");
  }
}

TEST_F(WindowProcess, AStalledStandardOutputDoesNotKeepASignalWaiting) {
  PutPictures();
  // The exit lines go to a pipe nobody reads: after "Tak" the program
  // blocks in writing them; one signal then ends it.
  const FullFifo pipe(dir_ / "stdout.txt");
  ASSERT_TRUE(pipe.Full());
  Start(Stream::File, Stream::File);
  const auto window = WaitForWindow(Kind::Program);
  ASSERT_TRUE(window.has_value());
  Click(*window, 621, 20);
  Click(*window, 276, 274);
  ASSERT_TRUE(WaitUntilBlockedInPipeWrite(pid_));
  kill(pid_, SIGTERM);
  EXPECT_EQ(ExitedWith(pid_, std::chrono::seconds(2)), 128 + SIGTERM);
}

}  // namespace

namespace {

TEST_F(WindowProcess, OneSignalEndsTheProgramAndItsFailureBox) {
  // Without pictures the start fails, shown in a box; the box runs in a
  // process of its own, which must not outlive the program.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    Start(Stream::File, Stream::File);
    ASSERT_TRUE(WaitForWindow(Kind::Box).has_value());
    const std::vector<int> box = ChildrenOf(pid_);
    kill(pid_, signal);
    EXPECT_EQ(WaitForEnd(std::chrono::seconds(2)), 128 + signal);
    for (const int child : box) {
      EXPECT_TRUE(EndsWithin(child, std::chrono::seconds(2))) << "process " << child << " outlives the program";
      kill(child, SIGKILL);
    }
    TearDown();
  }
}

}  // namespace

namespace {

TEST_F(WindowProcess, AScreenThatFallsShortIsNamedInPolishInABoxThatFitsIt) {
  PutPictures();
  const std::string vga = "\nProgram wymaga karty VGA (najlepiej kolorowej)!\n";
  struct Case {
    const char* screen;
    int width, height;
    std::string err;
  } cases[] = {
      {"320x240x24", 320, 240, vga + "Ekran ma 320×240 pikseli, a program potrzebuje co najmniej 640×480.\n\a"},
      {"800x600x8", 800, 600,
       vga + "Ekran ma za mało kolorów: program potrzebuje co najmniej 15\u00a0bitów na piksel (32\u00a0768 "
             "kolorów).\n\a"},
  };
  const std::string own_display = display_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    pid_t server = -1;
    display_ = StartServer(c.screen, server);
    ASSERT_FALSE(display_.empty());
    Start(Stream::File, Stream::File);
    const auto box = WaitForWindow(Kind::Box);
    EXPECT_TRUE(box.has_value());
    if (box.has_value()) {
      EXPECT_GE(box->x, 0);
      EXPECT_GE(box->y, 0);
      EXPECT_LE(box->x + box->width, c.width);
      EXPECT_LE(box->y + box->height, c.height);
    }
    TearDown();
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), c.err);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  display_ = own_display;
}

TEST_F(WindowProcess, WithoutADisplayOnlyTheProgramsOwnWordsAreWritten) {
  PutPictures();
  for (const char* display : {"", ":nonexistent"}) {
    SCOPED_TRACE(display);
    const std::string own_display = display_;
    display_ = display;
    // Nowhere to show a box, and no session: what a login without one has.
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = runtime_dir != nullptr ? runtime_dir : "";
    unsetenv("XDG_RUNTIME_DIR");
    Start(Stream::File, Stream::File);
    if (runtime_dir != nullptr) setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    display_ = own_display;
    EXPECT_EQ(WaitForEnd(), 1);
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "\nProgram wymaga karty VGA (najlepiej kolorowej)!\n\a");
  }
}

}  // namespace

namespace {

// The files beside `target` whose names start with its name and a dot: the
// recording while it is written.
std::vector<fs::path> BesideFiles(const fs::path& target) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(target.parent_path())) {
    if (entry.path().filename().string().rfind(target.filename().string() + ".", 0) == 0) found.push_back(entry);
  }
  return found;
}

TEST_F(WindowProcess, ARecordingIsRefusedWhereItCannotOrMustNotBeWritten) {
  PutPictures();
  const std::string icons = ReadFile(dir_ / "ikony.rys");
  fs::create_directory(dir_ / "adir");
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("ikony.rys", dir_ / "link.rys");
  { std::ofstream(dir_ / "locked.txt") << "old\n"; }
  fs::permissions(dir_ / "locked.txt", fs::perms::owner_read);
  struct Case {
    std::string target, message;
  } cases[] = {
      {"ikony.rys", "cannot write \"ikony.rys\": the program reads this file"},
      {"./link.rys", "cannot write \"./link.rys\": the program reads this file"},
      {"fifo", "cannot write \"fifo\": not a regular file"},
      {"/dev/full", "cannot write \"/dev/full\": not a regular file"},
      {"adir", "cannot write \"adir\": Is a directory"},
      {"missing/session.txt", "cannot write \"missing/session.txt\": No such file or directory"},
      {"locked.txt", "cannot write \"locked.txt\": Permission denied"},
  };
  for (const Case& c : cases) {
    if (geteuid() == 0 && c.target == "locked.txt") continue;  // root writes anything
    SCOPED_TRACE(c.target);
    Start(Stream::File, Stream::File, nullptr, {"--record", c.target});
    // Before the program starts: no window, no waiting for a reader.
    EXPECT_EQ(WaitForEnd(std::chrono::seconds(2)), 2);
    TearDown();
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"),
              "tabelor: " + c.message +
                  "\nusage: tabelor [--klawiatura] [--dane-dzisiejsze] [--record FILE] [--opisy FILE] [--mowa]\n");
    EXPECT_EQ(ReadFile(dir_ / "stdout.txt"), "");
  }
  EXPECT_EQ(ReadFile(dir_ / "ikony.rys"), icons);
  EXPECT_EQ(ReadFile(dir_ / "locked.txt"), "old\n");
  EXPECT_TRUE(BesideFiles(dir_ / "ikony.rys").empty());
}

TEST_F(WindowProcess, ARecordingReplacesItsFileOnlyWhenTheSessionEnds) {
  PutPictures();
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    const fs::path target = dir_ / "session.txt";
    { std::ofstream(target) << "old\n"; }
    Start(Stream::File, Stream::File, nullptr, {"--record", "session.txt"});
    const auto window = WaitForWindow(Kind::Program);
    ASSERT_TRUE(window.has_value());
    Click(*window, 261, 20);
    // The click is on disk as soon as the program has it, beside the file.
    fs::path recording;
    for (const auto by = Clock::now() + kWithin; recording.empty() && Clock::now() < by;) {
      for (const fs::path& file : BesideFiles(target)) {
        if (ReadFile(file).find("release left\n") != std::string::npos) recording = file;
      }
    }
    ASSERT_FALSE(recording.empty()) << "no recording beside the file";
    EXPECT_EQ(ReadFile(target), "old\n");
    kill(pid_, signal);
    EXPECT_EQ(WaitForEnd(), 128 + signal);
    if (signal == SIGKILL) {
      // Ended badly: the file is as it was, the recording stays, replayable.
      EXPECT_EQ(ReadFile(target), "old\n");
      const ScriptRun replay = RunScript(ReadFile(recording) + "shot end.png\n");
      EXPECT_EQ(replay.status, 2) << replay.err;
      EXPECT_TRUE(fs::exists(replay.dir / "end.png"));
      fs::remove(recording);
    } else {
      EXPECT_NE(ReadFile(target).find("press left\nrelease left\n"), std::string::npos) << ReadFile(target);
      EXPECT_FALSE(fs::exists(recording));
    }
  }
}

TEST_F(WindowProcess, AStartThatFailsRecordsNothing) {
  // No pictures; on a terminal no box waits.
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an existing file" : "no file");
    const fs::path target = dir_ / "session.txt";
    fs::remove(target);
    if (existing) {
      std::ofstream(target) << "old\n";
    }
    int pty = -1;
    Start(Stream::File, Stream::Terminal, &pty, {"--record", "session.txt"});
    EXPECT_EQ(WaitForEnd(), 1);
    close(pty);
    EXPECT_EQ(fs::exists(target), existing);
    EXPECT_EQ(ReadFile(target), existing ? "old\n" : "");
    EXPECT_TRUE(BesideFiles(target).empty());
  }
}

}  // namespace
