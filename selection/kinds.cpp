/*
 * Ties the kind names of character selection to factories, so that the runtime can build an object
 * when other code asks for it by name. Kinds that come in a left and a right form share one class,
 * whose constructor is told the side. Lists, pickers and the letter builder create their parts
 * through these names, so a name here must match the one passed to create.
 */
#include "selection/kinds.hpp"

#include <memory>

#include "platform/runtime.hpp"
#include "selection/favourites.hpp"
#include "selection/favourites_list.hpp"
#include "selection/icons.hpp"
#include "selection/kind_names.hpp"
#include "selection/letters.hpp"
#include "selection/lists.hpp"
#include "selection/older_favourites.hpp"
#include "selection/older_list.hpp"
#include "selection/random_swap.hpp"

namespace tv {

void registerSelectionKinds(Runtime& runtime) {
  for (Side side : {Side::Left, Side::Right}) {
    const SideNames& names = sideNames(side);
    // The side is captured by value because the factory is kept after the loop variable is gone.
    runtime.registerKind(names.list, [side] { return std::make_unique<objScroll>(side); });
    runtime.registerKind(names.row, [side] { return std::make_unique<objScrollBar>(side); });
    runtime.registerKind(names.picker, [side] { return std::make_unique<objPart>(side); });
    runtime.registerKind(names.icon, [side] { return std::make_unique<objIcon>(side); });
  }
  runtime.registerKind<objButtonShadow>(kinds::objButtonShadow);
  runtime.registerKind<objNewicon>(kinds::objNewicon);
  runtime.registerKind<objABCCreator>(kinds::objABCCreator);
  runtime.registerKind<objABCButton>(kinds::objABCButton);
  runtime.registerKind<objMakeIcon1>(kinds::objMakeIcon1);
  runtime.registerKind<objSwap>(kinds::objSwap);
  using Draws = objRandom::Draws;
  // One class serves three kinds, told apart only by the Draws value fixed here; a constructor
  // with an argument needs a lambda instead of the registerKind<T> form.
  runtime.registerKind(kinds::objRandomL, [] { return std::make_unique<objRandom>(Draws::Left); });
  runtime.registerKind(kinds::objRandomR, [] { return std::make_unique<objRandom>(Draws::Right); });
  runtime.registerKind(kinds::objRandomLR, [] { return std::make_unique<objRandom>(Draws::Both); });
  // Favourites.
  runtime.registerKind<objStar>(kinds::objStar);
  runtime.registerKind<objStarGet>(kinds::objStarGet);
  runtime.registerKind<objUpdateFavs>(kinds::objUpdateFavs);
  runtime.registerKind<objFavScroll>(kinds::objFavScroll);
  runtime.registerKind<objScrollBarFav>(kinds::objScrollBarFav);
  runtime.registerKind<objBarText>(kinds::objBarText);
  runtime.registerKind<objVRNSSprite>(kinds::objVRNSSprite);
  runtime.registerKind<obNoFavs>(kinds::obNoFavs);
  runtime.registerKind<objBackButtonFav>(kinds::objBackButtonFav);
  // The older sectioned list and favourites list.
  registerOlderListKinds(runtime);
  // A subclass of objFavScroll that changes where the records and the captions come from.
  runtime.registerKind<objFavScroll_new>(kinds::objFavScroll_new);
}

}  // namespace tv
