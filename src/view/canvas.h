#pragma once
// The drawing surface as the drawing routines use it: a pen colour, move-to
// and line-to, 1-pixel lines; the pixels stay between calls.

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
};

}  // namespace fm
