// Fonts and text: lines rendered once and kept as white textures.
#include <algorithm>
#include <cmath>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"

namespace tv::sdl {
namespace {

// Rendered text lines kept; a pair change adds about three (names are large).
constexpr std::size_t kTextCacheLines = 256;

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

void SdlGraphics::drawTextScaled(std::string_view font, double x, double y, std::string_view text,
                                 double scale, Colour colour, double alpha, HAlign align) {
  TTF_Font* f = fontOf(font);
  if (f == nullptr || scale <= 0) return;
  const double skip = TTF_FontLineSkip(f) * scale;
  double lineY = y;
  for (const std::string& line : splitLines(text)) {
    const TextLine& tl = textLine(font, f, line);
    if (tl.texture != nullptr) {
      const double w = tl.width * scale;
      double lx = x;
      if (align == HAlign::Centre) lx = x - std::floor(w / 2.0);
      if (align == HAlign::Right) lx = x - w;
      const SDL_Rect src{0, 0, tl.width, tl.height};
      copy(tl.texture, src, 0, 0, tl.width, tl.height, lx, lineY, scale, scale, 0, colour, alpha);
    }
    lineY += skip;
  }
}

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
  fonts_.emplace(key, font);
  return font;
}

const TextLine& SdlGraphics::textLine(std::string_view fontName, TTF_Font* font,
                                      const std::string& line) {
  std::string key(fontName);
  key += '\n';
  key += line;
  if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
  if (textCache_.size() >= kTextCacheLines) clearTextCache();
  TextLine tl;
  tl.height = TTF_FontHeight(font);
  if (!line.empty()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (s != nullptr) {
      tl.width = s->w, tl.height = s->h;
      tl.texture = SDL_CreateTextureFromSurface(backend_->renderer, s);
      SDL_FreeSurface(s);
    }
  }
  return textCache_.emplace(std::move(key), tl).first->second;
}

void SdlGraphics::clearTextCache() {
  if (backend_->renderer != nullptr) {
    for (auto& [key, tl] : textCache_) {
      if (tl.texture != nullptr) SDL_DestroyTexture(tl.texture);
    }
  }
  textCache_.clear();
}

}  // namespace tv::sdl
