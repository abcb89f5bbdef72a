#pragma once
// The drawing surface as the drawing routines use it: a pen colour, move-to
// and line-to, 1-pixel lines; the pixels stay between calls.

#include <cstddef>

#include "calc/koerper.h"

namespace fm {

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void setPenColor(TFarbe c) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
  // Lines from p[0] to p[1], p[2] to p[3] and so on, as moveTo and lineTo
  // would draw them one by one; a canvas may draw them in one go.
  virtual void striche(const TPunkt* p, std::size_t punkte) {
    for (std::size_t i = 0; i + 1 < punkte; i += 2) {
      moveTo(p[i].x, p[i].y);
      lineTo(p[i + 1].x, p[i + 1].y);
    }
  }
};

}  // namespace fm
