/*
 * Turns the text of an art index into an ArtIndex and builds the paths of the art folder, the
 * index and the frame pictures. readArtIndex loads the file whole and hands it to parseArtIndex,
 * which picks a branch by the first word of a line. Failure travels back as false plus an error
 * text, to which readArtIndex adds the file name. Nothing is kept between calls, and no picture is
 * opened.
 */
#include "platform/art_loader.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "build_settings.hpp"

namespace tv {

// The index is reset first, so after a failure it holds what was read before the bad line, not the
// caller's earlier content.
bool parseArtIndex(const std::string& text, ArtIndex& index, std::string& error) {
  index = ArtIndex{};
  bool haveFrames = false, haveSize = false;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "frames") {
      if (!(words >> index.frames) || index.frames < 0 || index.frames > 100000) {
        error = "bad frame count on line " + std::to_string(lineNo);
        return false;
      }
      // Frames that get no line of their own keep this empty box; a later frames line wipes boxes
      // already read.
      index.boxes.assign(static_cast<std::size_t>(index.frames), ArtFrameBox{});
      haveFrames = true;
    } else if (word == "size") {
      if (!(words >> index.width >> index.height) || index.width < 0 || index.height < 0) {
        error = "bad size on line " + std::to_string(lineNo);
        return false;
      }
      haveSize = true;
    } else if (word == "origin") {
      if (!(words >> index.xorigin >> index.yorigin)) {
        error = "bad origin on line " + std::to_string(lineNo);
        return false;
      }
    } else if (word == "frame") {
      int i = -1;
      ArtFrameBox box;
      // Boxes are cut to the size and stored by frame number, so the frames and size lines must
      // both come first.
      if (!haveFrames || !haveSize ||
          !(words >> i >> box.left >> box.top >> box.width >> box.height) || i < 0 ||
          i >= index.frames) {
        error = "bad frame line " + std::to_string(lineNo);
        return false;
      }
      // The far edges are taken before left and top are raised to 0, so an overhang costs width:
      // left -3 and width 10 in a 64-wide image give right 7, then left 0 and width 7.
      const int right = std::min(box.left + box.width, index.width);
      const int bottom = std::min(box.top + box.height, index.height);
      box.left = std::max(box.left, 0);
      box.top = std::max(box.top, 0);
      box.width = std::max(0, right - box.left);
      box.height = std::max(0, bottom - box.top);
      if (box.width == 0 || box.height == 0) box = ArtFrameBox{};
      index.boxes[static_cast<std::size_t>(i)] = box;
    }
  }
  if (!haveFrames || !haveSize) {
    error = "missing frames or size";
    return false;
  }
  return true;
}

bool readArtIndex(const std::string& artDir, const std::string& name, ArtIndex& index,
                  std::string& error) {
  std::ifstream file(artDir + "/" + name + ".txt", std::ios::binary);
  if (!file) {
    error = "no art index for " + name;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (!parseArtIndex(text.str(), index, error)) {
    error = name + ".txt: " + error;
    return false;
  }
  return true;
}

std::string artFramePath(const std::string& artDir, const std::string& name, int frame) {
  return artDir + "/" + name + "/" + std::to_string(frame) + ".png";
}

std::string artFolder(const std::string& contentDir) {
  if (!contentDir.empty()) return contentDir + "/art";
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TV_CONTENT_DIR"); env != nullptr && *env != '\0') {
    return std::string(env) + "/art";
  }
  return std::string(settings::kContentDir) + "/art";
}

}  // namespace tv
