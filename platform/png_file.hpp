// PNG files to and from plain pixels.
#pragma once

#include <string>

#include "platform/pixels.hpp"

namespace tv {

// Reads any picture SDL_image reads, as RGBA; false when it cannot.
bool loadPngPixels(const std::string& path, Pixels& out);

// Writes through a temporary file in the same folder renamed into place,
// making the parent folders; false (and a log line) on failure.
bool savePngPixels(const Pixels& px, const std::string& path);

}  // namespace tv
