// Any bytes as an edit's text: a number or the conversion error, never a
// crash; every accepted number re-formats and re-reads to the same text, and
// agrees with the standard library's reading of the same digits. A number
// with a unit converts into every body unit and, where that is exact, back
// to the digits typed.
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
#include "input/einheiten.h"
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

// The same bytes read with a unit after the number.
void pruefeEinheit(std::string_view text, char sep) {
  fm::TEingabe e;
  try {
    e = fm::EingabeLesen(text, sep);
  } catch (const fm::TUmwandlungsFehler&) {
    return;
  }
  if (!e.einheit) {
    // Without a unit it is the plain reading.
    bool auchSo = true;
    try {
      (void)fm::TextZuZahl(text, sep);
    } catch (const fm::TUmwandlungsFehler&) {
      auchSo = false;
    } catch (const fm::TGleitkommaFehler&) {
    }
    muss(auchSo, "a bare number read with units but not without", text, sep);
    return;
  }
  for (fm::TEinheit nach : fm::kEinheiten) {
    fm::TZiffern z;
    try {
      z = fm::Umrechnen(e.zahl, *e.einheit, nach);
    } catch (const fm::TGleitkommaFehler&) {
      continue;  // beyond a double on the way to Zoll
    }
    // Exponents near the reader's cap are far beyond any double.
    if (z.stellen > 1'000'000'000 || z.stellen < -1'000'000'000) continue;
    // Its text reads back to the same value.
    const std::string t = fm::ZiffernText(z, sep);
    fm::TZiffern wieder;
    const std::size_t ende = fm::ZahlLesen(t, sep, wieder);
    muss(ende == t.size(), "a converted text is not one number", text, sep);
    muss(fm::ZiffernText(wieder, sep) == t, "a converted text changes when read back", text, sep);
    // Exact: back into the typed unit's length unit gives the digits typed.
    // Only Zoll as the target goes through a double (either way round).
    if (nach == fm::TEinheit::Zoll || nach == fm::TEinheit::LE ||
        e.einheit->laenge == fm::TEinheit::Zoll || e.einheit->art == fm::TArt::Winkel ||
        e.zahl.restNichtNull)
      continue;
    fm::TZiffern zurueck = fm::Umrechnen(z, e.einheit->art, nach, e.einheit->laenge);
    if (!zurueck.ziffern.empty()) zurueck.stellen -= e.einheit->zehner;
    muss(fm::ZiffernText(zurueck, sep) == fm::ZiffernText(e.zahl, sep),
         "a conversion is not exact", text, sep);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pruefe(text, ',');
  pruefe(text, '.');
  pruefeEinheit(text, ',');
  pruefeEinheit(text, '.');
  return 0;
}
