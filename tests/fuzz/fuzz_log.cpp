// The fuzz target links only the file and text helpers; log lines go nowhere.
#include "platform/log.hpp"

namespace tv {

void logLine(std::string_view) {}

}  // namespace tv
