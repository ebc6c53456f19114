// Replays the saved inputs of the INI fuzz target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/ini_fuzz_entry.hpp"

namespace tv {
namespace {

TEST(IniCorpus, EverySavedInputKeepsItsProperties) {
  const std::filesystem::path folder = std::filesystem::path(TV_TEST_DATA_DIR) / "ini_corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Subfolders are skipped, not searched.
    if (!entry.is_regular_file()) continue;
    // Binary mode hands line breaks and odd bytes to the target unaltered.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(fuzz::iniFuzzOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
              "")
        << entry.path().filename();
    ++files;
  }
  // A minimum count keeps an empty folder from passing as a successful replay.
  EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace tv
