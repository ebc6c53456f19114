// Fonts and text: lines rendered once and kept as white textures.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"

namespace tv::sdl {
namespace {

// Rendered text lines kept, at most so many and so many bytes of texture: a
// pair change adds about three lines of large names (100-200 KiB each).
constexpr std::size_t kTextCacheLines = 256;
// 4 MiB in all. With names of about 200 KiB each this limit is reached after some 20 lines, long
// before the 256 of kTextCacheLines.
constexpr std::size_t kTextCacheBytes = 4u << 20;
// Outlined texts kept: the names on show and a few before them.
constexpr std::size_t kOutlinedTexts = 16;

struct FontSpec {
  const char* name;
  const char* file;
  int size;
};

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr FontSpec kFonts[] = {
    {"font0", "DejaVuSans-Bold.ttf", 30},    {"fontBigName", "DejaVuSans-Bold.ttf", 54},
    {"fontLRName", "DejaVuSans.ttf", 34},    {"font2", "DejaVuSans-Bold.ttf", 26},
    {"fontBottomTXT", "DejaVuSans.ttf", 24},
};

// Four bytes per pixel: a line of 200 by 40 counts 32000. makeLine() adds and later subtracts this
// figure, so it must not change while an entry is stored.
std::size_t textLineBytes(const TextLine& tl) {
  return tl.texture != nullptr ? static_cast<std::size_t>(tl.width) * tl.height * 4 : 0;
}

// '#' breaks the line. The list starts with one empty string, so it is never empty: "" gives one
// empty line, "a##b" gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '#') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

void SdlGraphics::drawText(std::string_view font, double x, double y, std::string_view text,
                           Colour colour, double alpha, HAlign align) {
  drawTextScaled(font, x, y, text, 1, colour, alpha, align);
}

// Each line is aligned on x by its own width. Cached line pictures are unscaled and white; scale
// and colour are applied when copying, so one picture serves different sizes and colours.
void SdlGraphics::drawTextScaled(std::string_view font, double x, double y, std::string_view text,
                                 double scale, Colour colour, double alpha, HAlign align) {
  TTF_Font* f = fontOf(font);
  if (f == nullptr || scale <= 0 || drawsNothing(alpha)) return;
  const double skip = TTF_FontLineSkip(f) * scale;
  auto leftOf = [&](double width) {
    if (align == HAlign::Centre) return x - std::floor(width / 2.0);
    if (align == HAlign::Right) return x - width;
    return x;
  };
  double lineY = y;
  for (const std::string& line : splitLines(text)) {
    std::string key = lineKey(font, line);
    const TextLine* tl = cachedLine(key);
    // A line not rendered yet is measured first (the size its picture will
    // have): one that would land outside the target is not rendered for it.
    int w = 0, h = 0;
    if (tl == nullptr && !line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 &&
        !reachesTarget(placed(0, 0, w, h, leftOf(w * scale), lineY, scale, scale, 0))) {
      // The skipped line keeps its row, or the lines below would move up.
      lineY += skip;
      continue;
    }
    // The entry is used only within this turn of the loop: makeLine() for a later line may evict
    // it.
    if (tl == nullptr) tl = &makeLine(std::move(key), f, line);
    if (tl->texture != nullptr) {
      const SDL_Rect src{0, 0, tl->width, tl->height};
      copy(tl->texture, src, 0, 0, tl->width, tl->height, leftOf(tl->width * scale), lineY, scale,
           scale, 0, colour, alpha);
    }
    lineY += skip;
  }
}

void SdlGraphics::drawTextOutlined(std::string_view font, double x, double y, std::string_view text,
                                   double scale, std::span<const TextOffset> offsets,
                                   Colour outlineColour, Colour colour, HAlign align) {
  // The picture holds what the passes draw over a transparent surface; drawn
  // premultiplied it gives what the passes give drawn one by one, up to the
  // rounding of its colour to whole levels. Other blend modes take the passes.
  // Scaled with nearest sampling, the passes' texels would be picked anew on
  // the picture's grid: they are drawn as they are.
  if (!outlinedFromPicture(scale)) {
    drawTextPasses(font, x, y, text, scale, offsets, outlineColour, colour, align);
    return;
  }
  const OutlinedText* t =
      outlinedText(font, x, y, text, scale, offsets, outlineColour, colour, align);
  if (t == nullptr) return;
  static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The picture's colours already carry their alpha, so the source factor is one; multiplying by
  // alpha a second time would darken soft edges. The former mode is put back after the copy.
  const SDL_BlendMode blend = backend_->blend;
  backend_->blend = premultiplied;
  const SDL_Rect src{0, 0, t->width, t->height};
  // left and top count from the whole pixel: at x 10.25 with left -2 the picture goes to 8, and
  // the text inside it, drawn at 2.25, lands on 10.25 again.
  copy(t->texture, src, 0, 0, t->width, t->height, std::floor(x) + t->left, std::floor(y) + t->top,
       1, 1, 0, kWhite, 1);
  backend_->blend = blend;
}

void SdlGraphics::prepareTextOutlined(std::string_view font, double x, double y,
                                      std::string_view text, double scale,
                                      std::span<const TextOffset> offsets, Colour outlineColour,
                                      Colour colour, HAlign align) {
  // The same test as in drawTextOutlined(), so no picture is made that a draw in this state would
  // not use. The result is dropped, as the call only fills the cache.
  if (outlinedFromPicture(scale)) {
    outlinedText(font, x, y, text, scale, offsets, outlineColour, colour, align);
  }
}

bool SdlGraphics::outlinedFromPicture(double scale) const {
  return mode_ == BlendMode::Normal && writeColour_ && writeAlpha_ &&
         (scale == 1 || backend_->linear);
}

void SdlGraphics::drawTextPasses(std::string_view font, double x, double y, std::string_view text,
                                 double scale, std::span<const TextOffset> offsets,
                                 Colour outlineColour, Colour colour, HAlign align) {
  // Outline copies go first, so that the text itself ends on top. Offsets are in target pixels and
  // are not multiplied by scale.
  for (const TextOffset& o : offsets) {
    drawTextScaled(font, x + o.dx, y + o.dy, text, scale, outlineColour, 1, align);
  }
  drawTextScaled(font, x, y, text, scale, colour, 1, align);
}

// Finds or makes the picture of a text with its outline. The pointer belongs to the cache: a later
// call may evict the entry, and clearOutlinedTexts() drops it.
const OutlinedText* SdlGraphics::outlinedText(std::string_view font, double x, double y,
                                              std::string_view text, double scale,
                                              std::span<const TextOffset> offsets,
                                              Colour outlineColour, Colour colour, HAlign align) {
  TTF_Font* f = fontOf(font);
  if (f == nullptr || scale <= 0 || backend_->renderer == nullptr) return nullptr;
  // The picture depends on the position only through its fraction of a pixel.
  const double fx = x - std::floor(x), fy = y - std::floor(y);
  char numbers[128];
  // 17 significant digits tell any two doubles apart, so slightly different fractions do not share
  // a picture. The sampling mode is in the key because it changes scaled texels.
  std::snprintf(numbers, sizeof numbers, "%.17g %.17g %.17g %u %u %d %d", fx, fy, scale,
                static_cast<unsigned>(outlineColour), static_cast<unsigned>(colour),
                static_cast<int>(align), backend_->linear ? 1 : 0);
  std::string key = std::string(font) + '\n' + std::string(text) + '\n' + numbers;
  for (const TextOffset& o : offsets)
    key += ' ' + std::to_string(o.dx) + ',' + std::to_string(o.dy);
  if (auto it = outlinedCache_.find(key); it != outlinedCache_.end()) {
    it->second.used = ++textUses_;
    return &it->second;
  }
  if (outlinedCache_.size() >= kOutlinedTexts) {
    // The oldest goes: the names just made for the coming frame stay.
    auto oldest = std::min_element(outlinedCache_.begin(), outlinedCache_.end(),
                                   [](auto& a, auto& b) { return a.second.used < b.second.used; });
    if (oldest->second.texture != nullptr) backend_->destroyTexture(oldest->second.texture);
    outlinedCache_.erase(oldest);
  }

  // The box of every pass, from the whole pixel at the position.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  const double skip = TTF_FontLineSkip(f) * scale;
  // Grows the box by one pass at offset dx, dy. The layout repeats that of drawTextScaled() and
  // must change with it, or the picture would cut off text.
  auto reach = [&](int dx, int dy) {
    double lineY = fy + dy;
    for (const std::string& line : splitLines(text)) {
      const TextLine& tl = textLine(font, f, line);
      if (tl.texture != nullptr) {
        const double w = tl.width * scale;
        double lx = fx + dx;
        if (align == HAlign::Centre) lx -= std::floor(w / 2.0);
        if (align == HAlign::Right) lx -= w;
        const double r = lx + w, b = lineY + tl.height * scale;
        // The first line sets the box instead of widening it, since the initial zeros are no real
        // corner.
        minX = any ? std::min(minX, lx) : lx, minY = any ? std::min(minY, lineY) : lineY;
        maxX = any ? std::max(maxX, r) : r, maxY = any ? std::max(maxY, b) : b;
        any = true;
      }
      lineY += skip;
    }
  };
  reach(0, 0);
  for (const TextOffset& o : offsets) reach(o.dx, o.dy);
  OutlinedText t;
  t.used = ++textUses_;
  if (any) {
    // Rounded outwards to whole pixels so that partly covered edges fit: from -1.75 to 20.3 gives
    // left -2 and width 23.
    t.left = static_cast<int>(std::floor(minX)), t.top = static_cast<int>(std::floor(minY));
    t.width = static_cast<int>(std::ceil(maxX)) - t.left;
    t.height = static_cast<int>(std::ceil(maxY)) - t.top;
  }
  if (t.width > 0 && t.height > 0) {
    SDL_Renderer* r = backend_->renderer;
    t.texture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
    if (t.texture == nullptr) {
      logLine("graphics: cannot make outlined text: " + sdlError());
      // Nothing is stored on failure, so the next call tries again.
      return nullptr;
    }
    backend_->setTarget(t.texture);
    // A new target texture has undefined content; the passes need transparent black under them to
    // give a premultiplied picture.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    composing_ = true;
    // Subtracting left and top moves the box's corner to the picture's origin. bindTarget() has to
    // follow, or later draws would still go into the picture.
    drawTextPasses(font, fx - t.left, fy - t.top, text, scale, offsets, outlineColour, colour,
                   align);
    composing_ = false;
    bindTarget();
    admitToAtlas(t.texture);
  }
  return &outlinedCache_.emplace(std::move(key), t).first->second;
}

void SdlGraphics::clearOutlinedTexts() {
  if (backend_->renderer != nullptr) {
    for (auto& [key, t] : outlinedCache_) {
      if (t.texture != nullptr) backend_->destroyTexture(t.texture);
    }
  }
  outlinedCache_.clear();
}

// Width of the widest line in unscaled pixels. Measuring renders and caches the lines, so a draw
// soon after can reuse them.
int SdlGraphics::textWidth(std::string_view font, std::string_view text) {
  TTF_Font* f = fontOf(font);
  if (f == nullptr) return 0;
  int widest = 0;
  for (const std::string& line : splitLines(text)) {
    widest = std::max(widest, textLine(font, f, line).width);
  }
  return widest;
}

int SdlGraphics::textHeight(std::string_view font, std::string_view text) {
  TTF_Font* f = fontOf(font);
  if (f == nullptr) return 0;
  // Empty lines count too: "a#" is two lines high, and empty text one. Nothing is rendered for
  // this.
  return TTF_FontLineSkip(f) * static_cast<int>(splitLines(text).size());
}

TTF_Font* SdlGraphics::fontOf(std::string_view name) {
  const std::string key(name);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  for (const FontSpec& spec : kFonts) {
    if (name == spec.name) {
      const std::string path = std::string(kFontDir) + spec.file;
      font = TTF_OpenFont(path.c_str(), spec.size);
      if (font == nullptr) logLine("graphics: cannot open " + path + ": " + TTF_GetError());
    }
  }
  if (font == nullptr) logLine("graphics: no font " + key);
  // A null is stored as well, so an unknown or unreadable font is tried and logged once, not at
  // each draw.
  fonts_.emplace(key, font);
  return font;
}

std::string SdlGraphics::lineKey(std::string_view fontName, std::string_view line) {
  std::string key(fontName);
  key += '\n';
  key += line;
  return key;
}

const TextLine* SdlGraphics::cachedLine(const std::string& key) {
  const auto it = textCache_.find(key);
  if (it == textCache_.end()) return nullptr;
  // Looking a line up counts as using it. The counter grows with each use, so the smallest value
  // marks the entry left unused longest.
  it->second.used = ++textUses_;
  return &it->second;
}

const TextLine& SdlGraphics::textLine(std::string_view fontName, TTF_Font* font,
                                      const std::string& line) {
  std::string key = lineKey(fontName, line);
  if (const TextLine* tl = cachedLine(key)) return *tl;
  return makeLine(std::move(key), font, line);
}

// The key must come from lineKey() and not be in the cache yet: emplace() would keep the old entry
// after the new texture was made and its bytes counted. An empty line is stored without a texture.
const TextLine& SdlGraphics::makeLine(std::string key, TTF_Font* font, const std::string& line) {
  TextLine tl;
  tl.height = TTF_FontHeight(font);
  tl.used = ++textUses_;
  if (!line.empty()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (s != nullptr) {
      tl.width = s->w, tl.height = s->h;
      tl.texture = SDL_CreateTextureFromSurface(backend_->renderer, s);
      SDL_FreeSurface(s);
    }
  }
  const std::size_t bytes = textLineBytes(tl);
  // Room is made before the insertion, so the new line cannot be the one evicted. A line larger
  // than the whole byte limit empties the cache and is stored all the same.
  while (!textCache_.empty() &&
         (textCache_.size() >= kTextCacheLines || textCacheBytes_ + bytes > kTextCacheBytes)) {
    auto oldest = std::min_element(textCache_.begin(), textCache_.end(),
                                   [](auto& a, auto& b) { return a.second.used < b.second.used; });
    textCacheBytes_ -= textLineBytes(oldest->second);
    if (oldest->second.texture != nullptr && backend_->renderer != nullptr) {
      backend_->destroyTexture(oldest->second.texture);
    }
    textCache_.erase(oldest);
  }
  textCacheBytes_ += bytes;
  return textCache_.emplace(std::move(key), tl).first->second;
}

void SdlGraphics::clearTextCache() {
  if (backend_->renderer != nullptr) {
    for (auto& [key, tl] : textCache_) {
      if (tl.texture != nullptr) backend_->destroyTexture(tl.texture);
    }
  }
  textCache_.clear();
  // Has to be reset with the entries, or makeLine() would evict for bytes no longer held.
  textCacheBytes_ = 0;
}

}  // namespace tv::sdl
