// Writes the roster data source from the character table and its geometry.
#include "content/generator/roster_writer.hpp"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "content/generator/characters.hpp"

namespace tv::artgen {

namespace {

struct Words {
  int row;
  const char* outerPrefix;
  const char* prefix;
  const char* suffix;
  const char* outerSuffix;
};

// Title words; the right and the left table agree except where kLeftOnly says.
constexpr Words kWords[] = {
    {4, "", "Sweet", "", ""},        {5, "", "", "", "the Sly"},
    {6, "", "Wild", "", ""},         {10, "", "", "", "the Stout"},
    {11, "", "", "Junior", ""},      {12, "", "", "", "the Loud"},
    {15, "Sir", "", "", ""},         {18, "", "Brave", "", ""},
    {20, "", "Tiny", "", ""},        {22, "", "Noble", "", ""},
    {23, "", "", "", "the Fair"},    {24, "", "", "", "the Bold"},
    {26, "", "", "Minor", ""},       {27, "Old", "", "Major", ""},
    {28, "Lady", "", "", ""},        {29, "", "", "", "the Dreamer"},
    {30, "", "Lucky", "", ""},       {32, "", "Swift", "", ""},
    {33, "", "Mystic", "", ""},      {34, "", "", "", "the Sage"},
    {37, "", "Gentle", "", ""},      {38, "", "Savage", "", ""},
    {40, "", "", "Senior", ""},      {42, "", "Dread", "", ""},
    {43, "", "Bright", "", ""},      {49, "Count", "", "", ""},
    {51, "", "Cool", "", ""},        {52, "", "Grand", "", "the Great"},
    {54, "", "", "", "of the Brew"}, {55, "", "Starry", "", ""},
    {56, "", "Tidal", "", ""},       {57, "", "Wise", "", ""},
    {59, "", "Shaggy", "", ""},      {60, "", "Iron", "", ""},
    {62, "", "Stern", "", ""},       {66, "", "Breezy", "", ""},
    {68, "", "Dapper", "", ""},      {69, "", "Masked", "", ""},
    {71, "Countess", "", "", ""},    {72, "Captain", "", "", ""},
    {74, "Queen", "", "", ""},       {77, "Agent", "", "", ""},
    {80, "Lord", "", "", ""},        {84, "", "Hearty", "", ""},
    {86, "", "Shady", "", ""},       {87, "Baron", "", "", ""},
    {95, "", "", "", "of the Tide"}, {96, "Dame", "", "", ""},
    {97, "", "", "", "the Lucky"},   {98, "", "", "", "the Blazing"},
    {102, "", "", "", "the Merry"},  {104, "", "Mighty", "", ""},
    {105, "Little", "", "", ""},     {106, "", "", "", "of the Glade"},
    {107, "Dame", "", "", ""},       {108, "", "Sunny", "", ""},
    {114, "", "", "", "in Bloom"},   {115, "", "", "", "in Full Bloom"},
    {117, "Chief", "", "", ""},
};

// Left outer suffixes that differ from the right table's.
constexpr std::pair<int, const char*> kLeftOuterSuffix[] = {
    {34, "the Sage of Ages"},
    {48, "Overcharged"},
    {95, "of the Rising Tide"},
    {98, "the Blazing Star"},
};

constexpr std::pair<int, int> kNumbers[] = {{39, 3},  {45, 5},  {46, 8},
                                            {47, 12}, {48, 20}, {99, 40}};
constexpr const char* kNumberWord = "Unit";

// Differently worded display names and spelled halves kept beside the live ones.
constexpr std::pair<int, const char*> kNamesNew[] = {
    {2, "Brixx"},       {14, "Sabina"},     {29, "Marlow"},  {44, "Brisa Bay"},
    {55, "Mirabelle"},  {68, "Bellamie"},   {75, "Kirri"},   {91, "Zinnea"},
    {94, "Cosimo Vel"}, {102, "Jessamine"}, {121, "Cassio"},
};
struct HalvesNew {
  int row;
  const char* half1;
  const char* half2;
};
constexpr HalvesNew kHalvesNewTable[] = {
    {2, "Brx", "ixx"},   {5, "Fenn", "wick"}, {8, "Kest", "ra"},    {14, "Sab", "ina"},
    {18, "Wre", "nna"},  {29, "Marl", "ow"},  {31, "Or", "rin"},    {44, "Bris", "a"},
    {55, "Mir", "elle"}, {61, "Tar", "o"},    {68, "Bel", "lamie"}, {75, "Kir", "ri"},
    {88, "Yarr", "ow"},  {91, "Zinn", "ea"},  {102, "Jes", "mine"}, {121, "Cas", "sio"},
};

std::string quoted(const char* s) {
  if (!s) return "nullptr";
  std::string out = "\"";
  for (const char* p = s; *p; ++p) {
    if (*p == '"' || *p == '\\') out += '\\';
    out += *p;
  }
  return out + "\"";
}

const Words* wordsOf(int row) {
  for (const Words& w : kWords)
    if (w.row == row) return &w;
  return nullptr;
}

void writeWords(std::ostream& o, const char* table, bool left) {
  o << "const TitleWords " << table << "[kRosterRows + 1] = {\n";
  for (int row = 0; row <= kRows; ++row) {
    const Words* w = wordsOf(row);
    const char* outerSuffix = w ? w->outerSuffix : "";
    if (left) {
      for (const auto& [r, s] : kLeftOuterSuffix)
        if (r == row) outerSuffix = s;
    }
    o << "    {" << quoted(w ? w->outerPrefix : "") << ", " << quoted(w ? w->prefix : "") << ", "
      << quoted(w ? w->suffix : "") << ", " << quoted(outerSuffix) << "},  // " << row << "\n";
  }
  o << "};\n";
}

struct OriginRow {
  bool present;
  int size, x, y;
};

// The older head-origin table: size, left x and top y of the head area.
std::array<OriginRow, kRows + 2> originTable() {
  std::array<OriginRow, kRows + 2> t{};
  for (int row = 1; row <= kRows; ++row) {
    if (row == 129) continue;
    if (row == 37) {
      t[37] = {true, 1000, 501, 763};
      continue;
    }
    const int source = isDrawable(row) ? row : 1;
    const Box b = hairBox(figureFor(source));
    t[static_cast<std::size_t>(row)] = {true, b.w, b.x, b.y};
  }
  t[135] = t[114];
  t[136] = t[103];
  return t;
}

}  // namespace

bool writeRosterData(const std::filesystem::path& file) {
  std::ostringstream o;
  o << "// Generated by tv_artgen from the character table; do not edit.\n"
       "#include \"content/roster_data.hpp\"\n\nnamespace tv::content {\n\n";

  o << "const CharacterData kCharacters[kRosterRows + 1] = {\n";
  for (int row = 0; row <= kRows; ++row) {
    const Traits& t = traits(row == 0 ? 1 : row);
    const bool named = row != 0 && t.name;
    const bool halves = row != 0 && row <= 122 && t.half1;
    const bool boxes = row != 0 && isDrawable(row);
    o << "    {" << quoted(named ? t.name : nullptr) << ", " << quoted(halves ? t.half1 : nullptr)
      << ", " << quoted(halves ? t.half2 : nullptr) << ", " << (boxes ? "true" : "false");
    Box hair{}, head{}, tail{}, wing{}, cape{};
    Point facial{};
    if (boxes) {
      const Figure f = figureFor(row);
      hair = hairBox(f);
      head = headBox(f);
      tail = tailBox(f);
      wing = wingBox(f);
      cape = capeBox(f);
      facial = facialOrigin(f);
    }
    o << ", {" << hair.w << ", " << hair.x << ", " << hair.y << ", " << hair.h << "}";
    o << ", {" << head.w << ", " << head.x << ", " << head.y << ", " << head.h << "}";
    o << ", {" << tail.w << ", " << tail.x << ", " << tail.y << "}";
    o << ", {" << wing.w << ", " << wing.x << ", " << wing.y << "}";
    o << ", {" << static_cast<int>(facial.x) << ", " << static_cast<int>(facial.y) << "}";
    o << ", {" << cape.w << ", " << cape.x << ", " << cape.y << ", " << cape.h << "}";
    if (row != 0 && isDrawable(row)) {
      char palette[160];
      paletteText(row, palette, sizeof palette);
      o << ", " << quoted(palette);
    } else {
      o << ", nullptr";
    }
    // Body boxes: every drawable row; row 0 copies row 1; the copies kept for
    // rows 23, 123, 135 and 136; rows 125 to 134 are left out.
    bool hasBody = false;
    Box body{};
    int bodyRow = row;
    if (row == 0) bodyRow = 1;
    if (row == 96) bodyRow = 107;
    if (row == 123) bodyRow = 120;
    if (row == 135) bodyRow = 114;
    if (row == 136) bodyRow = 103;
    if (row == 23) {
      hasBody = true;
      body = {-1000, 501, 755, -1000};
    } else if (isDrawable(bodyRow) && !(row >= 125 && row <= 134)) {
      hasBody = true;
      body = bodyBox(figureFor(bodyRow));
    }
    o << ", " << (hasBody ? "true" : "false") << ", {" << body.w << ", " << body.x << ", " << body.y
      << ", " << body.h << "}},  // " << row << "\n";
  }
  o << "};\n\n";

  writeWords(o, "kRightTitleWords", false);
  writeWords(o, "kLeftTitleWords", true);

  o << "\nconst int kRowNumbers[kRosterRows + 1] = {";
  for (int row = 0; row <= kRows; ++row) {
    int n = 0;
    for (const auto& [r, v] : kNumbers)
      if (r == row) n = v;
    o << (row ? ", " : "") << n;
  }
  o << "};\n";
  o << "const char* const kNumberedNameWord = " << quoted(kNumberWord) << ";\n\n";

  o << "const char* const kDisplayNamesNew[kRosterRows + 1] = {\n";
  for (int row = 0; row <= kRows; ++row) {
    const char* name = nullptr;
    if (row >= 1 && row <= 135 && row != 89) {
      name = traits(row).name;
      for (const auto& [r, s] : kNamesNew)
        if (r == row) name = s;
    }
    o << "    " << quoted(name) << ",\n";
  }
  o << "};\n";
  o << "const char* const kHalvesNew[kRosterRows + 1][2] = {\n";
  for (int row = 0; row <= kRows; ++row) {
    const Traits& t = traits(row == 0 ? 1 : row);
    const char* h1 = nullptr;
    const char* h2 = nullptr;
    if (row >= 1 && row <= 122 && t.half1) {
      h1 = t.half1;
      h2 = t.half2;
      for (const HalvesNew& h : kHalvesNewTable) {
        if (h.row == row) {
          h1 = h.half1;
          h2 = h.half2;
        }
      }
    }
    o << "    {" << quoted(h1) << ", " << quoted(h2) << "},\n";
  }
  o << "};\n";

  const auto origin = originTable();
  o << "const OriginSize kOriginXSize[kRosterRows + 2] = {\n";
  for (const OriginRow& r : origin)
    o << "    {" << (r.present ? "true" : "false") << ", " << r.size << ", " << r.x << ", " << r.y
      << "},\n";
  o << "};\n";
  // The corrected table: from row 37 on the values move up one row past the
  // marker; rows 136 and 137 repeat rows 115 and 104.
  o << "const OriginSize kOriginXSizeFixed[kRosterRows + 2] = {\n";
  for (int row = 0; row <= kRows + 1; ++row) {
    OriginRow r = origin[static_cast<std::size_t>(row)];
    if (row >= 37 && row <= 135) r = origin[static_cast<std::size_t>(row + 1)];
    if (row == 128) r = origin[130];  // 129 holds no value
    if (row == 136) r = origin[115];
    if (row == 137) r = origin[104];
    if (row >= 1 && !r.present) r = origin[1];
    o << "    {" << (r.present ? "true" : "false") << ", " << r.size << ", " << r.x << ", " << r.y
      << "},\n";
  }
  o << "};\n\n}  // namespace tv::content\n";

  std::ofstream f(file, std::ios::binary);
  f << o.str();
  return static_cast<bool>(f);
}

}  // namespace tv::artgen
