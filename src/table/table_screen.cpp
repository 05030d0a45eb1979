#include "table/table_screen.h"

#include "app/graph.h"
#include "app/mouse.h"
#include "app/pictures.h"
#include "table/hot_regions.h"
#include "ui/bevel.h"

void DrawTableScreen() {
  HideMouse();
  SetFillStyle(SolidFill, Green);
  Bar(0, 0, 640, 480);
  for (int z = 1; z <= 109; ++z) {
    const HotRegion& r = HotRegions[static_cast<std::size_t>(z)];
    DrawBevel(r.x1, r.y1, r.x2, r.y2, 1, 0, 1);
  }
  DrawBevel(82, 280, 115, 319, 1, 0, 1);
  DrawBevel(82, 320, 115, 359, 1, 0, 1);

  // The outline of the main table, one pixel outside its tiles.
  SetColor(Black);
  static constexpr int kOutline[14][4] = {
      {13, 79, 48, 79},     {48, 79, 48, 119},    {48, 119, 82, 119},   {82, 119, 82, 199},
      {82, 199, 421, 199},  {421, 199, 421, 119}, {421, 119, 591, 119}, {591, 119, 591, 79},
      {591, 79, 626, 79},   {626, 79, 626, 320},  {626, 320, 320, 320}, {320, 320, 320, 360},
      {320, 360, 13, 360},  {13, 360, 13, 79},
  };
  for (const auto& l : kOutline) Line(l[0], l[1], l[2], l[3]);
  Rectangle(81, 379, 592, 460);

  for (int i = 1; i <= 16; ++i) {
    const HotRegion& r = HotRegions[static_cast<std::size_t>(109 + i)];
    DrawBevel(r.x1, r.y1, r.x2, r.y2, 1, 0, 1);
    PutImage(r.x1 + 5, r.y1 + 2, IconImages[static_cast<std::size_t>(i)], CopyPut);
  }
  SetColor(Black);
  Rectangle(HotRegions[110].x1 - 1, HotRegions[110].y1 - 1, HotRegions[125].x2 + 1, HotRegions[125].y2 + 1);
  ShowMouse();
}
