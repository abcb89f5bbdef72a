#pragma once
// Whether two closed outlines overlap, asked many times for each glue tab:
// an outline prepared once, with its sides' lengths, its box and its sides
// sorted into horizontal bands, so that a point or a box looks only at the
// sides that can reach it.

#include <cstdint>
#include <span>
#include <vector>

#include "view/netz.h"

namespace fm {

struct TKasten {
  TPunktD min, max;
};

TKasten Kasten(const std::vector<TPunktD>& u);

class TUmriss {
 public:
  TUmriss() = default;
  // tol as the overlap tests are given it; a non-empty outline.
  TUmriss(const std::vector<TPunktD>& punkte, double tol) { neu(punkte, tol); }
  // Another outline in the same storage.
  void neu(const std::vector<TPunktD>& punkte, double tol);

  std::size_t groesse() const { return p_.size(); }
  TPunktD punkt(std::size_t i) const { return p_[i]; }
  // Side i runs from point i to the next.
  TPunktD ende(std::size_t i) const { return p_[i + 1 == p_.size() ? 0 : i + 1]; }
  double laenge(std::size_t i) const { return l_[i]; }
  const TKasten& kasten() const { return kasten_; }

  // f(i) for the sides that may reach into the heights y0 to y1 (some more
  // than once), until it returns true.
  template <class F>
  bool irgendeine(double y0, double y1, F f) const {
    for (std::size_t b = band(y0), bis = band(y1); b <= bis; ++b)
      for (std::uint32_t k = anfang_[b]; k < anfang_[b + 1]; ++k)
        if (f(seiten_[k])) return true;
    return false;
  }
  // The sides that may reach height y, each once.
  std::span<const std::uint32_t> imBand(double y) const {
    const std::size_t b = band(y);
    return {seiten_.data() + anfang_[b], seiten_.data() + anfang_[b + 1]};
  }

 private:
  std::size_t band(double y) const;

  std::vector<TPunktD> p_;
  std::vector<double> l_;
  TKasten kasten_;
  double y0_ = 0, jeBand_ = 0;
  std::size_t baender_ = 1;
  std::vector<std::uint32_t> anfang_, seiten_;
};

bool Ueberlappen(const TUmriss& a, const TUmriss& b, double tol);

}  // namespace fm
