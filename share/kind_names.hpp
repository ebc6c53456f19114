// Names of the object kinds of the picture sharing, links and menu.
#pragma once

#include <string_view>

namespace tv::kinds {
// Button template, link button and menu.
inline constexpr std::string_view objMenuBarText = "objMenuBarText";
inline constexpr std::string_view objTwitteButton = "objTwitteButton";
inline constexpr std::string_view objMenuButton1 = "objMenuButton1";
inline constexpr std::string_view objBackButtonMenu = "objBackButtonMenu";
// Error report.
inline constexpr std::string_view objSendErrorTxt = "objSendErrorTxt";
inline constexpr std::string_view objYN = "objYN";
inline constexpr std::string_view objErrorSentTxt = "objErrorSentTxt";
}  // namespace tv::kinds
