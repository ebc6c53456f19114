// Where saved pictures go and how they are numbered: "sharedimage" + number +
// ".png" in the folder "SharedFusions" under the base folder, numbered by the
// counter `imgcount`/`count` of savedata2.ini.
//
// Saved pictures are the user's own files: a number is never used for a file
// that exists, whatever the counter says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv {

class IniFile;

// Counter values at or above this are taken as garbled.
inline constexpr long long kPictureNumberLimit = 1'000'000'000;
// How many taken numbers a save steps over before it gives up.
inline constexpr long long kPictureStepLimit = 100'000;

// The counter as a whole number: the stored value rounded down; missing,
// non-numeric, non-finite, negative or absurd values read as 1.
long long storedPictureCounter(const IniFile& ini);

// The base folder: the sharing facility's on Android and iOS, else the working folder.
std::string pictureBaseFolder(std::string_view osType);
// "sharedimage" + number.
std::string pictureFileName(long long number);
// base + "/SharedFusions/" + name + ".png".
std::string picturePath(const std::string& base, const std::string& name);

// The counter + 1, stepped over every number whose file exists under `base`,
// written back as the new counter. None when every number in reach is taken.
std::optional<long long> takePictureNumber(const std::string& base);

}  // namespace tv
