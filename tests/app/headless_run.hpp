// Runs the program headlessly on a script and reads back its dumps and shots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tv::testing {

struct HeadlessRun {
  HeadlessRun() = default;
  HeadlessRun(HeadlessRun&& other) noexcept;
  HeadlessRun& operator=(HeadlessRun&&) = delete;
  // Removes the working folder (kept when TV_KEEP_TEST_RUNS is set).
  ~HeadlessRun();

  int status = -1;                // exit status of the program
  std::filesystem::path workdir;  // the run's working folder
  std::string output;             // what the program printed

  // The dump written to `name` in the working folder, if any.
  std::optional<nlohmann::json> dump(const std::string& name) const;
};

// A shot read back: RGBA pixels, row by row.
struct Shot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from (r, g, b) by more than 8 in
  // some channel.
  int countDiffering(int x0, int y0, int x1, int y1, int r, int g, int b) const;
};
std::optional<Shot> readShot(const std::filesystem::path& png);

// Runs the program with --headless --workdir (a fresh folder) and the given
// script lines and extra options.
HeadlessRun runHeadless(const std::vector<std::string>& script,
                        const std::vector<std::string>& options);

// The first object of `kind` in a dump, or null.
const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& kind);
int countObjects(const nlohmann::json& dump, const std::string& kind);

}  // namespace tv::testing
