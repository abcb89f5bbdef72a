#include "view/projektion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fm {

namespace {

constexpr double pi = std::numbers::pi;

// Truncation toward zero plus integer offsets, without overflow: NaN (from
// inf·0 at scale 0) counts as 0, and the sum saturates at the 32-bit range.
std::int32_t Pixel(double v, std::int64_t plus) {
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze);
  const std::int64_t p = static_cast<std::int64_t>(v) + plus;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      p, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Projektion Projektion::Aus(const TKoerper& k, int massstabPosition, int W, int H) {
  Projektion p;
  p.Zoom = massstabPosition / 10.0;
  p.D = k.Drehwinkel;
  p.K = k.Kippwinkel;
  p.A = std::sin(p.K * pi / 3 / 180 + pi / 3) * 22 * W / 640 * p.Zoom;
  p.B = 2 * std::sin(p.K * pi / 4 / 180 + pi / 4);
  p.kappa = p.K * pi / 180;
  p.T = -k.h * p.B * p.A * std::sin(p.kappa / p.B);
  p.cx = W / 2;
  p.cy = H / 2;
  return p;
}

double Projektion::Phi(std::int64_t i, std::int32_t n) const {
  return 2 * pi * static_cast<double>(i) / n - D * pi / 180 - pi / 4;
}

double Projektion::Psi(std::int32_t n) const {
  return pi / n - D * pi / 180 - pi / 4;
}

TPunkt Projektion::Unten(double r, double w, double f) const {
  return {Pixel(A * r * f * std::cos(w), cx),
          Pixel(A * r * f * std::cos(kappa) * std::sin(w), std::int64_t{K} + cy)};
}

TPunkt Projektion::Oben(double r, double w, double f) const {
  return {Pixel(A * r * f * std::cos(w), cx),
          Pixel(A * r * f * std::cos(kappa) * std::sin(w) + T, std::int64_t{K} + cy)};
}

TPunkt Projektion::MitteUnten() const {
  return {cx, Pixel(0, std::int64_t{K} + cy)};
}

TPunkt Projektion::MitteOben() const {
  return {cx, Pixel(T, std::int64_t{K} + cy)};
}

TPunkt Projektion::InHoehe(double z, double r, double w) const {
  // The same products as T and Unten, so both bases come out to the pixel.
  const double versatz = -z * B * A * std::sin(kappa / B);
  return {Pixel(A * r * std::cos(w), cx),
          Pixel(A * r * std::cos(kappa) * std::sin(w) + versatz, std::int64_t{K} + cy)};
}

std::vector<TPunkt> PunkteBauen(const TKoerper& k, std::int32_t n, const Projektion& p,
                                double ringHoehe) {
  const bool ring = ringHoehe >= 0 && ringHoehe <= k.h;
  std::vector<TPunkt> punkte;
  punkte.reserve(2 * static_cast<std::size_t>(n) + 10 +
                 (ring ? static_cast<std::size_t>(n) + 1 : 0));
  for (std::int64_t i = 0; i <= n; ++i) punkte.push_back(p.Unten(k.a1, p.Phi(i, n)));
  for (std::int64_t i = 0; i <= n; ++i) punkte.push_back(p.Oben(k.a2, p.Phi(i, n)));
  punkte.push_back(p.MitteUnten());
  punkte.push_back(p.MitteOben());
  const double c = std::cos(pi / n);
  punkte.push_back(p.Unten(k.a1, p.Psi(n), c));
  punkte.push_back(p.Oben(k.a2, p.Psi(n), c));
  if (ring) {
    // Weighted so that the ends give a1 and a2 exactly; a flat body has its
    // ring on the lower base.
    const double t = k.h > 0 ? ringHoehe / k.h : 0;
    const double r = k.a1 * (1 - t) + k.a2 * t;
    for (std::int64_t i = 0; i <= n; ++i) punkte.push_back(p.InHoehe(ringHoehe, r, p.Phi(i, n)));
  }
  return punkte;
}

}  // namespace fm
