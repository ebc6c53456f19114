#include "app/older_screens.hpp"

#include <algorithm>

#include "core/kind_names.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "selection/older_list.hpp"
#include "share/kind_names.hpp"
#include "tools/kind_names.hpp"

namespace tv {

namespace {

// The main screen without its next-screen object, under another name, with
// `extra` placed last.
Screen fromMain(const Screen& main, const char* name, std::vector<Placement> extra) {
  Screen s = main;
  s.name = name;
  std::erase_if(s.placements, [](const Placement& p) { return p.kind == kinds::objNextRoom; });
  for (Placement& p : extra) s.placements.push_back(std::move(p));
  return s;
}

}  // namespace

void addOlderScreens(Runtime& runtime, const Screen& main) {
  runtime.addScreen(fromMain(main, "slots", {{kinds::objSlotShow, 0, 0, {}}}));
  // The older sectioned list sliding open at the start, with the older
  // favourites list over it.
  runtime.addScreen(fromMain(main, "older-list",
                             {{kinds::objScrollL_new, 0, 0,
                               [](Object& o) {
                                 if (auto* list = dynamic_cast<objScrollLNew*>(&o)) list->open = 1;
                               }},
                              {kinds::objFavScroll_new, 0, 0, {}}}));
  runtime.addScreen(fromMain(main, "older-share",
                             {{kinds::object156, 114, 384, {}},
                              {kinds::Obj_SharePictureImage_Parent, 40, 1000, {}},
                              {kinds::Obj_SharePictureImage_Parent_new, 420, 1000, {}}}));
  runtime.addScreen(fromMain(main, "pause",
                             {{kinds::objDrawPause, 114, 384, {}},
                              {kinds::objMouse_new, 0, 0, {}},
                              {kinds::object0_new_new, 700, 60, {}}}));
}

}  // namespace tv
