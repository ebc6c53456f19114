// The state dump of a headless run: frame, screen, globals, objects, events.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tv {

class Runtime;
class Object;

// The state after frame `frame` as one JSON object.
nlohmann::ordered_json stateDump(const Runtime& runtime, long frame);
// One object's entry of the dump.
nlohmann::ordered_json objectDump(const Object& o);
// Writes the dump to `path` (atomically); false on failure.
bool writeStateDump(const Runtime& runtime, long frame, const std::string& path);

}  // namespace tv
