// Any bytes as an edit's text: a number or the conversion error, never a
// crash; every accepted number re-formats and re-reads to the same text, and
// agrees with the standard library's reading of the same digits.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/fehler.h"
#include "calc/wertformat.h"
#include "input/umwandlung.h"

namespace {

void muss(bool ok, const char* was, std::string_view text, char sep) {
  if (ok) return;
  std::fprintf(stderr, "%s (sep '%c', %zu bytes)\n", was, sep, text.size());
  std::abort();
}

// The accepted text as the standard library reads it: blanks and a plus sign
// dropped, the separator as a point. Empty when it has no plain form.
std::string Standardform(std::string_view text, char sep) {
  std::string s;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '+') continue;
    s += c == sep ? '.' : c;
  }
  return s;
}

void pruefe(std::string_view text, char sep) {
  double wert = 0;
  try {
    wert = fm::TextZuZahl(text, sep);
  } catch (const fm::TUmwandlungsFehler& e) {
    const std::string erwartet = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
    // what() is a C string: a typed NUL ends it, on both sides alike.
    muss(std::strcmp(e.what(), erwartet.c_str()) == 0, "conversion error without the text as typed",
         text, sep);
    return;
  } catch (const fm::TGleitkommaFehler& e) {
    muss(e.art() == fm::TGleitkommaFehler::Art::Ueberlauf, "reading fails other than overflow",
         text, sep);
    return;
  }
  muss(std::isfinite(wert), "accepted value is not finite", text, sep);

  // The same digits through the standard library: the two must agree to the
  // bit, sign of zero included, wherever the library gives a value.
  const std::string standard = Standardform(text, sep);
  double referenz = 0;
  const auto [ende, ec] =
      std::from_chars(standard.data(), standard.data() + standard.size(), referenz);
  if (ec == std::errc() && ende == standard.data() + standard.size()) {
    muss(std::memcmp(&referenz, &wert, sizeof wert) == 0, "reading differs from from_chars", text,
         sep);
  }

  const std::string gezeigt = fm::Wertformat(wert, sep);
  muss(gezeigt.size() <= 12, "shown value longer than 12 characters", text, sep);
  double wieder = 0;
  try {
    wieder = fm::TextZuZahl(gezeigt, sep);
  } catch (const fm::TFehler&) {
    muss(false, "a shown value does not read back", text, sep);
  }
  muss(fm::Wertformat(wieder, sep) == gezeigt, "a shown value changes when read back", text, sep);

  try {
    const std::int32_t ecken = fm::EckenAusWert(wert);
    muss(ecken == std::trunc(wert), "corner count is not the integer part", text, sep);
    muss(fm::Eckenformat(wert).size() <= 20, "corner count text longer than 20", text, sep);
  } catch (const fm::TGleitkommaFehler& e) {
    muss(e.art() == fm::TGleitkommaFehler::Art::Ungueltig &&
             !(std::trunc(wert) >= INT32_MIN && std::trunc(wert) <= INT32_MAX),
         "corner count refused within the 32-bit range", text, sep);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pruefe(text, ',');
  pruefe(text, '.');
  return 0;
}
