// The checked operations: which failure each one reports, and that tiny
// results and negative zero pass.

#include "calc/pruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace fm {
namespace {

using Art = TGleitkommaFehler::Art;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The calculation is stored as a callable so that it runs inside the test's try block; a throw
// while this table is being initialised would end the program instead.
struct Fall {
  const char* name;
  std::function<double()> rechnung;
  // Empty means that a result is expected. Rows with a failure leave ergebnis at its default,
  // since it is read only when nothing is thrown.
  std::optional<Art> fehler;
  double ergebnis = 0;
};

// An infinite operand counts as an earlier overflow and is reported even where plain arithmetic
// gives a finite result, as in 1 / inf = 0. The squares show both ends of the range: 1e155² =
// 1e310 exceeds a double, 1e-200² = 1e-400 becomes 0.
const Fall kFaelle[] = {
    {"root", [] { return Wurzel(6.25); }, {}, 2.5},
    {"root of -0", [] { return Wurzel(-0.0); }, {}, -0.0},
    {"root of a subnormal", [] { return Wurzel(4e-322); }, {}, std::sqrt(4e-322)},
    {"root of a tiny negative", [] { return Wurzel(-1e-300); }, Art::Ungueltig},
    {"root of NaN", [] { return Wurzel(nan); }, Art::Ungueltig},
    {"root of an overflowed operand", [] { return Wurzel(inf); }, Art::Ueberlauf},
    {"root of a negative overflowed operand", [] { return Wurzel(-inf); }, Art::Ueberlauf},
    {"division", [] { return Teile(1, 4); }, {}, 0.25},
    {"0 / 0", [] { return Teile(0, 0); }, Art::Ungueltig},
    {"-0 / 0", [] { return Teile(-0.0, 0); }, Art::Ungueltig},
    {"1 / 0", [] { return Teile(1, 0); }, Art::DivisionDurchNull},
    {"-1 / -0", [] { return Teile(-1, -0.0); }, Art::DivisionDurchNull},
    {"quotient beyond a double", [] { return Teile(1e300, 1e-300); }, Art::Ueberlauf},
    {"quotient underflows silently", [] { return Teile(1e-300, 1e300); }, {}, 0},
    {"NaN divided", [] { return Teile(nan, 1); }, Art::Ungueltig},
    {"divided by NaN", [] { return Teile(1, nan); }, Art::Ungueltig},
    {"overflowed dividend", [] { return Teile(inf, 2); }, Art::Ueberlauf},
    {"overflowed divisor", [] { return Teile(1, inf); }, Art::Ueberlauf},
    {"square beyond a double", [] { return Quadrat(1e155); }, Art::Ueberlauf},
    {"square underflows silently", [] { return Quadrat(1e-200); }, {}, 0},
    {"stored NaN", [] { return Pruefe(nan); }, Art::Ungueltig},
    {"stored infinity", [] { return Pruefe(inf); }, Art::Ueberlauf},
    {"stored minus infinity", [] { return Pruefe(-inf); }, Art::Ueberlauf},
    {"stored smallest subnormal", [] { return Pruefe(5e-324); }, {}, 5e-324},
};

TEST(Pruefung, FailuresAndPassingResults) {
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(fall.name);
    try {
      const double x = fall.rechnung();
      EXPECT_FALSE(fall.fehler) << "no error, result " << x;
      EXPECT_EQ(x, fall.ergebnis);
      // -0.0 == 0.0 holds, so only the sign bit shows whether the root of -0 keeps its sign.
      EXPECT_EQ(std::signbit(x), std::signbit(fall.ergebnis));
    } catch (const TGleitkommaFehler& e) {
      // An empty fehler equals no Art, so an unexpected throw fails here.
      EXPECT_EQ(e.art(), fall.fehler);
    }
  }
}

}  // namespace
}  // namespace fm
