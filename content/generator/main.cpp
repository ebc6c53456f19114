// Placeholder generator: writes empty roster tables until the art exists.
#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tv_artgen OUTPUT_DIR\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "art");
  std::ofstream f(out / "roster_data.cpp");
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
  return f ? 0 : 1;
}
