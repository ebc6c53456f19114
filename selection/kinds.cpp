#include "selection/kinds.hpp"

#include <memory>

#include "platform/runtime.hpp"
#include "selection/favourites.hpp"
#include "selection/favourites_list.hpp"
#include "selection/icons.hpp"
#include "selection/letters.hpp"
#include "selection/lists.hpp"
#include "selection/random_swap.hpp"

namespace tv {

void registerSelectionKinds(Runtime& runtime) {
  for (Side side : {Side::Left, Side::Right}) {
    const SideNames& names = sideNames(side);
    runtime.registerKind(names.list, [side] { return std::make_unique<objScroll>(side); });
    runtime.registerKind(names.row, [side] { return std::make_unique<objScrollBar>(side); });
    runtime.registerKind(names.picker, [side] { return std::make_unique<objPart>(side); });
    runtime.registerKind(names.icon, [side] { return std::make_unique<objIcon>(side); });
  }
  runtime.registerKind<objButtonShadow>("objButtonShadow");
  runtime.registerKind<objNewicon>("objNewicon");
  runtime.registerKind<objABCCreator>("objABCCreator");
  runtime.registerKind<objABCButton>("objABCButton");
  runtime.registerKind<objMakeIcon1>("objMakeIcon1");
  runtime.registerKind<objSwap>("objSwap");
  using Draws = objRandom::Draws;
  runtime.registerKind("objRandomL", [] { return std::make_unique<objRandom>(Draws::Left); });
  runtime.registerKind("objRandomR", [] { return std::make_unique<objRandom>(Draws::Right); });
  runtime.registerKind("objRandomLR", [] { return std::make_unique<objRandom>(Draws::Both); });
  // Favourites.
  runtime.registerKind<objStar>("objStar");
  runtime.registerKind<objStarGet>("objStarGet");
  runtime.registerKind<objUpdateFavs>("objUpdateFavs");
  runtime.registerKind<objFavScroll>("objFavScroll");
  runtime.registerKind<objScrollBarFav>("objScrollBarFav");
  runtime.registerKind<objBarText>("objBarText");
  runtime.registerKind<objVRNSSprite>("objVRNSSprite");
  runtime.registerKind<obNoFavs>("obNoFavs");
  runtime.registerKind<objBackButtonFav>("objBackButtonFav");
}

}  // namespace tv
