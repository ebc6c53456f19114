/*
 * Builds the menu as a copy of the main screen with more placements appended, which keeps the main
 * objects first, then the layer, then the buttons.
 */
#include "app/menu_screen.hpp"

#include <array>

#include "app/main_screen.hpp"
#include "core/kind_names.hpp"
#include "share/kind_names.hpp"
#include "share/menu.hpp"

namespace tv {

namespace {

struct MenuEntry {
  MenuKind kind;
  const char* caption;
};
constexpr std::array<MenuEntry, 3> kMenuEntries = {{
    {kMenuProfilePage, "Profile page"},
    {kMenuCompanionPage, "Companion page"},
    {kMenuErrorReport, "Report an error"},
}};

// The menu's column: buttons 360 wide, 90 apart, centred on the room.
constexpr double kMenuLeft = 204, kMenuTop = 420, kMenuStep = 90;

}  // namespace

Screen menuScreen() {
  Screen screen = mainScreen();
  screen.name = "menu";
  screen.placements.push_back({kinds::objOverlay, 0, 0, {}});
  double y = kMenuTop;
  for (const MenuEntry& entry : kMenuEntries) {
    // The entry is captured by value because the callback stays in the placement after this loop
    // ends.
    screen.placements.push_back({kinds::objMenuButton1, kMenuLeft, y, [entry](Object& o) {
                                   if (auto* button = dynamic_cast<TemplateButton*>(&o)) {
                                     button->buttontype = entry.kind;
                                     button->mytxt = entry.caption;
                                   }
                                 }});
    y += kMenuStep;
  }
  // Three steps from 420 leave y at 690, so this button stands at 740 and moves down with each
  // entry added.
  screen.placements.push_back({kinds::objBackButtonMenu, 384, y + 50, {}});
  return screen;
}

}  // namespace tv
