// Art of the developer tools: the older numbering's sections (real art,
// palette templates, heads, bodies without face, face circles, menu
// pictures), the probes and markers and the drawing-test images; and the
// table of what that art was made from.
#pragma once

#include <filesystem>

namespace tv::artgen {
// Writes the source of content/tool_tables.hpp's tables.
bool writeToolTables(const std::filesystem::path& file);
}  // namespace tv::artgen
