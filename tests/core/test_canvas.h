#pragma once
// Canvases without Qt for the drawing tests: one that records every line with
// its pen colour, and a small pixel raster with Bresenham lines.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

#include "view/canvas.h"

namespace fm {
inline std::ostream& operator<<(std::ostream& os, const TPunkt& p) {
  return os << '(' << p.x << ", " << p.y << ')';
}
}  // namespace fm

namespace fm::test {

struct TLinie {
  TFarbe farbe;
  TPunkt von, bis;
  friend bool operator==(const TLinie&, const TLinie&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TLinie& l) {
    return os << std::hex << "#" << l.farbe << std::dec << ' ' << l.von << "->" << l.bis;
  }
};

class AufnahmeCanvas : public Canvas {
 public:
  AufnahmeCanvas(int w = 481, int h = 497) : w(w), h(h) {}
  int width() const override { return w; }
  int height() const override { return h; }
  void setPenColor(TFarbe c) override {
    farbe = c;
    farben.push_back(c);
    if (beiFarbe) beiFarbe();
  }
  void moveTo(int x, int y) override { pos = {x, y}; }
  void lineTo(int x, int y) override {
    linien.push_back({farbe, pos, {x, y}});
    pos = {x, y};
  }
  void leeren() {
    linien.clear();
    farben.clear();
  }

  int w, h;
  TFarbe farbe = 0;
  TPunkt pos;
  std::vector<TFarbe> farben;  // every setPenColor in order
  std::vector<TLinie> linien;
  std::function<void()> beiFarbe;
};

// Pixels of a fixed buffer; width() and height() report the paint box, which
// a test may shrink or grow within the buffer. Lines include both ends.
class RasterCanvas : public Canvas {
 public:
  RasterCanvas(int bufferW, int bufferH, TFarbe grund)
      : bw(bufferW), bh(bufferH), w(bufferW), h(bufferH), pixel(bufferW * bufferH, grund) {}
  int width() const override { return w; }
  int height() const override { return h; }
  void setPenColor(TFarbe c) override { farbe = c; }
  void moveTo(int x, int y) override { pos = {x, y}; }
  void lineTo(int x, int y) override {
    std::int64_t x0 = pos.x, y0 = pos.y;
    const std::int64_t x1 = x, y1 = y;
    const std::int64_t dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    for (;;) {
      if (x0 >= 0 && x0 < bw && y0 >= 0 && y0 < bh) pixel[y0 * bw + x0] = farbe;
      if (x0 == x1 && y0 == y1) break;
      const std::int64_t e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
    pos = {x, y};
  }

  int bw, bh, w, h;
  std::vector<TFarbe> pixel;
  TFarbe farbe = 0;
  TPunkt pos;
};

}  // namespace fm::test
