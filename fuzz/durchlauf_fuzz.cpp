// Calculation passes on the fake window from random corner counts, ticks,
// values and typed texts: every pass ends finished or with one of the known
// error texts; what the program writes into an edit is short, never "nan" or
// "inf", and reads back; a finished pass can be drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "calc/fehler.h"
#include "calc/namen.h"
#include "calc/rechenweg_text.h"
#include "calc/wertformat.h"
#include "core/fenster.h"
#include "input/einheiten.h"
#include "input/umwandlung.h"
#include "pass/ausrechnen.h"
#include "pass/wert_holen.h"
#include "view/zeichnen.h"

namespace {

using fm::TGleitkommaFehler;

[[noreturn]] void fehler(const char* was, const fm::TKoerper& k) {
  std::cerr << was << '\n' << k << '\n';
  std::abort();
}

void muss(bool ok, const char* was, const fm::TKoerper& k) {
  if (!ok) fehler(was, k);
}

class LeereLeinwand : public fm::Canvas {
 public:
  LeereLeinwand(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void setPenColor(fm::TFarbe) override {}
  void moveTo(int, int) override {}
  void lineTo(int, int) override {}

 private:
  int w_, h_;
};

bool kennt(const std::string& text) {
  using Art = TGleitkommaFehler::Art;
  for (Art a : {Art::Ungueltig, Art::DivisionDurchNull, Art::Ueberlauf})
    if (text == TGleitkommaFehler::text(a)) return true;
  // A unit the edit cannot take.
  if (text.front() != '\'') return false;
  for (const char* ende : {"' ist keine Länge.", "' ist keine Fläche.", "' ist kein Volumen.",
                           "' ist kein Winkel.", "': erst eine Einheit wählen."})
    if (text.ends_with(ende)) return true;
  return false;
}

bool nanOderInf(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

double Zahl(FuzzedDataProvider& d) {
  static constexpr double kBesondere[] = {0,       -0.0,     1,        -1,    0.5,   2,
                                          1e-320,  DBL_MIN,  1e-160,   1e154, 1e155, 1e300,
                                          DBL_MAX, -DBL_MAX, 999999.5, 1e6,   0.004, 0.005};
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: return d.ConsumeFloatingPointInRange(-1000.0, 1000.0);
    case 1: return d.PickValueInArray(kBesondere);
    case 2: return d.ConsumeIntegralInRange(-20, 400);
    default: return d.ConsumeFloatingPoint<double>();
  }
}

double Eckenzahl(FuzzedDataProvider& d) {
  static constexpr double kBesondere[] = {0,          1,           2,           3,    4,
                                          -0.4,       6.9996,      -2,          1e19, 2147483647,
                                          2147483648, -2147483648, -2147483649, 250,  251};
  switch (d.ConsumeIntegralInRange(0, 2)) {
    case 0: return d.ConsumeIntegralInRange(-5, 300);
    case 1: return d.PickValueInArray(kBesondere);
    default: return d.ConsumeFloatingPoint<double>();
  }
}

// A value as the user might type it: as shown, in full, with a unit, or any
// text at all.
std::string Eingabe(FuzzedDataProvider& d, double w, char sep) {
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: return fm::Wertformat(w, sep);
    case 1: {
      std::array<char, 64> buf;
      std::string s(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), w).ptr);
      std::replace(s.begin(), s.end(), '.', sep);
      return s;
    }
    case 2: {
      const fm::TEinheitToken& t =
          fm::kEinheitTokens[d.ConsumeIntegralInRange<std::size_t>(0, fm::kEinheitTokenAnzahl - 1)];
      return fm::Wertformat(w, sep) + (d.ConsumeBool() ? " " : "") + std::string(t.text);
    }
    default: return d.ConsumeRandomLengthString(40);
  }
}

// An angle as the user might give it: mostly inside 0° to 180°, sometimes
// on or beyond its ends.
double Winkel(FuzzedDataProvider& d) {
  static constexpr double kBesondere[] = {0, 90, 180, -30, 200, 1e-300, 179.99999999, 45};
  if (d.ConsumeBool()) return d.PickValueInArray(kBesondere);
  return d.ConsumeFloatingPointInRange(0.0, 180.0);
}

void ankreuzen(FuzzedDataProvider& d, fm::test::Fenster& w) {
  w.f.zusatz = {};
  if (d.ConsumeBool()) {
    // Three given quantities of the thirteen (perhaps the same one twice),
    // as a student would; α, β and H have ticks of their own.
    std::vector<int> flags;
    for (int n = 0; n < 3; ++n) {
      const int i = d.ConsumeIntegralInRange(1, 13);
      if (i > 10)
        w.f.zusatz[i - 11] = true;
      else
        flags.push_back(fm::FlagDerGroesse(i));
    }
    w.f.boxes.assign(17, false);
    for (int flag : flags) w.f.boxes[16 - flag] = true;
  } else {
    for (std::size_t i = 0; i < w.f.boxes.size(); ++i) w.f.boxes[i] = d.ConsumeBool();
    for (bool& z : w.f.zusatz) z = d.ConsumeBool();
  }
}

}  // namespace

// The Rechenweg of every pass, failed ones with their error, builds as
// text and HTML; a finished pass shows each step it completed.
void rechenweg(fm::test::Fenster& w, const char* abbruch) {
  if (*abbruch) w.f.weg.Abbruch(abbruch);
  const std::string text =
      fm::RechenwegText(w.f.weg, w.f.caption(fm::Beschriftung::Feld), w.f.zahlformat());
  const std::string html =
      fm::RechenwegHtml(w.f.weg, w.f.caption(fm::Beschriftung::Feld), w.f.zahlformat());
  muss(text.starts_with("Rechenweg\n") && html.find("</body></html>") != std::string::npos,
       "a Rechenweg without its frame", w.k);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider d(data, size);
  fm::test::Fenster w;
  const char sep = d.ConsumeBool() ? ',' : '.';
  w.f.separator = sep;
  // Whatever the program writes into an edit, at the moment it writes it: a
  // value it computed has at most 20 characters; a number typed with a unit
  // comes back with all its digits.
  std::size_t laengste = 20;
  w.f.onEditChanged = [&w, &laengste](int i) {
    const std::string& text = w.f.Edit(i);
    muss(text.size() <= laengste, "an edit text longer than 20 characters", w.k);
    muss(!nanOderInf(text), "an edit shows nan or inf", w.k);
    if (i == 0)
      fm::Veraenderung(w.k, w.f);
    else
      fm::Wahl(w.k, w.f);
  };
  w.f.einheitWert = fm::kEinheiten[d.ConsumeIntegralInRange<std::size_t>(0, 6)];
  w.f.durchmesserWert = d.ConsumeBool();
  for (std::size_t i = 0; i < w.f.edits.size(); ++i) w.f.edits[i] = fm::Wertformat(0, sep);
  for (std::string& t : w.f.zusatzEdits) t = fm::Wertformat(0, sep);

  fm::TZeichenschalter schalter;
  schalter.massstab = d.ConsumeIntegralInRange(0, 100);
  schalter.a1 = d.ConsumeBool();
  schalter.a2 = d.ConsumeBool();
  schalter.h = d.ConsumeBool();
  schalter.hs = d.ConsumeBool();
  schalter.s = d.ConsumeBool();
  schalter.blinken = d.ConsumeBool();
  schalter.teilpyramide = d.ConsumeBool();
  w.k.Drehwinkel = d.ConsumeIntegralInRange(0, 360);
  w.k.Kippwinkel = d.ConsumeIntegralInRange(0, 100);
  LeereLeinwand leinwand(d.ConsumeIntegralInRange(0, 2000), d.ConsumeIntegralInRange(0, 2000));

  // A short session: each round may change ticks and texts, then one pass
  // from the values directly or from the edits.
  const int runden = d.ConsumeIntegralInRange(1, 4);
  for (int r = 0; r < runden; ++r) {
    if (r == 0 || d.ConsumeBool()) ankreuzen(d, w);
    const bool ausTexten = r > 0 || d.ConsumeBool();
    if (ausTexten) {
      const int geaendert = d.ConsumeIntegralInRange(0, r == 0 ? 14 : 3);
      for (int n = 0; n < geaendert; ++n) {
        const int i = d.ConsumeIntegralInRange(0, 13);
        const double x = i == 0 ? Eckenzahl(d) : i == 11 || i == 12 ? Winkel(d) : Zahl(d);
        w.f.Edit(i) = i == 13 && d.ConsumeBool() ? "–" : Eingabe(d, x, sep);
      }
    } else {
      w.werte(Eckenzahl(d), {Zahl(d), Zahl(d), Zahl(d), Zahl(d), Zahl(d), Zahl(d), Zahl(d), Zahl(d),
                             Zahl(d), Zahl(d)});
      for (double x : w.k.Werte)
        if (!std::isfinite(x)) return 0;
      for (int i = 11; i <= 12; ++i) w.k.Groesse(i) = Winkel(d);
      w.k.Hganz = Zahl(d);
      if (!std::isfinite(w.k.Hganz)) return 0;
    }

    const std::array<std::string, 11> vorher = w.f.edits;
    const std::array<std::string, 3> zusatzVorher = w.f.zusatzEdits;
    // A typed unit is written back as a bare number (and may change the
    // body's unit) before anything can fail: then the texts differ.
    bool mitEinheit = false;
    laengste = 20;
    for (int i = 1; i <= fm::kGroessen; ++i) {
      try {
        if (fm::EingabeLesen(w.f.Edit(i), sep).einheit) {
          mitEinheit = true;
          // Typed digits come back whole, and a conversion into Zoll goes
          // through a double's shortest text.
          laengste = std::string::npos;
        }
      } catch (const fm::TFehler&) {
      }
    }
    const int zeichnungen = w.f.drawings;
    const bool berechnetVorher = w.k.Berechnet;
    try {
      if (ausTexten)
        fm::Wert_holen(w.k, w.f);
      else
        fm::Ausrechnen(w.k, w.f);
    } catch (const fm::TUmwandlungsFehler& e) {
      rechenweg(w, e.what());
      muss(ausTexten, "a conversion error without reading the edits", w.k);
      // what() is a C string: a typed NUL ends it early.
      const std::string text = e.what();
      auto mitNul = [](const std::string& t) { return t.find('\0') != std::string::npos; };
      const bool nul = std::any_of(vorher.begin(), vorher.end(), mitNul) ||
                       std::any_of(zusatzVorher.begin(), zusatzVorher.end(), mitNul);
      muss(text.front() == '\'' && (nul || text.ends_with("' ist kein gültiger Gleitkommawert")),
           "a conversion error with another text", w.k);
      muss(w.f.edits == vorher && w.f.zusatzEdits == zusatzVorher,
           "a failed reading changed an edit", w.k);
      continue;
    } catch (const std::exception& e) {
      rechenweg(w, e.what());
      muss(kennt(e.what()), e.what(), w.k);
      if (mitEinheit) continue;
      muss(w.f.zusatzEdits == zusatzVorher, "a failed pass changed α, β or H", w.k);
      muss(w.f.edits == vorher, "a failed pass changed an edit", w.k);
      continue;
    }
    rechenweg(w, "");

    if (w.f.caption(fm::Beschriftung::Feld) == "Auswahl auf drei feste Größen beschränken") {
      if (mitEinheit) continue;
      muss(w.f.edits == vorher && w.f.zusatzEdits == zusatzVorher, "a refused pass changed an edit",
           w.k);
      continue;
    }
    // A negative given is no body: the typed texts stay as they are.
    if (w.f.caption(fm::Beschriftung::Feld).ends_with(" negativ: kein Körper")) {
      muss(mitEinheit || w.f.edits == vorher, "a pass with a negative given changed an edit", w.k);
      muss(!w.k.Berechnet && w.f.red && !w.f.drawingVisible, "a negative given drawn", w.k);
      continue;
    }
    for (const std::string& text : w.f.edits) {
      muss(text.size() <= 20 && !nanOderInf(text), "a finished pass left a bad text", w.k);
      try {
        fm::TextZuZahl(text, sep);
      } catch (const fm::TFehler&) {
        fehler("a finished pass wrote a text that does not read back", w.k);
      }
    }
    // α, β and H: written back only with a body; H may have none.
    if (!w.k.Berechnet && !mitEinheit)
      muss(w.f.zusatzEdits == zusatzVorher, "α, β or H changed without a body", w.k);
    for (const std::string& text : w.f.zusatzEdits) {
      if (text == zusatzVorher[&text - w.f.zusatzEdits.data()] || text == "–") continue;
      muss(text.size() <= laengste && !nanOderInf(text), "a bad text for α, β or H", w.k);
      try {
        fm::TextZuZahl(text, sep);
      } catch (const fm::TFehler&) {
        fehler("α, β or H does not read back", w.k);
      }
    }
    // Red edits turn black only in the pass after the one that found a body
    // again (in the window, the redraw that showing the drawing causes).
    muss(w.k.Berechnet || w.f.red, "no body but the edits are not red", w.k);
    muss(!(w.k.Berechnet && berechnetVorher) || !w.f.red, "a body but the edits stay red", w.k);
    muss(w.f.drawingVisible == w.k.Berechnet, "drawing shown without a body, or hidden with one",
         w.k);
    if (w.f.drawings > zeichnungen) {
      fm::Zeichnen(w.k, leinwand, schalter);
      w.k.BlinkPhase = !w.k.BlinkPhase;
      fm::Blinkstrecken(w.k, leinwand, schalter);
    }
  }
  return 0;
}
