#include "pass/einheit_wahl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "calc/fehler.h"
#include "calc/namen.h"
#include "calc/wertformat.h"
#include "input/einheiten.h"
#include "input/umwandlung.h"
#include "input/wahl.h"
#include "pass/ausrechnen.h"
#include "pass/einheiten_holen.h"

namespace fm {

namespace {

constexpr int kN = kGroessen + 1;

bool HatEinheit(TArt art) {
  return art == TArt::Laenge || art == TArt::Flaeche || art == TArt::Volumen;
}

double Wert(const TKoerper& k, int i) {
  return i <= 10 ? k.Werte[i] : k.Groesse(i);
}

// Bit for bit, so that an H of NaN equals itself.
bool Gleich(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The digits of w: the shortest that give it back, or `stellen` after the
// first.
TZiffern Ziffern(double w, int stellen = -1) {
  std::array<char, 40> buf;
  char* const b = buf.data();
  char* const e = b + buf.size();
  const auto r = stellen < 0 ? std::to_chars(b, e, w, std::chars_format::scientific)
                             : std::to_chars(b, e, w, std::chars_format::scientific, stellen);
  TZiffern z;
  ZahlLesen(std::string_view(b, static_cast<std::size_t>(r.ptr - b)), '.', z);
  return z;
}

bool Durchmesser(int i, bool d) {
  return d && (i == nr::A1 || i == nr::A2);
}

// As an edit shows quantity i, the pass's way: a cone's diameters doubled,
// "–" where there is no value.
double Angezeigt(double w, int i, bool d) {
  return Durchmesser(i, d) ? 2 * w : w;
}
std::string Ergebnistext(double w, int i, bool d, char sep) {
  if (!std::isfinite(w)) return "–";
  return Wertformat(Angezeigt(w, i, d), sep);
}

// A value that is not 0 but shows as 0,00.
bool AlsNull(double w, char sep) {
  if (!std::isfinite(w) || w == 0) return false;
  const std::string t = Wertformat(w, sep);
  return t == std::string("0") + sep + "00" || t == std::string("-0") + sep + "00";
}

// A text of the user's in unit `von` expressed in `nach`; a text that is no
// number of its kind stays as it is, and so does every text where nothing
// is converted.
std::string TextUmrechnen(const std::string& t, int i, char sep, TEinheit von, TEinheit nach) {
  if (von == nach || !HatEinheit(ArtDerGroesse(i))) return t;
  const auto z = Umgerechnet(t, i, sep, von, nach);
  return z ? ZiffernText(*z, sep) : t;
}

void Danach(const TKoerper& k, const FormPort& f, TEinheitAusgang& a) {
  a.danachEinheit = f.einheit();
  for (int i = 0; i < kN; ++i) {
    a.danachWerte[i] = Wert(k, i);
    a.danachTexte[i] = f.editText(i);
  }
}

bool Unveraendert(const TKoerper& k, const FormPort& f, const TEinheitAusgang& a) {
  if (!a.gueltig || f.einheit() != a.danachEinheit) return false;
  for (int i = 0; i < kN; ++i)
    if (!Gleich(Wert(k, i), a.danachWerte[i]) || f.editText(i) != a.danachTexte[i]) return false;
  return true;
}

void Festhalten(const TKoerper& k, const FormPort& f, TEinheitAusgang& a) {
  const char sep = f.decimalSeparator();
  const bool d = k.Kegel && f.durchmesser();
  a.gueltig = true;
  a.einheit = f.einheit();
  a.koerper = k.KoerperGefunden;
  for (int i = 0; i < kN; ++i) {
    a.werte[i] = Wert(k, i);
    a.texte[i] = f.editText(i);
    a.ergebnisse[i] = i <= 10 ? k.Ergebnistexte[i] : Ergebnistext(a.werte[i], i, d, sep);
  }
  a.werttexte = k.Werttexte;
  Danach(k, f, a);
}

// Choices in a row start from the same state. From LE the numbers are
// taken as they are, in the unit chosen; into LE they stay as they are.
void Vorbereiten(const TKoerper& k, const FormPort& f, TEinheitAusgang& a, TEinheit neu) {
  if (!Unveraendert(k, f, a) || f.einheit() == TEinheit::LE || neu == TEinheit::LE)
    Festhalten(k, f, a);
  if (a.einheit == TEinheit::LE) a.einheit = neu;
}

bool Eigen(const TEinheitAusgang& a, int i) {
  return a.texte[i] != a.ergebnisse[i];
}

// The first quantity the pass wrote that shows now and would show as 0,00
// in unit u; 0 where there is none.
int Verschwindet(const TKoerper& k, const TEinheitAusgang& a, TEinheit u, bool d, char sep) {
  for (int i = 1; i < kN; ++i) {
    const TArt art = ArtDerGroesse(i);
    if (!HatEinheit(art) || Eigen(a, i)) continue;
    const double w = Angezeigt(WertUmrechnen(a.werte[i], art, a.einheit, u), i, d);
    if (AlsNull(w, sep) && !AlsNull(Angezeigt(Wert(k, i), i, d), sep)) return i;
  }
  return 0;
}

// The window as the pass sees it, with nothing shown: what the pass would
// make of the converted body, before it is run on the window.
class TProbe : public FormPort {
 public:
  TProbe(const FormPort& f, TEinheit e, const std::array<std::string, kN>& texte)
      : f_(f), einheit_(e), texte_(texte) {}
  void setCaption(Beschriftung b, std::string_view t) override { captions_[b] = std::string(t); }
  std::string caption(Beschriftung b) const override {
    const auto it = captions_.find(b);
    return it == captions_.end() ? f_.caption(b) : it->second;
  }
  std::vector<bool> checkBoxStates() const override { return f_.checkBoxStates(); }
  std::array<bool, 3> zusatzAuswahl() const override { return f_.zusatzAuswahl(); }
  std::string editText(int i) const override { return texte_.at(static_cast<std::size_t>(i)); }
  void setEditText(int i, std::string_view t) override {
    texte_.at(static_cast<std::size_t>(i)) = std::string(t);
  }
  void setEditsRed(bool) override {}
  void setDrawingVisible(bool) override {}
  void Zeichnen() override {}
  char decimalSeparator() const override { return f_.decimalSeparator(); }
  TEinheit einheit() const override { return einheit_; }
  void setEinheit(TEinheit e) override { einheit_ = e; }
  bool durchmesser() const override { return f_.durchmesser(); }

  // The pass would end with another status or other names.
  bool andereBeschriftung() const {
    for (const auto& [b, t] : captions_)
      if (b != Beschriftung::debug && t != f_.caption(b)) return true;
    return false;
  }

 private:
  const FormPort& f_;
  std::map<Beschriftung, std::string> captions_;
  TEinheit einheit_;
  std::array<std::string, kN> texte_;
};

bool Nahe(double a, double b) {
  return Gleich(a, b) || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Whether a pass on the converted body computes that body again, under the
// same status: not where the ticks changed since the pass that computed it,
// or the body was not the pass's (the status label's solver).
bool WiederGleich(TKoerper k, const FormPort& f, TEinheit neu,
                  const std::array<std::string, kN>& texte) {
  const TKoerper vorher = k;
  TProbe probe(f, neu, texte);
  try {
    Ausrechnen(k, probe);
  } catch (const TFehler&) {
    return false;
  }
  if (!k.KoerperGefunden || probe.andereBeschriftung()) return false;
  for (int i = 1; i < kN; ++i)
    if (!Nahe(k.Groesse(i), vorher.Groesse(i))) return false;
  return true;
}

std::string Aufzaehlung(const std::vector<std::string>& e) {
  if (e.empty()) return "Passend ist hier keine Einheit.";
  if (e.size() == 1) return "Passend ist hier nur " + e[0] + ".";
  std::string t = "Passend sind hier " + e[0];
  for (std::size_t j = 1; j + 1 < e.size(); ++j) t += ", " + e[j];
  return t + " und " + e.back() + ".";
}

}  // namespace

double WertUmrechnen(double w, TArt art, TEinheit von, TEinheit nach) {
  if (von == nach || !HatEinheit(art) || von == TEinheit::LE || nach == TEinheit::LE ||
      !std::isfinite(w) || w == 0)
    return w;
  return ZiffernZuZahl(Umrechnen(Ziffern(w), art, von, nach));
}

std::string EinheitUngeeignet(const TKoerper& k, const FormPort& f, TEinheitAusgang& a,
                              TEinheit neu) {
  const TEinheit alt = f.einheit();
  // LE on either side keeps the numbers, so nothing new shows as 0,00.
  if (neu == alt || neu == TEinheit::LE || alt == TEinheit::LE) return {};
  Vorbereiten(k, f, a, neu);
  if (!a.koerper) return {};
  const char sep = f.decimalSeparator();
  const bool d = k.Kegel && f.durchmesser();
  const int i = Verschwindet(k, a, neu, d, sep);
  if (i == 0) return {};
  std::vector<std::string> passend;
  for (TEinheit u : kEinheiten)
    if (u != TEinheit::LE && Verschwindet(k, a, u, d, sep) == 0) passend.push_back(Einheitname(u));
  const TArt art = ArtDerGroesse(i);
  const double w = Angezeigt(WertUmrechnen(a.werte[i], art, a.einheit, neu), i, d);
  const std::string name =
      Durchmesser(i, d) ? (i == nr::A1 ? "d1" : "d2") : std::string(GroessenName(i, k.Kegel));
  return "In " + std::string(Einheitname(neu)) + " würde " + name + " = " +
         ZiffernText(Ziffern(w, 5), sep) + " " + Einheitzeichen(neu, art) + " als " +
         Wertformat(w, sep) + " angezeigt. " + Aufzaehlung(passend);
}

void EinheitWaehlen(TKoerper& k, FormPort& f, TEinheitAusgang& a, TEinheit neu) {
  if (neu == f.einheit()) return;
  Vorbereiten(k, f, a, neu);
  const char sep = f.decimalSeparator();
  const bool d = k.Kegel && f.durchmesser();
  // Everything is worked out before anything changes: a value beyond a
  // double leaves the window as it was.
  std::array<double, kN> werte{};
  std::array<std::string, kN> texte;
  std::array<bool, kN> eigen{};
  for (int i = 0; i < kN; ++i) {
    const TArt art = ArtDerGroesse(i);
    werte[i] = a.koerper ? WertUmrechnen(a.werte[i], art, a.einheit, neu) : Wert(k, i);
    // Without a body every text is converted by its digits, as typed.
    eigen[i] = !a.koerper || i == 0 || Eigen(a, i);
    texte[i] = eigen[i] ? TextUmrechnen(a.texte[i], i, sep, a.einheit, neu)
                        : Ergebnistext(werte[i], i, d, sep);
  }
  std::array<std::string, 11> ergebnisse;
  std::array<std::string, 11> werttexte;
  for (int i = 0; i <= 10; ++i) {
    if (a.koerper && i > 0) {
      ergebnisse[i] = werttexte[i] = Ergebnistext(werte[i], i, d, sep);
    } else {
      ergebnisse[i] = TextUmrechnen(a.ergebnisse[i], i, sep, a.einheit, neu);
      werttexte[i] = TextUmrechnen(a.werttexte[i], i, sep, a.einheit, neu);
    }
  }

  TKoerper neuK = k;
  for (int i = 1; i < kN && a.koerper; ++i) {
    if (i <= 10) neuK.Werte[i] = werte[i];
    neuK.Groesse(i) = werte[i];
  }
  neuK.Ergebnistexte = ergebnisse;
  neuK.Werttexte = werttexte;
  const bool nochmal = a.koerper && WiederGleich(neuK, f, neu, texte);

  std::string status = f.caption(Beschriftung::Feld);
  f.setEinheit(neu);
  k = std::move(neuK);
  for (int i = 0; i < kN; ++i) f.setEditText(i, texte[i]);
  if (nochmal) {
    // Computed again from the converted values, so that the Rechenweg and
    // the status follow; what the user typed and has not entered yet stays
    // typed.
    Ausrechnen(k, f);
    status = f.caption(Beschriftung::Feld);
    for (int i = 0; i < kN; ++i)
      if (eigen[i]) f.setEditText(i, texte[i]);
  } else if (a.koerper) {
    f.Zeichnen();
  }
  // An edit's change says "Kegel" in a cone: the status stays the pass's.
  f.setCaption(Beschriftung::Feld, status);
  Danach(k, f, a);
}

void DurchmesserGewechselt(TKoerper& k, FormPort& f, TEinheitAusgang& a) {
  if (!k.Kegel) return;
  const bool an = f.durchmesser();
  const char sep = f.decimalSeparator();
  constexpr std::array<int, 2> kRadien{nr::A1, nr::A2};
  // A row of unit choices goes on from its start where the first two edits
  // there showed the pass's results; else this view is the new start.
  const bool weiter = Unveraendert(k, f, a) && a.koerper &&
                      std::ranges::none_of(kRadien, [&](int i) { return Eigen(a, i); });
  // Worked out before anything changes: a diameter beyond a double leaves
  // the window as it was.
  std::array<std::string, 3> ergebnis, ausgang;
  std::array<bool, 3> eigen{};
  for (int i : kRadien) {
    eigen[i] = f.editText(i) != k.Ergebnistexte[i];
    if (k.KoerperGefunden) ergebnis[i] = Ergebnistext(Wert(k, i), i, an, sep);
    if (weiter) ausgang[i] = Ergebnistext(a.werte[i], i, an, sep);
  }
  const std::string status = f.caption(Beschriftung::Feld);
  // The texts by their digits; with a body its results from the values.
  DurchmesserWechseln(k, f, an);
  for (int i : kRadien) {
    if (!k.KoerperGefunden) break;
    k.Ergebnistexte[i] = k.Werttexte[i] = ergebnis[i];
    if (!eigen[i]) f.setEditText(i, ergebnis[i]);
  }
  // d1 and d2, or r1 and r2; the status stays the pass's.
  Veraenderung(k, f);
  if (k.KoerperGefunden) f.Zeichnen();
  f.setCaption(Beschriftung::Feld, status);
  if (weiter) {
    for (int i : kRadien) a.texte[i] = a.ergebnisse[i] = ausgang[i];
    Danach(k, f, a);
  } else {
    Festhalten(k, f, a);
  }
}

bool NurEinheitGewaehlt(const TKoerper& k, const FormPort& f, const TEinheitAusgang& a) {
  if (!a.koerper || !Unveraendert(k, f, a)) return false;
  for (int i = 0; i <= 10; ++i)
    if (f.editText(i) != k.Ergebnistexte[i]) return false;
  return true;
}

}  // namespace fm
