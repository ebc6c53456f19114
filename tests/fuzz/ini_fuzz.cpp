// libFuzzer target for the INI reader and writer.
#include <cstdlib>

#include "fuzz/ini_fuzz_entry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!tv::fuzz::iniFuzzOne(data, size).empty()) std::abort();
  return 0;
}
