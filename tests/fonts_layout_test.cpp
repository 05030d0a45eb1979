// The widest texts of every screen fit the places their layouts give them.
// Widths come straight from the fonts' width tables (sum of the widths
// times the size factor, truncated, as the graphics library measures), so
// that these hold whatever the renderer does.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "app/fonts.h"
#include "base/mazovia.h"

namespace {

struct Font {
  std::span<const std::uint8_t> data;
  int Width(unsigned char c) const {
    const std::size_t count = data[1] | (data[2] << 8);
    const unsigned first = data[4];
    if (c < first || c >= first + count) return 0;
    return data[16 + 2 * count + (c - first)];
  }
};
Font Small() { return {SmallFontObject().subspan(128)}; }
Font Simplex() { return {SimplexFontObject().subspan(128)}; }
Font Complex() { return {ComplexFontObject().subspan(128)}; }

struct Size {
  int mx, dx;  // across
};
constexpr Size kSize3{3, 4}, kSize4{1, 1}, kSize5{4, 3}, kSize6{5, 3}, kSize7{2, 1};
constexpr Size kCardPages{13, 10};  // size 1 with user size 13/10 x 15/10
constexpr Size kCardName{12, 10};   // complex font, size 1, user size 12/10 x 26/10

// How a piece of text is drawn.
enum class Draw {
  Plain,   // one OutText: the sum of the widths, truncated once
  Script,  // OutTextScript: "~" and "_" mark raised and lowered characters
  Bold,    // OutTextBold: "~" marks a bold character, one pixel wider
  XYBold,  // OutTextXYBold: the whole text twice, one pixel apart
};

struct Piece {
  std::string_view text;
  Draw draw = Draw::Plain;
  int shift = 0;  // the move before it (the cards' "8 left", "16 left")
};

int PieceWidth(const Font& f, Size s, const Piece& p) {
  auto trunc = [&](long units) { return static_cast<int>(units * s.mx / s.dx); };
  if (p.draw == Draw::Plain || p.draw == Draw::XYBold) {
    long sum = 0;
    for (char c : p.text) sum += f.Width(static_cast<unsigned char>(c));
    return trunc(sum) + (p.draw == Draw::XYBold ? 1 : 0);
  }
  // The markup routines draw one character at a time.
  int width = 0;
  for (std::size_t i = 0; i < p.text.size(); ++i) {
    char c = p.text[i];
    bool marked = false;
    if (c == '~' || (p.draw == Draw::Script && c == '_')) {
      if (++i == p.text.size()) break;
      c = p.text[i];
      marked = true;
    }
    width += trunc(f.Width(static_cast<unsigned char>(c)));
    if (marked && p.draw == Draw::Bold) width += 1;
  }
  return width;
}

struct Line {
  const char* where;
  Font (*font)();
  Size size;
  int x;      // where the line starts
  int limit;  // the first column it must not reach
  Piece pieces[5];  // unused ones are empty
};

int LineEnd(const Line& l) {
  const Font f = l.font();
  int x = l.x;
  for (const Piece& p : l.pieces) x += p.shift + PieceWidth(f, l.size, p);
  return x;
}

// Tables as plain arrays: some compilers stumble over the _mz literal in
// an initializer list.

// Card pages: the left page's interior ends at 317, the right page's at 627.
const Line kCardLines[] = {
      {"page 1", Small, kCardPages, 22, 318, {{"Masa atomowa (u):"_mz}, {"258.0986"}}},
      {"page 1", Small, kCardPages, 22, 318,
       {{"Wartościowość (gruby: ~t~y~p~o~w~a): "_mz, Draw::Bold}, {"~2,3,4,6,~7", Draw::Bold}}},
      {"page 1", Small, kCardPages, 22, 318, {{"Charakter tlenku przy typowej"_mz}}},
      {"page 1", Small, kCardPages, 22, 318, {{"wartościowości:"_mz}, {"Amfoteryczny"}}},
      {"page 1", Small, kCardPages, 22, 318, {{"Elektroujemność (wg Paulinga):"_mz}, {"brak danych", Draw::Plain, -8}}},
      {"page 1", Small, kCardPages, 22, 318,
       {{"Temperatura wrzenia (p=1atm):"_mz}, {"-268.93", Draw::Plain, -8}, {"°C"_mz}}},
      {"page 1", Small, kCardPages, 22, 318,
       {{"Liczba znanych izotopów ("_mz}, {"w tym `trwałe` "_mz, Draw::Plain, -16}}},
      {"page 1", Small, kCardPages, 22, 318, {{"tzn. o okresie półrozpadu ponad"_mz}}},
      {"page 1", Small, kCardPages, 22, 318, {{"Gęstość, g/cm~3, 25 °C (gazy po skropleniu,"_mz, Draw::Script}}},
      {"page 1", Small, kCardPages, 22, 318, {{"w temperaturze wrzenia):"}, {"22.65", Draw::Plain, -8}}},
      {"page 1", Small, kCardPages, 22, 318, {{"Rok odkrycia ("}, {"rok pierwszego", Draw::Plain, -8}}},
      {"page 1", Small, kCardPages, 22, 318,
       {{"wydzielenia w stanie wolnym"}, {"): ", Draw::Plain, -16}, {"staroż."_mz, Draw::Plain}}},
      {"page 1", Small, kCardPages, 22, 318, {{"Konfiguracja elektronowa atomu:"}}},
      // Elements 60..63 keep their whole configuration on one line.
      {"page 1", Small, kCardPages, 22, 318,
       {{"1s~22s~22p~63s~23p~63d~1~04s~24p~64d~1~05s~25p~64f~76s~2", Draw::Script}}},
      {"page 1", Small, kCardPages, 22, 318,
       {{"1s~22s~22p~63s~23p~63d~1~04s~24p~64d~1~05s~25p~6", Draw::Script}}},
      {"page 1", Small, kCardPages, 22, 318, {{"4f~1~45s~25p~65d~1~06s~26p~67s~2", Draw::Script}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Energia jonizacji (kJ/mol):"}, {"2372", Draw::Plain, -8}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Zawartość w skorupie ziemskiej (litosfera+"_mz}}},
      {"page 2", Small, kCardPages, 331, 628,
       {{"+atmosfera+hydrosfera):"}, {"4*10~-~7", Draw::Script, -8}, {"%"}}},
      {"page 2", Small, kCardPages, 331, 628,
       {{"Promień atomu (pm):"_mz}, {"140"}, {" ("}, {"Van der Waalsa"}, {")"}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Promienie jonowe (pm). Ladunek jonu-wsk."}}},
      {"page 2", Small, kCardPages, 331, 628, {{"górny. Liczba koordynacyjna-wskaźnik dolny"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Standardowy potencjał elektrodowy w 25°C,"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"względem normalnej elektrody wodorowej"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"(wolty), ("}, {"kolorem wyróżniono reakcje"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"elektrodowe tlenków w środowisku"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"o pH=0"}, {"): "}, {"-0.44 (2+/0), +0.771 (3+/2+)"}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Liczba masowa, okres półtrwania i główny"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"produkt rozpadu najbardziej długożyciowego,"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"naturalnego lub najważniejszego izotopu"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"promieniotwórczego (s.r.=samorzutne"_mz}}},
      {"page 2", Small, kCardPages, 331, 628,
       {{"rozszczepienie):"}, {"266: 0.005 s: ~2~6~2Uns", Draw::Script}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Ten pierwiastek to"}, {"półmetal"_mz}}},
      {"page 2", Small, kCardPages, 331, 628, {{"Ten "}, {"metal"}, {" został otrzymany w ilościach"_mz}}},
      {"page 3", Small, kCardPages, 22, 318, {{"Liczby elektronów na kolejnych powłokach:"_mz}}},
      {"page 3", Small, kCardPages, 22, 318, {{"K2L8M18N32O32P9Q2"}}},
      {"page 3", Small, kCardPages, 27, 318, {{" Stopnie    Najważniejsze    Charakter"_mz}}},
      {"page 3", Small, kCardPages, 27, 318, {{"utlenienia      tlenki        chemiczny"}}},
      {"page 3", Small, kCardPages, 230, 318, {{"amfoteryczny"}}},
      {"page 3", Small, kCardPages, 230, 318, {{"nieokreślony"_mz}}},
      {"page 3", Small, kCardPages, 27, 318, {{"Liczby masowe wystepujących w przyrodzie"_mz}}},
      {"page 3", Small, kCardPages, 27, 318, {{"izotopów (dla pierwiastków otrzymanych"_mz}}},
      {"page 4", Small, kCardPages, 365, 628, {{"Ta strona czeka na informacje!!!"}}},
      {"page 4", Small, kCardPages, 365, 628, {{"o pierwiastkach ukazały się,"_mz}}},
      {"page 4", Small, kCardPages, 365, 628, {{"w tym miejscu, to przyślij je"_mz}}},
      {"page 4", Small, kCardPages, 365, 628, {{"`Informacje o programie`"}}},
      // Header: the captions on either side, the symbol and the number.
      {"header", Small, kCardPages, 30, 190, {{"chemiczny:"}}},
      {"header", Simplex, kSize4, 30, 190, {{"Une"}}},
      {"header", Small, kCardPages, 530, 640, {{"atomowa:"}}},
      {"header", Simplex, kSize4, 530, 640, {{"109"}}},
};

// Table screen, legend, dialogs, constants page, About box, charts.
const Line kScreenLines[] = {
      // The legend: its area ends at 410; the strip 411..490 only takes
      // the first line.
      {"legend", Small, kSize4, 137, 491, {{"Numeracja grup stosowana przez Chemical Abstracs do 1986 r."}}},
      {"legend", Small, kSize4, 137, 491, {{"Numeracja grup zalecana przez IUPAC do 1986 r."}}},
      {"legend", Small, kSize4, 137, 411,
       {{"Symbol chemiczny ("}, {"ciała stałe,"_mz}, {"ciecze,"}, {"gazy"}, {")."}}},
      {"legend", Small, kSize4, 137, 411, {{"Liczba atomowa (liczba porządkowa)."_mz}}},
      {"legend", Small, kSize4, 137, 411, {{"Blok "}, {"s,"}, {"p,"}, {"d,"}, {"f."}}},
      {"legend", Small, kSize4, 137, 411, {{"Odczyn tlenku przy typowej wartościowości"_mz}}},
      {"legend", Small, kSize4, 137, 411, {{"("}, {"kwasowy,"}, {"zasadowy,"}, {"amfoteryczny"}, {")."}}},
      {"legend", Small, kSize4, 137, 411, {{"Metal,"}, {"niemetal,"}, {"półmetal."_mz}}},
      {"legend", Small, kSize4, 137, 411,
       {{"Pierwiastki otrzymane w ilości poniżej 10"_mz}, {"-6"}, {"g."}}},
      {"legend", Small, kSize4, 137, 411, {{"Pierwiastek występuje w przyrodzie jako"_mz}}},
      {"legend", Small, kSize4, 95, 411, {{"nuklid (zbiór atomów o identycznej liczbie masowej"_mz}}},
      {"legend", Small, kSize4, 95, 411, {{"i atomowej. "}, {"Pierwiastek nie występuje w przyrodzie"_mz}}},
      {"legend", Small, kSize4, 95, 411, {{"lub występuje w ilościach śladowych i został otrzymany"_mz}}},
      {"legend", Small, kSize4, 95, 411,
       {{"w drodze sztucznych reakcji jądrowych. "_mz}, {"Pierwiastek"}}},
      {"legend", Small, kSize4, 95, 411, {{"promieniotwórczy - występuje w przyrodzie lecz"_mz}}},
      {"legend", Small, kSize4, 95, 411, {{"nie posiada izotopów dostatecznie trwałych (o długim"_mz}}},
      // Tiles are 34 pixels wide (x1 .. x1 + 33). The symbol is centred on
      // x1 + 18, so half of it must fit in the 13 pixels inside the
      // tile's right bevel; a label over a column fits the tile's width.
      {"tile", Small, kSize6, 0, 28, {{"Unq"}}},
      {"tile", Small, kSize6, 0, 28, {{"Md"}}},
      {"tile", Small, kSize6, 0, 28, {{"Mo"}}},
      {"tile", Small, kSize3, 86, 82 + 34, {{"89-103"}}},
      {"tile", Small, kSize4, 84, 82 + 34, {{"Ac-Lr"}}},
      {"group label", Small, kSize4, 0, 34, {{"VIIIA"}}},
      // Prompt boxes (260 and 240 wide): centred inside the white inner
      // frame, bold.
      {"prompt box", Small, kSize6, 0, 260 - 4, {{"Podaj symbol chemiczny"_mz, Draw::XYBold}}},
      {"prompt box", Small, kSize6, 0, 260 - 4, {{"Podaj liczbę atomową"_mz, Draw::XYBold}}},
      {"prompt box", Small, kSize6, 0, 240 - 4, {{"szukanego pierwiastka:"_mz, Draw::XYBold}}},
      {"prompt box", Small, kSize5, 340, 440 - 1, {{"ESC-anuluj"}}},
      {"name input", Small, kSize6, 275, 440 - 1, {{"Pierwiastek 104"}}},
      {"symbol input", Small, kSize6, 308, 450 - 1, {{"Unq"}}},
      // Question boxes keep their automatic width of 260 while every line
      // is narrower than 220.
      {"exit question", Small, kSize7, 0, 221, {{"Czy kończymy"_mz}}},
      {"exit question", Small, kSize7, 0, 221, {{"pracę?"_mz}}},
      {"not found", Small, kSize6, 0, 221, {{"Nie znam takiego"}}},
      {"not found", Small, kSize6, 0, 221, {{"pierwiastka"}}},
      // Constants page: fields end at the rule at x 490; the footnote stays
      // left of the OK button at 550.
      {"constants", Small, kSize5, 10, 490,
       {{"masa protonu m_p: 1.6726485(86)*10~-~2~7 kg = 1836.15152(70) m_e", Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"masa neutronu m_n: 1.6749543(86)*10~-~2~7 kg = 1838.68366(4) m_e", Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"masa mionu  m_u: 1.883566(11)*10~-~2~8 kg = 206.76865(47) m_e", Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"Klasyczny promień elektronu      : r_e =2.817938(7)*10~-~1~5 m"_mz, Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"Objętość molowa gazu doskonałego : V_o=22.41399(4) dm~3*mol~-~1"_mz, Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"Stała Boltzmanna                 : k =1.380651(2)*10~-~2~3 J*K~-~1"_mz, Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"Magnteon Bohra                   : u_B=9.274015(3)*10~-~2~4 J*T~-~1", Draw::Script}}},
      {"constants", Small, kSize5, 10, 490,
       {{"Stała gazowa                     : R =8.31447(1) J*mol~-~1*K~-~1"_mz, Draw::Script}}},
      {"constants", Small, kSize5, 500, 640, {{"1 atm = 101325 Pa"}}},
      {"constants", Small, kSize5, 500, 640, {{"     (termochemia)"}}},
      {"constants", Small, kSize5, 500, 640, {{"femto (f) = 10~-~1~5", Draw::Script}}},
      {"constants", Small, kSize4, 20, 550,
       {{"Na przykład błąd wyznaczenia stałej gazowej R jest równy około 0.00001."_mz}}},
      // About box: the panel ends at 540.
      {"about", Small, kSize5, 140, 540, {{"Wszelkie informacje na temat działania programu"_mz}}},
      {"about", Small, kSize5, 170, 540, {{"proszę kierować do autora pod adres: "_mz}}},
      // Chart menu buttons are 160 wide; chart titles and captions are
      // centred on the screen.
      {"chart menu", Small, kSize4, 0, 157, {{"temperatura topnienia"}}},
      {"chart menu", Small, kSize4, 0, 157, {{"gęstość pierwiastka"_mz}}},
      {"chart", Complex, kSize4, 0, 641, {{"Temperatura topnienia"}}},
      {"chart", Small, kSize7, 0, 641, {{"Elektroujemność wg Paulinga"_mz}}},
      // The turned caption is centred on y 240 within the chart area,
      // 51 .. 479.
      {"chart", Small, kSize7, 0, 2 * (240 - 51) + 1, {{"Temperatura wrzenia (°C, p=1atm)"_mz}}},
      {"chart", Small, kSize7, 0, 2 * (240 - 51) + 1, {{"Dlugość promienia atomu (pm)"_mz}}},
      // The card header's name is centred on x 320 between the captions
      // on the left (to about x 110) and those on the right (from 530).
      {"card name", Complex, kCardName, 0, 2 * (530 - 320) + 1, {{"Pierwiastek 104"}}},
};

void ExpectFit(std::span<const Line> lines) {
  for (const Line& l : lines) {
    std::string text;
    for (const Piece& p : l.pieces) text += mazovia::ToUtf8(p.text);
    EXPECT_LE(LineEnd(l), l.limit) << l.where << ": \"" << text << "\" from x " << l.x;
  }
}

TEST(FontLayout, CardTextsStayOnTheirPages) { ExpectFit(kCardLines); }

TEST(FontLayout, ScreenTextsStayInTheirPlaces) { ExpectFit(kScreenLines); }

// The yardstick for the small font: the card's tightest caption
// needs about 5.3 design units a character, blanks included.
TEST(FontLayout, SmallFontAveragesAtMostFivePointThreeUnits) {
  const Font f = Small();
  for (std::string_view s : {"produkt rozpadu najbardziej długożyciowego,"_mz,
                             "Zawartość w skorupie ziemskiej (litosfera+"_mz}) {
    long sum = 0;
    for (char c : s) sum += f.Width(static_cast<unsigned char>(c));
    EXPECT_LE(static_cast<double>(sum) / static_cast<double>(s.size()), 5.3) << mazovia::ToUtf8(s);
  }
}

}  // namespace
