/*
 * Works out, from the last draw back to the first, how much of each draw's reach survives the
 * covers of the draws after it. A reach starts as one rectangle and is split around each cover
 * that meets it. The outcome is then weighed by piece count and cost against drawing the reach
 * whole. The search for the largest opaque rectangle of a picture stands apart from this and
 * shares no state with it.
 */
#include "platform/occlusion.hpp"

#include <algorithm>

namespace tv {

namespace {

// Adds what `p` holds outside `c` (the two meet) to `out`: the rows above
// and below `c` whole, the rows beside it left and right of it.
void subtract(const PixelArea& p, const PixelArea& c, std::vector<PixelArea>& out) {
  // The strips never overlap, so their areas can be added up. With p = (0,0)-(10,10) and c =
  // (4,4)-(6,6) they are (0,0)-(10,4), (0,6)-(10,10), (0,4)-(4,6) and (6,4)-(10,6).
  if (p.y0 < c.y0) out.push_back({p.x0, p.y0, p.x1, c.y0});
  if (c.y1 < p.y1) out.push_back({p.x0, c.y1, p.x1, p.y1});
  const int top = std::max(p.y0, c.y0), bottom = std::min(p.y1, c.y1);
  if (p.x0 < c.x0) out.push_back({p.x0, top, c.x0, bottom});
  if (c.x1 < p.x1) out.push_back({c.x1, top, p.x1, bottom});
}

long long area(const PixelArea& r) {
  return r.empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
}

bool cheaperInPieces(const OccludingDraw& d, const std::vector<PixelArea>& pieces) {
  if (pieces.empty()) return true;
  // For a reach of 100 pixels, two pieces of 30 with a pieceCost of 25 come to 50 + 60 = 110, so
  // the draw stays whole. A tie stays whole too.
  double cost = d.pieceCost * static_cast<double>(pieces.size());
  for (const PixelArea& p : pieces) cost += static_cast<double>(area(p));
  return cost < static_cast<double>(area(d.reach));
}

}  // namespace

// Areas that do not meet give a result with x1 <= x0 or y1 <= y0, so test it with empty() before
// using its edges.
PixelArea intersect(const PixelArea& a, const PixelArea& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::vector<VisiblePart> visibleParts(std::span<const OccludingDraw> draws) {
  std::vector<VisiblePart> parts(draws.size());
  std::vector<PixelArea> covers;  // of the draws after the one looked at
  std::vector<PixelArea> pieces, next;
  for (std::size_t i = draws.size(); i-- > 0;) {
    const OccludingDraw& d = draws[i];
    VisiblePart& part = parts[i];
    if (d.reach.empty()) {
      part.kind = VisiblePart::Kind::Hidden;
    } else {
      pieces.assign(1, d.reach);
      bool cut = false;
      for (const PixelArea& c : covers) {
        if (intersect(c, d.reach).empty()) continue;
        next.clear();
        for (const PixelArea& p : pieces) {
          if (intersect(p, c).empty()) {
            next.push_back(p);
          } else {
            cut = true;
            subtract(p, c, next);
          }
        }
        pieces.swap(next);
        // Past maxPieces the draw goes whole even if a later cover would have removed some pieces
        // again.
        if (pieces.empty() || pieces.size() > d.maxPieces) break;
      }
      // An empty list counts as cheaper, which lets a fully covered draw get past this test to
      // Hidden.
      if (!cut || pieces.size() > d.maxPieces || !cheaperInPieces(d, pieces)) {
        part.kind = VisiblePart::Kind::Whole;
      } else if (pieces.empty()) {
        part.kind = VisiblePart::Kind::Hidden;
      } else {
        part.kind = VisiblePart::Kind::Pieces;
        part.pieces = pieces;
      }
    }
    // Added only after the draw itself is judged, so that a draw never hides itself.
    if (!d.cover.empty()) covers.push_back(d.cover);
  }
  return parts;
}

PixelArea largestOpaqueRect(const std::uint8_t* opacity, int width, int height, int step) {
  // Row by row, the run of opaque pixels ending in each column, and the
  // largest rectangle under that outline (a stack of rising runs).
  PixelArea best;
  long long bestArea = 0;
  // The extra last column stays 0, so the pass at x == width takes every run still open off the
  // stack.
  std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
  std::vector<int> rising;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = opacity + static_cast<std::size_t>(y) * width * step;
    for (int x = 0; x < width; ++x)
      runs[x] = row[static_cast<std::size_t>(x) * step] == 255 ? runs[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      // For runs 2, 3, 1 the column x = 2 closes height 3 (left 1, area 3), then height 2 (left 0,
      // area 4). Height 1 closes at x = 3 with area 3, so 4 wins.
      while (!rising.empty() && runs[rising.back()] >= runs[x]) {
        const int h = runs[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const long long area = static_cast<long long>(h) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {left, y - h + 1, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace tv
