// Depths of the popups, menus and notices of this folder: all in front of the
// modal dimming layer (-2000) and of the save popup's layer at -1000.
#pragma once

namespace tv {

constexpr int kDepthMenuButton = -2100;
constexpr int kDepthErrorReport = -2200;

}  // namespace tv
