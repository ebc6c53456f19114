// Writes the roster data source (tables of content/roster_data.hpp).
#pragma once

#include <filesystem>

namespace tv::artgen {
bool writeRosterData(const std::filesystem::path& file);
}  // namespace tv::artgen
