/*
 * Reads a typed number with its unit and converts it between length, area and volume units on its
 * decimal digits. The digits stand for 0,ziffern times ten to the power of stellen, and empty
 * digits are zero. A metric conversion therefore only moves stellen, and one from Zoll multiplies
 * by 254 first; only metric to Zoll goes through a double. EingabeLesen finds the token, Umrechnen
 * carries the number to the wanted unit, and ZiffernText writes it out again.
 */
#include "input/einheiten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/fehler.h"

namespace fm {

namespace {
using enum TArt;
using enum TEinheit;
}  // namespace

// One unit of a token is its length unit, squared or cubed as its kind demands, times 10^zehner:
// ha is m² with 4, hl is dm³ with 2.
const TEinheitToken kEinheitTokens[] = {
    {"mm", Laenge, mm, 0},       {"cm", Laenge, cm, 0},        {"dm", Laenge, dm, 0},
    {"m", Laenge, m, 0},         {"km", Laenge, km, 0},        {"Zoll", Laenge, Zoll, 0},
    {"in", Laenge, Zoll, 0},

    {"mm²", Flaeche, mm, 0},     {"mm2", Flaeche, mm, 0},      {"mm^2", Flaeche, mm, 0},
    {"cm²", Flaeche, cm, 0},     {"cm2", Flaeche, cm, 0},      {"cm^2", Flaeche, cm, 0},
    {"qcm", Flaeche, cm, 0},     {"dm²", Flaeche, dm, 0},      {"dm2", Flaeche, dm, 0},
    {"dm^2", Flaeche, dm, 0},    {"m²", Flaeche, m, 0},        {"m2", Flaeche, m, 0},
    {"m^2", Flaeche, m, 0},      {"qm", Flaeche, m, 0},        {"km²", Flaeche, km, 0},
    {"km2", Flaeche, km, 0},     {"km^2", Flaeche, km, 0},     {"a", Flaeche, m, 2},
    {"ha", Flaeche, m, 4},

    {"mm³", Volumen, mm, 0},     {"mm3", Volumen, mm, 0},      {"mm^3", Volumen, mm, 0},
    {"cm³", Volumen, cm, 0},     {"cm3", Volumen, cm, 0},      {"cm^3", Volumen, cm, 0},
    {"ccm", Volumen, cm, 0},     {"dm³", Volumen, dm, 0},      {"dm3", Volumen, dm, 0},
    {"dm^3", Volumen, dm, 0},    {"m³", Volumen, m, 0},        {"m3", Volumen, m, 0},
    {"m^3", Volumen, m, 0},      {"ml", Volumen, cm, 0},       {"mL", Volumen, cm, 0},
    {"cl", Volumen, cm, 1},      {"cL", Volumen, cm, 1},       {"dl", Volumen, cm, 2},
    {"dL", Volumen, cm, 2},      {"l", Volumen, dm, 0},        {"L", Volumen, dm, 0},
    {"hl", Volumen, dm, 2},      {"hL", Volumen, dm, 2},

    {"°", Winkel, LE, 0},
};
const std::size_t kEinheitTokenAnzahl = std::size(kEinheitTokens);

// Compares byte for byte, so case counts. The pointer leads into the static table and is never to
// be freed; an unknown text gives nullptr.
const TEinheitToken* EinheitToken(std::string_view text) {
  for (const TEinheitToken& t : kEinheitTokens)
    if (t.text == text) return &t;
  return nullptr;
}

TEingabe EingabeLesen(std::string_view text, char sep) {
  TEingabe e;
  std::size_t i = ZahlLesen(text, sep, e.zahl);
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t ende = text.size();
  while (ende > i && leer(text[ende - 1])) --ende;
  while (i < ende && leer(text[i])) ++i;
  // A bare number, even with blanks after it, leaves the unit unset; the caller decides what it
  // counts in.
  if (i == ende) return e;
  e.einheit = EinheitToken(text.substr(i, ende - i));
  if (!e.einheit) throw TUmwandlungsFehler(std::string(text));
  return e;
}

namespace {

// 0 marks kinds that no length unit scales, such as angles; Umrechnen hands their numbers back
// unchanged.
int Dimension(TArt art) {
  switch (art) {
    case Laenge: return 1;
    case Flaeche: return 2;
    case Volumen: return 3;
    default: return 0;
  }
}

// The digits times a small factor, exactly.
void Multiplizieren(TZiffern& z, std::uint32_t faktor) {
  if (z.ziffern.empty()) return;
  std::string r(z.ziffern.size(), '0');
  std::uint64_t uebertrag = 0;
  for (std::size_t j = z.ziffern.size(); j-- > 0;) {
    const std::uint64_t p = std::uint64_t(z.ziffern[j] - '0') * faktor + uebertrag;
    r[j] = char('0' + p % 10);
    uebertrag = p / 10;
  }
  std::string vorne;
  while (uebertrag > 0) {
    vorne.insert(vorne.begin(), char('0' + uebertrag % 10));
    uebertrag /= 10;
  }
  // Digits carried out in front push the decimal point right: 1,25 ("125", stellen 1) times 254
  // gives "31" before "750", so stellen becomes 3 and the value 317,5.
  z.stellen += static_cast<long long>(vorne.size());
  z.ziffern = vorne + r;
  while (!z.ziffern.empty() && z.ziffern.back() == '0') z.ziffern.pop_back();
}

// Length units in tenths of a millimetre to the power of 10: metric ones
// by their power of ten, Zoll as 254 of them.
int Groessenordnung(TEinheit e) {
  // -4 is a tenth of a millimetre as a power of ten of the metre, so it fits only while
  // Zehnerpotenz counts from the metre too.
  return e == Zoll ? -4 : Zehnerpotenz(e);
}

}  // namespace

bool Kleiner(TEinheit a, TEinheit b) {
  return Millimeter(a) < Millimeter(b);
}

TZiffern Umrechnen(const TZiffern& z, TArt art, TEinheit von, TEinheit nach) {
  const int d = Dimension(art);
  if (d == 0 || von == nach || von == LE || nach == LE) return z;
  TZiffern r = z;
  if (nach == Zoll) {
    // Only a choice of the user's makes Zoll of a metric value: its digits
    // are no longer exact, but the shortest that give the double back.
    double w = ZiffernZuZahl(z);
    const double f = Millimeter(von) / 25.4;
    for (int i = 0; i < d; ++i) w *= f;
    if (!std::isfinite(w)) throw TGleitkommaFehler(TGleitkommaFehler::Art::Ueberlauf);
    std::array<char, 40> buf;
    const auto ende = std::to_chars(buf.data(), buf.data() + buf.size(), w, std::chars_format::scientific).ptr;
    std::string t(buf.data(), ende);
    // to_chars writes a point in any locale, hence '.' here and not the user's separator.
    ZahlLesen(t, '.', r);
    return r;
  }
  // value x 10^(d·(p_von - p_nach)), with a factor 254 per dimension from Zoll.
  if (von == Zoll)
    for (int i = 0; i < d; ++i) Multiplizieren(r, 254);
  // 4843 cm³ to dm³: 3 · (-1) takes stellen from 4 to 1, which reads 4,843.
  r.stellen += static_cast<long long>(d) * (Groessenordnung(von) - Groessenordnung(nach));
  if (r.ziffern.empty()) r.stellen = 0;
  return r;
}

TZiffern Umrechnen(const TZiffern& z, const TEinheitToken& von, TEinheit nach) {
  if (von.art == Winkel) return z;
  TZiffern r = Umrechnen(z, von.art, von.laenge, nach);
  // The token's own power of ten comes on top: 2 ha are first 2 m², then stellen goes from 1 to 5
  // for 20000. Zero keeps its stellen.
  if (!r.ziffern.empty()) r.stellen += von.zehner;
  return r;
}

TZiffern Verdoppelt(const TZiffern& z, bool halbieren) {
  TZiffern r = z;
  // Half is five tenths.
  Multiplizieren(r, halbieren ? 5 : 2);
  // 7 times 5 is "35" with stellen 2; one less makes it 3,5.
  if (halbieren && !r.ziffern.empty()) --r.stellen;
  return r;
}

std::string ZiffernText(const TZiffern& zahl, char sep) {
  TZiffern z = zahl;
  while (!z.ziffern.empty() && z.ziffern.back() == '0') z.ziffern.pop_back();
  if (z.ziffern.empty()) return "0";
  std::string s = z.negativ ? "-" : "";
  const long long n = static_cast<long long>(z.ziffern.size());
  // Plain while that is short; else with an exponent where that is shorter.
  const long long plain = std::max(z.stellen, n) + (z.stellen <= 0 ? 2 - z.stellen : 1);
  // The exponent form needs about n + 8 characters. A 1 with stellen 25 becomes 1E24, while 25
  // significant digits stay plain, as an exponent would only lengthen them. Beyond 30 places
  // either way the exponent is used regardless.
  if (z.stellen > 30 || z.stellen < -30 || (plain > 20 && n + 8 < plain)) {
    s += z.ziffern[0];
    if (n > 1) {
      s += sep;
      s.append(z.ziffern, 1);
    }
    s += 'E';
    std::array<char, 24> buf;
    // One less than stellen, since one digit stands before the separator.
    s.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), z.stellen - 1).ptr);
    return s;
  }
  // "5" with stellen -1 gives 0,05 and with stellen 3 gives 500; "1234" with stellen 2 gives
  // 12,34.
  if (z.stellen <= 0) {
    s += '0';
    s += sep;
    s.append(static_cast<std::size_t>(-z.stellen), '0');
    s += z.ziffern;
  } else if (z.stellen >= n) {
    s += z.ziffern;
    s.append(static_cast<std::size_t>(z.stellen - n), '0');
  } else {
    s.append(z.ziffern, 0, static_cast<std::size_t>(z.stellen));
    s += sep;
    s.append(z.ziffern, static_cast<std::size_t>(z.stellen));
  }
  return s;
}

// Picks the finer of the two metric units: a body in m given 5 mm goes to mm, one in mm given 2 m
// stays. Zoll is kept only where both sides use it, so a metric value is never forced through the
// inexact way to Zoll.
TEinheit Zieleinheit(TEinheit koerper, const TEinheitToken& t) {
  if (t.art == Winkel || koerper == LE) return koerper;
  if (t.laenge == Zoll) return koerper == Zoll ? Zoll : mm;
  if (koerper == Zoll) return t.laenge;
  return Kleiner(t.laenge, koerper) ? t.laenge : koerper;
}

}  // namespace fm
