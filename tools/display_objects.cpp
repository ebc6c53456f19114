/*
 * Provides the passive objects of the tool screens and the helpers that give them images.
 * registerDisplayKinds binds each kind name to a ToolDisplay with its first art and solidity,
 * which take effect in onCreate; later images come through showFrame. ShadeRunner's part here is
 * to reset its shades and write them to a dump.
 */
#include "tools/display_objects.hpp"

#include <string>

#include "platform/graphics.hpp"
#include "tools/kind_names.hpp"

namespace tv {

void ToolDisplay::onCreate() {
  solid = solid_;
  image_speed = 0;
  if (!artName_.empty()) sprite = toolArt(artName_);
}

// With `my` equal to the keys, each shade counts as missing until a capture replaces it.
void ShadeRunner::resetShades() {
  c = palette::keyColours();
  my = c;
}

void ShadeRunner::dumpFields(FieldWriter& w) const {
  const auto shades = palette::shadeTable();
  for (int i = 0; i < palette::kShadeCount; ++i) {
    w.field(std::string("my_") + shades[i].name, static_cast<double>(my[i]));
    w.field(std::string("c_") + shades[i].name, static_cast<double>(c[i]));
  }
  w.field("bellycheck", present[palette::kBelly]);
  w.field("shellcheck", present[palette::kShell]);
  w.field("colorcheck", present[palette::kColor]);
  w.field("xcolorcheck", present[palette::kXcolor]);
  w.field("vorn1", vorn1);
  w.field("vorn2", vorn2);
}

void showFrame(Object* o, const ImageRef& image, int frame) {
  if (o == nullptr) return;
  o->sprite = image;
  o->image_index = frame;
  o->image_speed = 0;
}

ImageRef toolArt(std::string_view name) {
  if (!Graphics::available()) return nullptr;
  return gfx().art(name);
}

void registerDisplayKinds(Runtime& runtime) {
  struct Row {
    std::string_view kind, art;
    bool solid;
  };
  // objVornelFaceCircle is the one solid row, since the size probes stop on contact with it.
  // ToolDisplay keeps only a view of the art name, so these names must be literals or live as
  // long.
  static constexpr Row kRows[] = {
      {kinds::objVornelBody, "", false},
      {kinds::objVornelHead, "", false},
      {kinds::objVornelFaceCircle, "sprGen1F", true},
      {kinds::objVornelOriginal, "", false},
      {kinds::objRedDotL, "sprRedDot", false},
      {kinds::objRedDotR, "sprRedDot", false},
      {kinds::objRedDotU, "sprRedDot", false},
      {kinds::object60, "sprMarker", false},
      {kinds::object61, "sprMarker", false},
      {kinds::objSurfaceTamsel, "", false},
      {kinds::EngineGlow, "", false},
  };
  for (const Row& r : kRows) {
    runtime.registerKind(std::string(r.kind),
                         [r] { return std::make_unique<ToolDisplay>(r.art, r.solid); });
  }
}

}  // namespace tv
