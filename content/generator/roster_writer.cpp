// Placeholder: empty roster tables until the character data exists.
#include "content/generator/roster_writer.hpp"

#include <fstream>

namespace tv::artgen {

bool writeRosterData(const std::filesystem::path& file) {
  std::ofstream f(file);
  f << "#include \"content/roster_data.hpp\"\nnamespace tv::content {\n"
       "const CharacterData kCharacters[kRosterRows + 1] = {};\n"
       "const TitleWords kRightTitleWords[kRosterRows + 1] = {};\n"
       "const TitleWords kLeftTitleWords[kRosterRows + 1] = {};\n"
       "const int kRowNumbers[kRosterRows + 1] = {};\n"
       "const char* const kNumberedNameWord = \"\";\n"
       "const char* const kDisplayNamesNew[kRosterRows + 1] = {};\n"
       "const char* const kHalvesNew[kRosterRows + 1][2] = {};\n"
       "const OriginSize kOriginXSize[kRosterRows + 2] = {};\n"
       "const OriginSize kOriginXSizeFixed[kRosterRows + 2] = {};\n"
       "}\n";
  return static_cast<bool>(f);
}

}  // namespace tv::artgen
