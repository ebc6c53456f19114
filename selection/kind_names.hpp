// Object kinds of character selection and favourites.
#pragma once

#include <string_view>

namespace tv::kinds {

// Pickers, lists, rows and list-tab icons of both sides.
inline constexpr std::string_view objPart2 = "objPart2";
inline constexpr std::string_view objPart1 = "objPart1";
inline constexpr std::string_view objScrollL = "objScrollL";
inline constexpr std::string_view objScrollR = "objScrollR";
inline constexpr std::string_view objScrollBar = "objScrollBar";
inline constexpr std::string_view objScrollBarR = "objScrollBarR";
inline constexpr std::string_view objIconL = "objIconL";
inline constexpr std::string_view objIconR = "objIconR";

// Letter jump buttons and their builders.
inline constexpr std::string_view objABCCreator = "objABCCreator";
inline constexpr std::string_view objABCButton = "objABCButton";
inline constexpr std::string_view objMakeIcon1 = "objMakeIcon1";
inline constexpr std::string_view objButtonShadow = "objButtonShadow";
inline constexpr std::string_view objNewicon = "objNewicon";

// Random and swap buttons.
inline constexpr std::string_view objRandomL = "objRandomL";
inline constexpr std::string_view objRandomR = "objRandomR";
inline constexpr std::string_view objRandomLR = "objRandomLR";
inline constexpr std::string_view objSwap = "objSwap";

// Favourites.
inline constexpr std::string_view objStar = "objStar";
inline constexpr std::string_view objStarGet = "objStarGet";
inline constexpr std::string_view objUpdateFavs = "objUpdateFavs";
inline constexpr std::string_view objFavScroll = "objFavScroll";
inline constexpr std::string_view objScrollBarFav = "objScrollBarFav";
inline constexpr std::string_view objBarText = "objBarText";
inline constexpr std::string_view objVRNSSprite = "objVRNSSprite";
inline constexpr std::string_view obNoFavs = "obNoFavs";
inline constexpr std::string_view objBackButtonFav = "objBackButtonFav";

// The older sectioned list, its block rows, section buttons, older row and
// older favourites list.
inline constexpr std::string_view objScrollL_new = "objScrollL_new";
inline constexpr std::string_view object81 = "object81";
inline constexpr std::string_view objGENButton = "objGENButton";
inline constexpr std::string_view objScrollBar_new = "objScrollBar_new";
inline constexpr std::string_view objFavScroll_new = "objFavScroll_new";
// The block row kinds, one per 50 rows of the older list.
inline constexpr std::string_view kOlderBlockRows[] = {
    "objScrollBarN1",  "objScrollBarN2",  "objScrollBarN3",  "objScrollBarN4", "objScrollBarN5",
    "objScrollBarN6",  "objScrollBarN7",  "objScrollBarN8",  "objScrollBarN9", "objScrollBarN10",
    "objScrollBarN11", "objScrollBarN12", "objScrollBarN13", "objScrollBarN14"};

}  // namespace tv::kinds
