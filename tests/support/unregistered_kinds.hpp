// Creating an unregistered kind fails the running test (the test main sets the
// hook); a test that means to do it records the kinds instead while a
// RecordUnregisteredKinds lives. Headless runs fail on the runtime's line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.hpp"

namespace tv::testing {

// The runtime's diagnostic line for an unregistered kind.
inline constexpr std::string_view kUnregisteredKindLine = "is not registered; nothing created";

class RecordUnregisteredKinds {
 public:
  RecordUnregisteredKinds()
      : previous_(Runtime::setUnregisteredKindHook(
            [this](std::string_view kind) { kinds_.emplace_back(kind); })) {}
  ~RecordUnregisteredKinds() { Runtime::setUnregisteredKindHook(std::move(previous_)); }
  RecordUnregisteredKinds(const RecordUnregisteredKinds&) = delete;
  RecordUnregisteredKinds& operator=(const RecordUnregisteredKinds&) = delete;

  const std::vector<std::string>& kinds() const { return kinds_; }

 private:
  std::vector<std::string> kinds_;
  Runtime::UnregisteredKindHook previous_;
};

// Registers handler-less objects under those of `kinds` that are not
// registered yet (kinds of other folders, or built later), so a test can make
// and watch them; a registered kind keeps its own objects.
inline void registerPlainKinds(Runtime& runtime, std::initializer_list<std::string_view> kinds) {
  for (std::string_view kind : kinds) {
    if (!runtime.isRegistered(kind)) runtime.registerKind<Object>(kind);
  }
}

}  // namespace tv::testing
