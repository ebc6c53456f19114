/*
 * Finds a picture number whose file does not exist yet, starting from a counter in the favourites
 * file. The counter only says where to start looking; the files on disk decide.
 */
#include "share/picture_store.hpp"

#include <cmath>
#include <filesystem>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "selection/favourites_store.hpp"

namespace tv {

namespace {

constexpr const char* kCounterSection = "imgcount";
constexpr const char* kCounterKey = "count";

bool taken(const std::string& path) {
  std::error_code ec;
  // A failed check counts as taken, so a file that cannot be examined is not overwritten.
  return std::filesystem::exists(workPath(path), ec) || ec;
}

}  // namespace

long long storedPictureCounter(const IniFile& ini) {
  const double stored = ini.readReal(kCounterSection, kCounterKey, 1);
  // Checked before the cast, as converting NaN or a huge double to an integer is undefined.
  if (!std::isfinite(stored) || stored < 0 || stored >= static_cast<double>(kPictureNumberLimit))
    return 1;
  return static_cast<long long>(std::floor(stored));
}

std::string pictureBaseFolder(std::string_view osType) {
  if (osType == "android") return androidBaseFolder();
  if (osType == "ios") return iosBaseFolder();
  return workingFolder();
}

std::string pictureFileName(long long number) {
  return "sharedimage" + std::to_string(number);
}

std::string picturePath(const std::string& base, const std::string& name) {
  return base + "/SharedFusions/" + name + ".png";
}

std::optional<long long> takePictureNumber(const std::string& base) {
  IniFile ini;
  const bool readable = ini.open(kFavouritesFile);
  // With 4 stored, the search starts at 5; if 5 and 6 exist, 7 is returned and stored.
  long long number = storedPictureCounter(ini) + 1;
  long long steps = 0;
  while (taken(picturePath(base, pictureFileName(number)))) {
    if (++steps > kPictureStepLimit) {
      logLine("save: no free picture number from " + std::to_string(number - steps));
      ini.close();
      return std::nullopt;
    }
    ++number;
  }
  // Skipped when the file could not be read. The number is still good, because the next call tests
  // the files again.
  if (readable) ini.writeReal(kCounterSection, kCounterKey, static_cast<double>(number));
  if (!ini.close()) logLine("save: the picture counter could not be written");
  return number;
}

}  // namespace tv
