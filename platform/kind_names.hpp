// Object kinds of the runtime's own test screens.
#pragma once

#include <string_view>

namespace tv::kinds {

// Test screen objects.
inline constexpr std::string_view rtPointer = "rtPointer";
inline constexpr std::string_view rtButton = "rtButton";
inline constexpr std::string_view rtSpinner = "rtSpinner";
inline constexpr std::string_view rtMover = "rtMover";
inline constexpr std::string_view rtPanel = "rtPanel";

}  // namespace tv::kinds
