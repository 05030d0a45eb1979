// The constants page, the About box and the help screen through the script
// runner: what each shows, what closes it, and the table screen afterwards.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/fonts.h"
#include "base/mazovia.h"
#include "base/saved_image.h"
#include "build_info.h"
#include "info_polish_glyphs.h"
#include "support/script_run.h"

namespace {

// Tool-bar icons: numbering 1-18 (region 116), oxide overlay (118),
// search by symbol (110), constants (122), About (123), help (124).
constexpr const char* kNewNumberingIcon = "261 20";
constexpr const char* kOxideIcon = "339 20";
constexpr const char* kSymbolSearchIcon = "27 20";
constexpr const char* kConstantsIcon = "495 20";
constexpr const char* kAboutIcon = "534 20";
constexpr const char* kHelpIcon = "573 20";

std::string Steps(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// The table screen with a numbering and an overlay other than the start's,
// so that coming back shows whether both were kept.
const std::string kNonDefaultTable = Steps({
    "shot plain.png",
    std::string("click ") + kNewNumberingIcon,
    std::string("click ") + kOxideIcon,
    "shot start.png",
});

::testing::AssertionResult SamePicture(const Shot& a, const Shot& b) {
  if (a.width != b.width || a.height != b.height) {
    return ::testing::AssertionFailure() << "sizes " << a.width << "x" << a.height << " and " << b.width << "x"
                                         << b.height;
  }
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): "
                                             << int{a.At(x, y)} << " and " << int{b.At(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The colours found in a rectangle, corners included.
std::set<int> ColoursIn(const Shot& s, int x1, int y1, int x2, int y2) {
  std::set<int> found;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) found.insert(s.At(x, y));
  }
  return found;
}

int CountIn(const Shot& s, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += s.At(x, y) == colour;
  }
  return n;
}

// The opening steps left a table screen that differs from the plain start.
void ExpectNonDefaultStart(const ScriptRun& run) {
  EXPECT_FALSE(SamePicture(LoadShot(run.dir / "plain.png"), LoadShot(run.dir / "start.png")));
}

// ---- Constants page -------------------------------------------------------

TEST(ConstantsPageTest, ShowsFourTablesInTheirColoursAndFields) {
  const ScriptRun run = RunScript(kNonDefaultTable + Steps({
                                                         std::string("click ") + kConstantsIcon,
                                                         "shot page.png",
                                                     }));
  const Shot page = LoadShot(run.dir / "page.png");
  ASSERT_EQ(page.width, 640);
  // The black rules between the fields.
  for (int x : {0, 300, 489, 491, 639}) {
    EXPECT_EQ(page.At(x, 137), 0) << x;
    EXPECT_EQ(page.At(x, 405), 0) << x;
  }
  for (int y : {0, 60, 136, 138, 300, 404}) EXPECT_EQ(page.At(490, y), 0) << y;
  EXPECT_EQ(page.At(490, 420), 4);  // the upright rule stops at the footnote strip

  // Each field holds the red ground and its own text colour, nothing else.
  struct Field {
    const char* name;
    int x1, y1, x2, y2;
    int colour;
    int min_ink;
  } fields[] = {
      {"masses", 0, 0, 489, 136, 15, 1500},
      {"constants", 0, 138, 489, 404, 14, 4000},
      {"conversions", 491, 0, 639, 136, 12, 400},
      {"prefixes", 491, 138, 639, 404, 13, 1000},
      {"footnote", 0, 406, 545, 479, 15, 600},
  };
  for (const Field& f : fields) {
    EXPECT_EQ(ColoursIn(page, f.x1, f.y1, f.x2, f.y2), (std::set<int>{4, f.colour})) << f.name;
    EXPECT_GE(CountIn(page, f.x1, f.y1, f.x2, f.y2, f.colour), f.min_ink) << f.name;
  }
  // Table lines at their rows: the first and last of each table have ink
  // within a line's height below the point they are drawn at.
  struct Line {
    int x1, x2, y, colour;
  } lines[] = {{10, 480, 20, 15},   {10, 480, 104, 15},  {10, 480, 151, 14}, {10, 480, 382, 14},
               {500, 639, 20, 12},  {500, 639, 95, 12},  {500, 639, 150, 13}, {500, 639, 375, 13},
               {20, 545, 435, 15},  {20, 545, 445, 15}};
  for (const Line& l : lines) {
    EXPECT_GT(CountIn(page, l.x1, l.y + 2, l.x2, l.y + 12, l.colour), 20) << l.y;
  }
  // Nothing written left of x = 10 or between the tables and their fields'
  // right edges beyond the text.
  EXPECT_EQ(CountIn(page, 0, 0, 8, 404, 15) + CountIn(page, 0, 0, 8, 404, 14), 0);
  EXPECT_EQ(ColoursIn(page, 491, 0, 498, 136), (std::set<int>{4}));
  EXPECT_EQ(ColoursIn(page, 491, 138, 498, 404), (std::set<int>{4}));
  // The OK button (550, 435)-(610, 465), raised, style 2.
  EXPECT_EQ(page.At(550, 435), 15);
  EXPECT_EQ(page.At(551, 436), 15);
  EXPECT_EQ(page.At(610, 465), 8);
  EXPECT_EQ(page.At(609, 464), 8);
  EXPECT_EQ(page.At(560, 440), 7);
  EXPECT_GT(CountIn(page, 570, 440, 590, 460, 0), 10);  // its black "OK"
}

TEST(ConstantsPageTest, OnlyACompletedClickOnOkClosesIt) {
  const ScriptRun run = RunScript(kNonDefaultTable + Steps({
                                                         std::string("click ") + kConstantsIcon,
                                                         "shot page.png",
                                                         "move 580 450",
                                                         "press left",
                                                         "shot pressed.png",
                                                         "move 540 450",  // dragged off the button
                                                         "release left",
                                                         "shot dragged.png",
                                                         "click 300 300",
                                                         "move 580 450",
                                                         "press right",
                                                         "release right",
                                                         "shot others.png",
                                                         "click 610 465",  // the corner belongs to it
                                                         "shot back.png",
                                                     }));
  ExpectNonDefaultStart(run);
  const Shot page = LoadShot(run.dir / "page.png");
  const Shot pressed = LoadShot(run.dir / "pressed.png");
  EXPECT_EQ(pressed.At(550, 435), 8);  // sunk while held
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "dragged.png"), page));
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "others.png"), page));
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "back.png"), LoadShot(run.dir / "start.png")));
  EXPECT_EQ(run.status, 2) << run.err;
}

// ---- About box --------------------------------------------------------------

// A picture file's first saved image as colour numbers.
Shot ReadSavedImage(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto header = saved_image::Fits(bytes);
  if (!header) return Shot{};
  Shot image{header->width, header->height, {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  saved_image::Decode(bytes, *header, header->height, [&image](int x, int y, int colour) {
    image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
        static_cast<std::uint8_t>(colour);
  });
  return image;
}

::testing::AssertionResult PictureAt(const Shot& screen, int left, int top, const Shot& picture) {
  if (picture.width == 0) return ::testing::AssertionFailure() << "no picture";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (screen.At(left + x, top + y) != picture.At(x, y)) {
        return ::testing::AssertionFailure() << "differs at (" << left + x << ", " << top + y << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(AboutBoxTest, ShowsThePanelWithPicturesTextsAndButton) {
  const ScriptRun run = RunScript(kNonDefaultTable + Steps({
                                                         std::string("click ") + kAboutIcon,
                                                         "shot about.png",
                                                     }));
  const Shot start = LoadShot(run.dir / "start.png");
  const Shot about = LoadShot(run.dir / "about.png");
  ASSERT_EQ(about.width, 640);
  // Outside the panel the table screen stays.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (x >= 100 && x <= 540 && y >= 80 && y <= 400) continue;
      ASSERT_EQ(about.At(x, y), start.At(x, y)) << x << ", " << y;
    }
  }
  // The black outline of the panel.
  for (int x : {100, 320, 540}) {
    EXPECT_EQ(about.At(x, 80), 0);
    EXPECT_EQ(about.At(x, 400), 0);
  }
  for (int y : {80, 240, 400}) {
    EXPECT_EQ(about.At(100, y), 0);
    EXPECT_EQ(about.At(540, y), 0);
  }
  // The title picture and the logo, as the files hold them.
  const Shot title = ReadSavedImage(run.dir / "tabelor.rys");
  const Shot logo = ReadSavedImage(run.dir / "qellogo.rys");
  EXPECT_TRUE(PictureAt(about, 111, 103, title));
  EXPECT_TRUE(PictureAt(about, 322, 111, logo));
  // Elsewhere inside the panel only black text on white, except the button.
  for (int y = 81; y <= 399; ++y) {
    for (int x = 101; x <= 539; ++x) {
      if (x >= 111 && x < 111 + title.width && y >= 103 && y < 103 + title.height) continue;
      if (x >= 322 && x < 322 + logo.width && y >= 111 && y < 111 + logo.height) continue;
      if (x >= 295 && x <= 345 && y >= 345 && y <= 370) continue;
      const int c = about.At(x, y);
      ASSERT_TRUE(c == 0 || c == 15) << x << ", " << y << ": " << c;
    }
  }
  // Text where each line stands: "by", the name with its version after it,
  // the licence, the two lines to the author, the credit and address lines.
  struct Ink {
    const char* what;
    int x1, y1, x2, y2;
  } inks[] = {
      {"by", 301, 150, 340, 180},      {"Tabelor", 130, 240, 200, 260},  {"wersja", 215, 243, 320, 258},
      {"licence", 140, 272, 500, 288}, {"line 1", 140, 300, 500, 314},   {"line 2", 170, 315, 460, 329},
      {"credit", 400, 330, 539, 344},  {"address 1", 400, 345, 539, 359}, {"address 2", 400, 360, 539, 374},
  };
  for (const Ink& i : inks) EXPECT_GT(CountIn(about, i.x1, i.y1, i.x2, i.y2, 0), 20) << i.what;
  // Nothing else is written between the pictures and the name.
  EXPECT_EQ(CountIn(about, 101, 225, 539, 238, 0), 0);
  // The frame one pixel outside the button, and the raised button.
  for (int x : {294, 320, 346}) {
    EXPECT_EQ(about.At(x, 344), 0);
    EXPECT_EQ(about.At(x, 371), 0);
  }
  EXPECT_EQ(about.At(295, 345), 15);
  EXPECT_EQ(about.At(345, 370), 8);
  EXPECT_EQ(about.At(300, 357), 7);
}

TEST(AboutBoxTest, OnlyACompletedClickOnOkClosesIt) {
  const ScriptRun run = RunScript(kNonDefaultTable + Steps({
                                                         std::string("click ") + kAboutIcon,
                                                         "shot about.png",
                                                         "move 320 357",
                                                         "press left",
                                                         "move 320 390",  // off the button, still on the panel
                                                         "release left",
                                                         "shot dragged.png",
                                                         "click 200 200",
                                                         "click 20 450",  // beside the panel
                                                         "shot others.png",
                                                         "click 295 345",
                                                         "shot back.png",
                                                     }));
  ExpectNonDefaultStart(run);
  const Shot about = LoadShot(run.dir / "about.png");
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "dragged.png"), about));
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "others.png"), about));
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "back.png"), LoadShot(run.dir / "start.png")));
}

// ---- Help screen --------------------------------------------------------------


int GlyphRow(int code, int row) {
  for (const PolishGlyph& g : kPolish) {
    if (g.code == code) return g.rows[static_cast<std::size_t>(row)];
  }
  return BitmapFont8x16()[static_cast<std::size_t>(code * 16 + row)];
}

// The help screen as cells: character, text colour, background.
struct Cell {
  int ch = ' ';
  int fg = 7;
  int bg = 4;
};
using Cells = std::array<std::array<Cell, 81>, 26>;  // [row][column], 1-based

void Put(Cells& cells, int column, int row, std::string_view text, int fg) {
  for (char c : text) {
    Cell& cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column++)];
    cell.ch = static_cast<unsigned char>(c);
    cell.fg = fg;
  }
}

Cells ExpectedHelpCells() {
  Cells cells{};
  for (int row = 2; row <= 24; ++row) {
    for (int column = 3; column <= 78; ++column) {
      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].bg = 1;
    }
  }
  Put(cells, 26, 25, "Naciśnij lewy klawisz myszki."_mz, 15);
  Put(cells, 9, 3, "Witam w programie Tabelor"_mz, 14);
  const std::string_view version = "wersja " TABELOR_VERSION_TEXT " na licencji MIT"_mz;
  Put(cells, 58 - static_cast<int>(version.size()) / 2, 3, version, 14);
  const struct {
    int column, row;
    std::string_view text;
  } lines[] = {
      {22, 5, "Podręczna instrukcja obsługi:"_mz},
      {10, 6, "Wszystkie czynności wykonywane są za pomocą myszki (no może"_mz},
      {10, 7, "oprócz wprowadzania danych). Potrzebną funkcję wywołujemy"_mz},
      {10, 8, "kilkając lewym klawiszem myszki na odpowiedniej ikonce."_mz},
      {10, 9, "Aby uzyskać krótką informację o tym co dana ikonka ukrywa"_mz},
      {10, 10, "należy przytrzymać na niej prawy klawisz myszki"_mz},
      {10, 11, "(lecz tylko na ekranie, gdzie narysowany jest układ)."_mz},
      {10, 12, "Np. gdy wciśniemy prawy klawisz na ikonce `?`, to ujrzymy"_mz},
      {10, 13, "napis `Opis programu`. Natomiast, gdy to samo zrobimy"_mz},
      {10, 14, "z ikonką pierwiastka oznaczoną `H` ujrzymy nazwę pierwiastka:"_mz},
      {10, 15, "`Wodór`. (Dokładniejszy opis w `czytajto.!!!`)"_mz},
      {10, 16, "Po kliknięciu na ikonie pierwiastka, na ekranie ukaża się"_mz},
      {10, 17, "dane o pierwiastku, który wybraliśmy. Ikonki u dołu ekranu"_mz},
      {10, 18, "pomagają w poszukiwaniach. Można także kliknać w `zagięty róg"_mz},
      {10, 19, "kartki`, który znajduje się u dołu zeszytu."_mz},
      {10, 20, "Wyjście z programu oznaczone jest ikonką z otwartmi drzwiami."_mz},
      {40, 22, "Przyjemnej pracy z programem życzy"_mz},
      {50, 23, TABELOR_AUTHOR_LINE_TEXT ""_mz},
  };
  for (const auto& l : lines) Put(cells, l.column, l.row, l.text, 15);
  return cells;
}

TEST(HelpScreenTest, ShowsEveryTextInItsCellWithThePolishGlyphs) {
  const ScriptRun run = RunScript(Steps({std::string("click ") + kHelpIcon, "shot help.png"}));
  const Shot help = LoadShot(run.dir / "help.png");
  ASSERT_EQ(help.width, 640);
  ASSERT_EQ(help.height, 400);
  const Cells cells = ExpectedHelpCells();
  std::set<int> polish_seen;
  int bad_cells = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const Cell& cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      bool same = true;
      for (int gy = 0; gy < 16 && same; ++gy) {
        const int bits = GlyphRow(cell.ch, gy);
        for (int gx = 0; gx < 8; ++gx) {
          const int want = (bits & (0x80 >> gx)) ? cell.fg : cell.bg;
          if (help.At((column - 1) * 8 + gx, (row - 1) * 16 + gy) != want) same = false;
        }
      }
      if (!same && ++bad_cells <= 10) {
        ADD_FAILURE() << "cell (" << column << ", " << row << ") should show '"
                      << mazovia::ToUtf8(std::string(1, static_cast<char>(cell.ch))) << "' in " << cell.fg << " on "
                      << cell.bg;
      }
      for (const PolishGlyph& g : kPolish) {
        if (g.code == cell.ch) polish_seen.insert(g.code);
      }
    }
  }
  EXPECT_EQ(bad_cells, 0);
  // The small letters the texts use (all 18 glyphs are checked one by one
  // in the unit tests).
  EXPECT_EQ(polish_seen, (std::set<int>{0x86, 0x8D, 0x91, 0x92, 0x9E, 0xA2, 0xA7}));
}

TEST(HelpScreenTest, OnlyTheLeftButtonAloneClosesIt) {
  const ScriptRun run = RunScript(kNonDefaultTable + Steps({
                                                         std::string("click ") + kHelpIcon,
                                                         "shot help.png",
                                                         "press right",
                                                         "release right",
                                                         "press right",
                                                         "press left",
                                                         "release left",
                                                         "release right",
                                                         "press middle",
                                                         "press left",
                                                         "release left",
                                                         "release middle",
                                                         "shot still.png",
                                                         "press left",
                                                         "shot held.png",
                                                         "release left",
                                                         "shot back.png",
                                                     }));
  ExpectNonDefaultStart(run);
  const Shot help = LoadShot(run.dir / "help.png");
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "still.png"), help));
  EXPECT_TRUE(SamePicture(LoadShot(run.dir / "held.png"), help));  // closes on the release
  const Shot back = LoadShot(run.dir / "back.png");
  EXPECT_EQ(back.height, 480);
  EXPECT_TRUE(SamePicture(back, LoadShot(run.dir / "start.png")));
}

TEST(HelpScreenTest, KeysTypedOnItAreDiscarded) {
  // Typed keys would land in the next line editor: the symbol search opened
  // after the help must look as it does when opened again untouched.
  const ScriptRun run = RunScript(Steps({
      std::string("click ") + kHelpIcon,
      "type Fe",
      "key Enter",
      "click 100 100",
      "shot back.png",
      std::string("click ") + kSymbolSearchIcon,
      "shot after_help.png",
      "key Esc",
      "shot table.png",
      std::string("click ") + kSymbolSearchIcon,
      "shot fresh.png",
  }));
  EXPECT_EQ(LoadShot(run.dir / "back.png").height, 480);
  const Shot after_help = LoadShot(run.dir / "after_help.png");
  EXPECT_TRUE(SamePicture(after_help, LoadShot(run.dir / "fresh.png")));
  EXPECT_FALSE(SamePicture(after_help, LoadShot(run.dir / "table.png")));  // the search box is up
}

}  // namespace
