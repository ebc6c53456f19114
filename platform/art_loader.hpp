// Reading the art folder: art/NAME.txt holds an image's frame count, size,
// origin and the box of each non-empty frame; art/NAME/I.png holds that box of
// frame I. Frames without a box are fully transparent.
#pragma once

#include <string>
#include <vector>

namespace tv {

struct ArtFrameBox {
  int left = 0, top = 0, width = 0, height = 0;  // width 0: an empty frame
};

struct ArtIndex {
  int frames = 0;
  int width = 0, height = 0;
  double xorigin = 0, yorigin = 0;
  std::vector<ArtFrameBox> boxes;  // one per frame
};

// Parses the text of an index; false (with `error` set) when it is not one.
// Boxes are cut to the frame; unknown lines are ignored.
bool parseArtIndex(const std::string& text, ArtIndex& index, std::string& error);
// Reads artDir/NAME.txt; false when missing or malformed.
bool readArtIndex(const std::string& artDir, const std::string& name, ArtIndex& index,
                  std::string& error);
std::string artFramePath(const std::string& artDir, const std::string& name, int frame);
// The art folder: `contentDir` if given, else $TV_CONTENT_DIR, else the build's
// content folder; each followed by "/art".
std::string artFolder(const std::string& contentDir);

}  // namespace tv
