#include "app/program.h"

#include <string>

#include "app/console.h"
#include "app/fonts.h"
#include "app/graph.h"
#include "base/mazovia.h"
#include "app/mouse.h"
#include "app/pictures.h"
#include "base/runtime.h"
#include "app/screen.h"
#include "build_info.h"
#include "card/card.h"
#include "charts/chart_menu.h"
#include "info/about_box.h"
#include "info/constants_page.h"
#include "info/help_screen.h"
#include "platform/device.h"
#include "search/search_dialogs.h"
#include "table/hints.h"
#include "table/hot_regions.h"
#include "table/legend.h"
#include "table/overlays.h"
#include "table/table_screen.h"
#include "ui/bevel.h"
#include "ui/dialogs.h"

std::int16_t Selection = 0;
std::uint16_t StartTextMode = CO80;
bool NumberingCAS = true, NumberingOldIUPAC = false, NumberingNewIUPAC = false;
bool OxideOverlayOn = false, MetalOverlayOn = false, TraceOverlayOn = false, OccurrenceOverlayOn = false,
     BlockOverlayOn = false;

namespace {

// Start-up failures keep their messages but end with status 1, so that
// whatever started the program can tell a failure from a normal exit.
constexpr int kStartFailure = 1;

void CheckFileExists(std::string_view name) {
  if (FindPictureFile(name)) return;
  WriteConsoleLine("");
  std::string line = "\aBrak pliku \"";
  line += name;
  line += '"';
  WriteConsoleLine(line);
  EndProcess(kStartFailure);
}

void CheckVGA() {
  if (platform::TheDevice().HasDisplay()) return;
  WriteConsoleLine("");
  WriteConsoleLine("Program wymaga karty VGA (najlepiej kolorowej)!");
  WriteConsole("\a");
  EndProcess(kStartFailure);
}

void StartGraphics() {
  int driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  InitGraph(driver, mode, "");
  const int code = GraphResult();
  if (code == grOk) return;
  WriteConsoleLine("");
  WriteConsoleLine("Blad podczas inicjalizacji trybu graficznego");
  WriteConsoleLine("   Kod bledu : " + std::to_string(code) + " - " + GraphErrorMsg(code));
  WriteConsole("\a");
  EndProcess(kStartFailure);
}

// A numbering already in force is left alone: nothing is drawn.
void NumberingChoice(bool& flag) {
  if (flag) return;
  NumberingCAS = NumberingOldIUPAC = NumberingNewIUPAC = false;
  flag = true;
  ClearGroupLabels();
  if (NumberingCAS) LabelCASGroups();
  if (NumberingOldIUPAC) LabelOldIUPACGroups();
  if (NumberingNewIUPAC) LabelNewIUPACGroups();
  DrawLegend();
}

// The icon of the overlay in force turns it off; another overlay's icon
// replaces it, its dots painting over the old ones without a clear between.
void OverlayToggle(bool& flag) {
  if (flag) {
    flag = false;
    ClearOverlay();
  } else {
    OxideOverlayOn = MetalOverlayOn = TraceOverlayOn = OccurrenceOverlayOn = BlockOverlayOn = false;
    flag = true;
    if (BlockOverlayOn) ShowBlockOverlay();
    if (OxideOverlayOn) ShowOxideOverlay();
    if (MetalOverlayOn) ShowMetalOverlay();
    if (TraceOverlayOn) ShowTraceOverlay();
    if (OccurrenceOverlayOn) ShowOccurrenceOverlay();
  }
  DrawLegend();
}

void ExitQuestion() {
  if (AskBox(0, 0, 0, 0, "Czy kończymy"_mz, "pracę?"_mz, "", "Tak", "Nie", 7) == "Tak") Shutdown();
}

void Dispatch() {
  // Rows are tested one after another on the current Selection, which the
  // called routines may change.
  if (Selection >= 1 && Selection <= 109) ShowElementCard();
  if (Selection == 110) SearchBySymbol();
  if (Selection == 111) SearchByName();
  if (Selection == 112) SearchByNumber();
  if (Selection == 113) ChartMenu();
  if (Selection == 114) NumberingChoice(NumberingCAS);
  if (Selection == 115) NumberingChoice(NumberingOldIUPAC);
  if (Selection == 116) NumberingChoice(NumberingNewIUPAC);
  if (Selection == 117) OverlayToggle(BlockOverlayOn);
  if (Selection == 118) OverlayToggle(OxideOverlayOn);
  if (Selection == 119) OverlayToggle(MetalOverlayOn);
  if (Selection == 120) OverlayToggle(TraceOverlayOn);
  if (Selection == 121) OverlayToggle(OccurrenceOverlayOn);
  if (Selection == 122) ShowConstantsPage();
  if (Selection == 123) ShowAbout();
  if (Selection == 124) ShowHelp();
  if (Selection == 125) ExitQuestion();
}

void PressAndTrack() {
  do {
    Selection = FindHotRegion();
    if (Selection > 0) {
      const HotRegion& r = HotRegions[static_cast<std::size_t>(Selection)];
      if (!MouseButtonsAre(1)) {
        AnimateButton(r.x1, r.y1, r.x2, r.y2, 1, 2);
      } else {
        HideMouse();
        AnimateButton(r.x1, r.y1, r.x2, r.y2, 1, 1);
        ShowMouse();
        while (MouseButtonsAre(1) && FindHotRegion() == Selection) {
        }
        HideMouse();
        AnimateButton(r.x1, r.y1, r.x2, r.y2, 1, 0);
        ShowMouse();
      }
    }
  } while (MouseButtonsAre(1));
  Dispatch();
}

[[noreturn]] void MainLoop() {
  for (;;) {
    if (MouseButtonsAre(1)) PressAndTrack();
    if (MouseButtonsAre(2)) {
      Selection = FindHotRegion();
      if (Selection != 0) ShowHint();
    }
    FlushKeyboard();
  }
}

void QuitFromWindow() { Shutdown(); }

}  // namespace

void FlushKeyboard() {
  while (KeyPressed()) ReadKey();
}

void WriteExitLines() {
  WriteConsoleLine(TABELOR_AUTHOR_LINE_TEXT ""_mz);
  WriteConsoleLine(TABELOR_ADDRESS_LINE1_TEXT ""_mz);
  WriteConsoleLine(TABELOR_ADDRESS_LINE2_TEXT ""_mz);
}

void Shutdown() {
  FreePictures();
  CloseGraph();
  FlushKeyboard();
  TextMode(StartTextMode);
  WriteExitLines();
  EndProcess(0);
}

void ProgramMain() {
  platform::Device& device = platform::TheDevice();
  EndProcessThrough(&platform::ExitThroughDevice);
  device.SetScreenSource(&CurrentScreen);
  device.SetQuitHandler(&QuitFromWindow);

  CheckFileExists(kIconFile);
  CheckFileExists(kLogoFile);
  CheckFileExists(kTitleFile);
  CheckVGA();
  InitMouse(340, 120);
  StartTextMode = LastMode;
  if (StartTextMode != CO80) TextMode(CO80);
  RegisterBGIdriver();
  RegisterBGIfont(SmallFontObject());
  RegisterBGIfont(ComplexFontObject());
  RegisterBGIfont(SimplexFontObject());
  StartGraphics();
  LoadPictures();
  MouseWindow640x480();
  ShowMouse();
  OxideOverlayOn = MetalOverlayOn = TraceOverlayOn = OccurrenceOverlayOn = BlockOverlayOn = false;
  NumberingCAS = true;
  NumberingOldIUPAC = NumberingNewIUPAC = false;
  DrawTableScreen();
  MainLoop();
}
