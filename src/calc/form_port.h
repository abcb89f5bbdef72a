#pragma once
// What the core routines see of the window. TForm1 implements it on Qt; the
// core tests use a recording fake. Every call has the window's semantics:
// setting a caption or text to what it already shows does nothing, setting an
// edit to another text runs that edit's change handler at once.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/einheit.h"

namespace fm {

class TRechenweg;

enum class Beschriftung { Feld, Gs1, Gs2, debug };

class FormPort {
 public:
  virtual ~FormPort() = default;

  virtual void setCaption(Beschriftung label, std::string_view text) = 0;
  virtual std::string caption(Beschriftung label) const = 0;

  // Checked states of the window's first seventeen check boxes, in creation
  // order: the selection flags follow them.
  virtual std::vector<bool> checkBoxStates() const = 0;
  // The ticks of α, β and H, kept apart from those seventeen.
  virtual std::array<bool, 3> zusatzAuswahl() const = 0;

  // Edits 0 (corner count) to 10 (M), 11 to 13 α, β and H. Red or black
  // goes for all of them.
  virtual std::string editText(int i) const = 0;
  virtual void setEditText(int i, std::string_view text) = 0;
  virtual void setEditsRed(bool red) = 0;

  virtual void setDrawingVisible(bool visible) = 0;
  virtual void Zeichnen() = 0;

  // The user's locale.
  virtual char decimalSeparator() const = 0;

  // The body's unit as the window shows it. The pass sets it when a typed
  // unit needs a smaller one; setting it converts nothing by itself.
  virtual TEinheit einheit() const = 0;
  virtual void setEinheit(TEinheit e) = 0;
  // "Durchmesser" ticked: in a cone the first two edits are diameters.
  virtual bool durchmesser() const = 0;
  TZahlformat zahlformat() const { return {decimalSeparator(), einheit(), durchmesser()}; }

  // Where the solvers record their steps; null records nothing. A plain
  // pointer rather than a virtual call: every solver asks for it, and the
  // fastest take a few nanoseconds.
  TRechenweg* rechenweg() const { return rechenweg_; }

 protected:
  void setRechenweg(TRechenweg* r) { rechenweg_ = r; }

 private:
  TRechenweg* rechenweg_ = nullptr;
};

}  // namespace fm
