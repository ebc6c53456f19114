// Runs the program headlessly on a script and reads back its dumps and shots.
#pragma once

#include <gtest/gtest.h>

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

// A file written into the working folder before the program starts.
struct RunFile {
  std::string name;
  std::string contents;
};

// Runs the program with --headless --workdir (a fresh folder holding `files`)
// and the given script lines and extra options. The program starts on its
// start-up screen unless the options hold `--screen main`.
HeadlessRun runHeadless(const std::vector<std::string>& script,
                        const std::vector<std::string>& options,
                        const std::vector<RunFile>& files = {});

// The first object of `kind` in a dump, or null.
const nlohmann::json* findObject(const nlohmann::json& dump, std::string_view kind);
// The nth object of `kind` in a dump; throws (failing the test) when there is none.
const nlohmann::json& objectIn(const nlohmann::json& dump, std::string_view kind, int nth = 0);
int countObjects(const nlohmann::json& dump, std::string_view kind);

// A fixture of one run at a time: files for its working folder, the run, and
// what it printed and left behind.
class ProgramRunTest : public ::testing::Test {
 protected:
  // Writes a file into the working folder of the next run.
  void write(const std::string& name, const std::string& contents);
  // Runs `script` (whole lines) on the main screen for `frames` frames from the
  // first pair `pair` ("L:R") with `seed`; the program's exit status.
  int start(const std::string& script, int frames, const std::string& pair, int seed);
  std::string output() const;
  // A file of the last run's working folder ("" when missing).
  std::string read(const std::string& name) const;
  // A dump of the last run; throws (failing the test) when it is missing.
  nlohmann::json dump(const std::string& name) const;
  std::filesystem::path dir() const;

 private:
  std::vector<RunFile> files_;
  std::optional<HeadlessRun> last_;
};

}  // namespace tv::testing
