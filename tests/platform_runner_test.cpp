// The script runner as a program: its command line, its own complaints,
// and the watchdog that ends a program stuck without polling.
#include <gtest/gtest.h>

#include <thread>

#include "platform/script_command_line.h"
#include "support/script_run.h"
#include "table/hot_regions.h"

using platform::ParseScriptCommandLine;
using platform::ScriptCommandLine;

namespace {

std::string Parse(std::vector<const char*> args, ScriptCommandLine& out) {
  args.insert(args.begin(), "tabelor-script");
  return ParseScriptCommandLine(static_cast<int>(args.size()), args.data(), out);
}

}  // namespace

TEST(PlatformRunner, CommandLineOptions) {
  ScriptCommandLine c;
  ASSERT_EQ(Parse({"s.txt"}, c), "");
  EXPECT_EQ(c.script, "s.txt");
  EXPECT_TRUE(c.device.has_display);
  EXPECT_TRUE(c.device.has_pointer);
  EXPECT_EQ(c.device.graphics_error, 0);
  EXPECT_EQ(c.timeout_seconds, 60u);

  ASSERT_EQ(Parse({"--no-vga", "--graphics-error", "-4", "--no-mouse", "--timeout", "5", "dir/s.txt"}, c), "");
  EXPECT_EQ(c.script, "dir/s.txt");
  EXPECT_FALSE(c.device.has_display);
  EXPECT_FALSE(c.device.has_pointer);
  EXPECT_EQ(c.device.graphics_error, -4);
  EXPECT_EQ(c.timeout_seconds, 5u);

  struct Bad {
    std::vector<const char*> args;
    const char* message;
  };
  const Bad bad[] = {
      {{}, "no script given"},
      {{"--no-vga"}, "no script given"},
      {{"a.txt", "b.txt"}, "only one script"},
      {{"--graphics-error", "x", "s.txt"}, "--graphics-error needs a whole number"},
      {{"s.txt", "--graphics-error"}, "--graphics-error needs a whole number"},
      {{"--timeout", "-1", "s.txt"}, "--timeout needs a number of seconds"},
      {{"--timeout", "1.5", "s.txt"}, "--timeout needs a number of seconds"},
      {{"--fast", "s.txt"}, "unknown option \"--fast\""},
  };
  for (const Bad& b : bad) {
    EXPECT_NE(Parse(b.args, c).find(b.message), std::string::npos) << b.message;
  }
}

TEST(PlatformRunner, ScriptErrorsStopBeforeTheProgramStarts) {
  const ScriptRun run = RunScript("shot a.png\nmove 10\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tabelor-script: script.txt:2: usage: move X Y\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(run.dir / "a.png"));

  ScriptRunOptions options;
  options.args = {"--bogus"};
  const ScriptRun usage = RunScript("shot a.png\n", options);
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("unknown option \"--bogus\""), std::string::npos) << usage.err;
  EXPECT_NE(usage.err.find("usage: tabelor-script"), std::string::npos) << usage.err;
}

TEST(PlatformRunner, StandInPicturesLoad) {
  // The stand-ins are what tests get where no pictures were built: the
  // program must start with them and show the icons.
  ScriptRunOptions options;
  options.stand_in_pictures = true;
  const ScriptRun run = RunScript("shot start.png\n", options);
  EXPECT_EQ(run.status, 2) << run.out << run.err;
  EXPECT_NE(run.err.find("script ended while the program waits for input"), std::string::npos) << run.err;
  const Shot shot = LoadShot(run.dir / "start.png");
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_EQ(std::filesystem::file_size(run.dir / "ikony.rys"), 16u * 406u);
  // Icon i is plain colour i mod 16, placed inside its region's frame.
  for (int i = 1; i <= 16; ++i) {
    const HotRegion& r = HotRegions[static_cast<std::size_t>(kFirstIcon + i - 1)];
    EXPECT_EQ(shot.At(r.x1 + 5, r.y1 + 2), i % 16) << "icon " << i;
    EXPECT_EQ(shot.At(r.x1 + 31, r.y1 + 26), i % 16) << "icon " << i;
  }
}

using PlatformRunnerDeathTest = ::testing::Test;

TEST_F(PlatformRunnerDeathTest, WatchdogEndsAStuckProgramWith124) {
  EXPECT_EXIT(
      {
        platform::StartWatchdog(1);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(10));
      },
      ::testing::ExitedWithCode(124), "tabelor-script: timeout after 1 s");
}
