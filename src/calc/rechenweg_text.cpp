/*
 * Turns the step record of a calculation on a frustum, cone or pyramid into German working lines,
 * as plain text or HTML. Both entry points at the end build a TSchreiber and call Zeilen, which
 * writes the givens, walks the record in order and ends with Schluss. An ordinary step goes
 * through Schritt: Vorlage chooses a formula template, Einsetzen fills it with names and then with
 * numbers, and Formelzeile adds the result. The methods share the line buffer z_, the sections in
 * abschnitte_ that index into it, the flag gescheitert_ for the closing lines, and ohneKante_,
 * which suppresses an edge step that was already written.
 */
#include "calc/rechenweg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/allgemein.h"
#include "calc/einheit.h"
#include "calc/fehler.h"
#include "calc/groessen.h"
#include "calc/koerpername.h"
#include "calc/namen.h"
#include "calc/rechenweg_schreiber.h"
#include "calc/zahltext.h"

namespace fm {

namespace rechenweg {

using namespace nr;

// A regular n-gon with edge a has the inradius a / (2 · tan(180°/n)). For four corners tan 45° =
// 1, which leaves a / 2: edges 10 and 4 give (6 / 2)² = 9. The placeholders are filled later, so a
// template using this must have the two edges in slots 0 and 1.
std::string Inkreisdifferenz(bool quadrat) {
  return quadrat ? "(({0} − {1}) / 2)²" : "(({0} − {1}) / (2 · tan(180°/{n})))²";
}

std::string TSchreiber::Name(int i) const {
  return std::string(GroessenName(i, kegel_));
}

std::string TSchreiber::Beschreibung(int i) const {
  // A cone's s is the slant line of its lateral surface.
  if (kegel_ && i == S) return "Mantellinie";
  return std::string(GroessenBeschreibung(i, kegel_));
}

// A negative number put into a formula stands in parentheses.
std::string TSchreiber::Zahl(double x) const {
  // The prefix looked for is the typographic minus, not the ASCII hyphen. The texts for NaN and
  // negative infinity already begin with a parenthesis, so they are not wrapped twice.
  const std::string t = Vorzeichenzahl(x);
  return t.rfind("−", 0) == 0 ? "(" + t + ")" : t;
}

// Two decimals, as the answers; a value that would show as 0,00 keeps three
// significant digits, so that no factor of a formula reads as zero.
std::string TSchreiber::Vorzeichenzahl(double x) const {
  // NaN and infinity must leave here, before the logarithm below is cast to int.
  if (std::isnan(x)) return "(keine Zahl)";
  if (std::isinf(x)) return x > 0 ? "∞" : "(−∞)";
  TZahlstil stil;
  stil.sep = f_.sep;
  const double betrag = std::fabs(x);
  // From 0.005 upwards two decimals show at least 0,01. Below that, 0.00123 has the logarithm
  // −2.91, floored −3, so 2 + 3 = 5 decimals give 0,00123; 15 is the cap. Zero is excluded because
  // its logarithm is −∞, which has no int value.
  if (betrag > 0 && betrag < 0.005)
    stil.nachkomma = std::min(15, 2 - static_cast<int>(std::floor(std::log10(betrag))));
  return Zahltext(x, stil);
}

std::string TSchreiber::Wert(double x, TArt art) const {
  const std::string t = Zahl(x);
  const std::string e = Einheitzeichen(f_.einheit, art);
  // A degree sign follows the number directly, other units after a space. As the text comes from
  // Zahl, a negative value keeps its parentheses in front of the unit.
  if (!std::isfinite(x) || e.empty()) return t;
  return art == TArt::Winkel ? t + e : t + " " + e;
}

std::string TSchreiber::MitLitern(double x, int i) const {
  std::string t = Wert(x, i);
  // The comparison is also false for NaN, so neither a negative volume nor a missing one gets a
  // litre reading.
  if (i == V && x >= 0) {
    // In m a large volume is in m³ already.
    double wert = 0;
    std::string_view einheit;
    if (InLiterfamilie(x, f_, wert, einheit)) {
      const std::string liter = Vorzeichenzahl(wert) + " " + std::string(einheit);
      // If both readings come out as the same text, a second "=" would only repeat the first.
      if (liter != t) t += " = " + liter;
    }
  }
  return t;
}

// The template's slots must match the order in which the step's numbers lie in ein, since
// Einsetzen pairs formula, namen and ein by index, and Kette fills ein from namen. The angle and
// whole-height cases also look at ein[0] and ein[1] to choose their form, so a caller that builds
// a step by hand must set these first.
TVorlage TSchreiber::Vorlage(const TSchritt& s) const {
  const int z = s.groesse;
  switch (s.formel) {
    case TFormel::Grundflaeche:
      // A base area's index is its edge's plus 5: z − 5 is the edge of area z, and z + 5 in the
      // next case is the area of edge z.
      if (kegel_) return {"π · {0}²", {z - 5}};
      if (Quadrat()) return {"{0}²", {z - 5}};
      return {"{n} · {0}² / (4 · tan(180°/{n}))", {z - 5}};
    case TFormel::KanteAusGrundflaeche:
      if (kegel_) return {"√({0} / π)", {z + 5}};
      if (Quadrat()) return {"√({0})", {z + 5}};
      return {"√(4 · {0} · tan(180°/{n}) / {n})", {z + 5}};
    // With G1 = 16, G2 = 4 and h = 3 the volume is 3 / 3 · (16 + 8 + 4) = 28; the next case turns
    // this round to 3 · 28 / 28 = 3.
    case TFormel::Volumen: return {"{2} / 3 · ({0} + √({0} · {1}) + {1})", {G1, G2, H}};
    case TFormel::HoeheAusVolumen: return {"3 · {0} / ({1} + √({1} · {2}) + {2})", {V, G1, G2}};
    case TFormel::SeitenhoeheAusHoehe:
      if (kegel_) return {"√({2}² + ({0} − {1})²)", {A1, A2, H}};
      return {"√({2}² + " + Inkreisdifferenz(Quadrat()) + ")", {A1, A2, H}};
    case TFormel::HoeheAusSeitenhoehe:
      if (kegel_) return {"√({2}² − ({0} − {1})²)", {A1, A2, HS}};
      return {"√({2}² − " + Inkreisdifferenz(Quadrat()) + ")", {A1, A2, HS}};
    // A lateral face is a symmetric trapezoid, so its slanted edge is offset by half the
    // difference of the parallel edges, whatever the corner count. In a cone both lengths are the
    // same line, and the template is just the other quantity.
    case TFormel::SeitenkanteAusSeitenhoehe:
      if (kegel_) return {"{2}", {A1, A2, HS}};
      return {"√({2}² + (({0} − {1}) / 2)²)", {A1, A2, HS}};
    case TFormel::SeitenhoeheAusSeitenkante:
      if (kegel_) return {"{2}", {A1, A2, S}};
      return {"√({2}² − (({0} − {1}) / 2)²)", {A1, A2, S}};
    case TFormel::Mantel:
      if (kegel_) return {"π · {2} · ({0} + {1})", {A1, A2, S}};
      // The pyramid has n trapezoids of height hs, each with the mean of the two edges as its
      // width.
      return {"{n} · ({0} + {1}) / 2 · {2}", {A1, A2, HS}};
    case TFormel::SeitenhoeheAusMantel:
      if (kegel_) return {"{0} / (π · ({1} + {2}))", {M, A1, A2}};
      return {"2 · {0} / ({n} · ({1} + {2}))", {M, A1, A2}};
    case TFormel::Oberflaeche: return {"{0} + {1} + {2}", {M, G1, G2}};
    case TFormel::MantelAusOberflaeche: return {"{0} − {1} − {2}", {O, G1, G2}};
    case TFormel::FehlendeFlaeche: return {"{0} − {1} − {2}", {O, M, AndereGrundflaeche(z)}};
    // This is the positive root of the volume formula, read as a quadratic in the square root of
    // the missing area. With the other area 16, h = 3 and V = 28: √(28 − 12) − 4 / 2 = 2, squared
    // 4.
    case TFormel::FehlendeGrundflaeche:
      return {"(√(3 · {2} / {1} − 3 · {0} / 4) − √({0}) / 2)²", {AndereGrundflaeche(z), H, V}};
    // The root gives the difference of the inradii, and 2 · tan(180°/n) turns it into a difference
    // of edges, which is 2 for a square. Square base with the other edge 4, h = 4 and hs = 5: 4 +
    // 2 · 3 = 10. The difference is added, so the result is the larger edge.
    case TFormel::GroessereKante:
      if (kegel_) return {"{0} + √({2}² − {1}²)", {AndereGrundflaeche(z), H, HS}};
      if (Quadrat()) return {"{0} + 2 · √({2}² − {1}²)", {AndereGrundflaeche(z), H, HS}};
      return {"{0} + 2 · tan(180°/{n}) · √({2}² − {1}²)", {AndereGrundflaeche(z), H, HS}};
    case TFormel::Gleich: return {"{0}", {z == S ? HS : S}};
    case TFormel::OAusGrundflaechen: return {"2 · ({0} + {1})", {G1, G2}};
    // Equal edges mean upright faces and edges. This has to be settled first, as the general form
    // would divide by zero; its template has no placeholders, so no numbers are put in.
    case TFormel::Flaechenwinkel:
    case TFormel::Kantenwinkel: {
      // tan α = h / (ρ1 − ρ2), ρ written out (β: the circumradii R).
      if (s.ein[0] == s.ein[1]) return {"90°", {}};
      // α is measured on the face and runs over the inradii, β on the edge and runs over the
      // circumradii a / (2 · sin(180°/n)). For a square the latter is a / √2.
      const bool flaeche = s.formel == TFormel::Flaechenwinkel;
      std::string lauf = "{0} − {1}";
      if (!kegel_ && Quadrat())
        lauf = flaeche ? "({0} − {1}) / 2" : "({0} − {1}) / √2";
      else if (!kegel_)
        lauf = flaeche ? "({0} − {1}) / (2 · tan(180°/{n}))" : "({0} − {1}) / (2 · sin(180°/{n}))";
      // Above 90° where the top is the larger base.
      const std::string vor = s.ein[1] > s.ein[0] ? "180° + " : "";
      // With a larger top the divisor is negative and so is the arctangent; adding 180° gives the
      // obtuse angle. Cone with radii 1 below and 4 above, h = 3: arctan(3 / −3) = −45°, hence
      // 135°.
      return {vor + "arctan({2} / (" + lauf + "))", {A1, A2, H}};
    }
    // By similar triangles the whole height is to h as the larger edge is to the difference of the
    // edges: edges 10 and 4 with h = 6 give 6 · 10 / 6 = 10. The two forms keep the divisor
    // positive.
    case TFormel::GanzeHoehe:
      if (s.ein[1] > s.ein[0]) return {"{2} · {1} / ({1} − {0})", {A1, A2, H}};
      return {"{2} · {0} / ({0} − {1})", {A1, A2, H}};
    case TFormel::Spitzenhoehe: return {"{0} − {1}", {HG, H}};
    // Here the step's quantity is the base area the cut-off top stands on, not the result, which
    // is why Ergebnis sets the unit itself.
    case TFormel::Spitzenvolumen: return {"{0} · ({1} − {2}) / 3", {z, HG, H}};
    default: return VorlageAllgemein(s);
  }
}

// The formula with names (s null) or with the numbers the step read.
std::string TSchreiber::Einsetzen(const TVorlage& v, const TSchritt* s) const {
  std::string t;
  for (std::size_t i = 0; i < v.formel.size(); ++i) {
    // A placeholder is three bytes: brace, one character, brace. The other bytes are copied
    // singly, which leaves the multi-byte UTF-8 signs intact; the skip of 2 further down and the
    // loop's own increment pass over the placeholder.
    if (v.formel[i] == '{' && i + 2 < v.formel.size() && v.formel[i + 2] == '}') {
      const char c = v.formel[i + 1];
      if (c == 'n')
        t += s ? std::to_string(r_.Ecken()) : "n";
      else if (!s)
        t += Name(v.namen[c - '0']);
      else
        t += Zahl(s->ein[c - '0']) +
             (ArtDerGroesse(v.namen[c - '0']) == TArt::Winkel && std::isfinite(s->ein[c - '0'])
                  ? "°"
                  : "");
      i += 2;
    } else {
      t += v.formel[i];
    }
  }
  return t;
}

// Why the relation of step s failed, as the numbers it read show it.
std::string TSchreiber::Grund(const TSchritt& s) const {
  // The kind of failure is known only from the start of the abort message. Where kind and formula
  // together have no wording of their own below, the message itself is returned.
  const std::string& meldung = r_.Abbruch();
  const bool ungueltig =
      meldung.rfind(TGleitkommaFehler::text(TGleitkommaFehler::Art::Ungueltig), 0) == 0;
  const bool null =
      meldung.rfind(TGleitkommaFehler::text(TGleitkommaFehler::Art::DivisionDurchNull), 0) == 0;
  const std::string wurzel = "Wurzel aus einer negativen Zahl: ";
  if (ungueltig) {
    switch (s.formel) {
      case TFormel::HoeheAusSeitenhoehe:
        if (kegel_) return wurzel + Name(HS) + " ist kürzer als " + Name(A1) + " − " + Name(A2);
        return wurzel + "hs ist kürzer als der Unterschied der Inkreisradien";
      case TFormel::SeitenhoeheAusSeitenkante:
        return wurzel + "s ist kürzer als (" + Name(A1) + " − " + Name(A2) + ") / 2";
      case TFormel::GroessereKante: return wurzel + "hs ist kürzer als h";
      // The step's quantity is the edge, so the area under the root lies 5 above it.
      case TFormel::KanteAusGrundflaeche: return wurzel + Name(s.groesse + 5) + " ist negativ";
      case TFormel::FehlendeGrundflaeche:
        return wurzel + "V ist zu klein für " + Name(AndereGrundflaeche(s.groesse)) + " und h";
      default: break;
    }
  }
  if (null) {
    switch (s.formel) {
      case TFormel::SeitenhoeheAusMantel:
        return "Division durch Null: " + Name(A1) + " + " + Name(A2) + " ist 0";
      case TFormel::HoeheAusVolumen: return "Division durch Null: beide Grundflächen sind 0";
      case TFormel::FehlendeGrundflaeche: return "Division durch Null: h ist 0";
      default: break;
    }
  }
  return meldung;
}

// The result of step s with its unit; the volume also in the litre family.
std::string TSchreiber::Ergebnis(const TSchritt& s) const {
  // The two steps on the cut-off top need their kind set by hand, since their recorded quantity
  // does not describe the result. A real volume goes through MitLitern instead.
  TArt art = ArtDerGroesse(s.groesse);
  if (s.formel == TFormel::Spitzenhoehe) art = TArt::Laenge;
  if (s.formel == TFormel::Spitzenvolumen) art = TArt::Volumen;
  if (s.groesse == V && s.formel != TFormel::Spitzenvolumen) return MitLitern(s.ergebnis, V);
  return Wert(s.ergebnis, art);
}

bool TSchreiber::IstGegeben(int i) const {
  for (int j = 0; j < r_.GegebenAnzahl(); ++j)
    if (r_.Gegeben()[j] == i) return true;
  return false;
}

// The givens as typed: a cone's diameters as diameters.
std::string TSchreiber::Gegebene() const {
  std::string t;
  for (int j = 0; j < r_.GegebenAnzahl(); ++j) {
    const int i = r_.Gegeben()[j];
    if (j > 0) t += ", ";
    const double w = r_.Werte()[i];
    const std::string getippt = Getippt(i);
    // The record holds a radius even where a diameter was entered, so the value is doubled below
    // unless Getippt supplies the text as typed.
    const bool d = durchmesser_ && (i == A1 || i == A2);
    if (d)
      t += i == A1 ? "d1 = " : "d2 = ";
    else
      t += Name(i) + " = ";
    if (!getippt.empty())
      t += getippt;
    else if (d)
      t += Wert(2 * w, i);
    else
      t += MitLitern(w, i);
  }
  return t.empty() ? "nichts angekreuzt" : t;
}

// A step's heading; its lines follow until the next.
void TSchreiber::Kopf(int groesse, const std::string& name, const std::string& was, int& nummer) {
  // An end of 0 marks a section as still open. Its end is the index of the next heading, so ranges
  // are half-open; an end already set by Zeilen is kept, which leaves lines written in between
  // outside any section.
  if (!abschnitte_.empty() && abschnitte_.back().bis == 0) abschnitte_.back().bis = z_.size();
  abschnitte_.push_back({groesse, z_.size(), 0, {}});
  z_.push_back(std::to_string(++nummer) + ". " + name + " (" + was + ")");
}

// A radius from the diameter given, before the solvers' steps.
void TSchreiber::Radius(int i, int& nummer) {
  const double r = r_.Werte()[i];
  Kopf(i, Name(i), Beschreibung(i), nummer);
  // The diameter is recovered from the stored radius: 5 is written as 10,00 / 2 = 5,00 with the
  // unit.
  z_.push_back("   " + Name(i) + " = " + (i == A1 ? "d1" : "d2") + " / 2 = " + Zahl(2 * r) +
               " / 2 = " + Wert(r, i));
}

// A diameter from the radius computed, after the solvers' steps.
void TSchreiber::Durchmesser(int i, double r, int& nummer) {
  const std::string d = i == A1 ? "d1" : "d2";
  Kopf(i, d, i == A1 ? "unterer Durchmesser" : "oberer Durchmesser", nummer);
  abschnitte_.back().braucht = {i};
  z_.push_back("   " + d + " = 2 · " + Name(i) + " = 2 · " + Zahl(r) + " = " + Wert(2 * r, i));
}

// An unfinished step gets no result at the end of its line; Schritt follows it with the reason.
std::string TSchreiber::Formelzeile(const TSchritt& s, const std::string& name) const {
  const TVorlage v = Vorlage(s);
  std::string zeile = "   " + name + " = " + Einsetzen(v, nullptr);
  // "s = hs" needs no numbers put in, "α = 90°" has none.
  const std::string zahlen = Einsetzen(v, &s);
  // A template of three bytes is a lone placeholder, where the numbers would only repeat the
  // result. "90°" takes four bytes in UTF-8 and is caught by the second test, because filling it
  // in changes nothing.
  if (v.formel.size() != 3 && zahlen != v.formel) zeile += " = " + zahlen;
  if (s.fertig) zeile += " = " + Ergebnis(s);
  return zeile;
}

// Special entries are handed on or dropped before a heading is written, so they use up no number
// here. For the rest the heading must come before the list of needed quantities, because Kopf
// creates the section that the list belongs to.
void TSchreiber::Schritt(int j, int& nummer) {
  const TSchritt& s = r_[j];
  if (s.probe) return;  // the check of a body of the general solver
  if (s.formel == TFormel::Loesung) return Loesung(j, nummer);
  if (s.formel == TFormel::FehlendeGrundflaeche) return FehlendeGrundflaeche(s, nummer);
  // Shown with the quadratic already.
  if (s.formel == TFormel::KanteAusGrundflaeche && s.groesse == ohneKante_) {
    // The mark is good for one step only; a later step for the same edge is written in full.
    ohneKante_ = 0;
    return;
  }
  const int z = s.groesse;
  // The cut-off top has no quantity of its own.
  std::string name = Name(z), was = Beschreibung(z);
  const std::string spitze = kegel_ ? "des abgeschnittenen Kegels" : "der abgeschnittenen Pyramide";
  int groesse = z;
  if (s.formel == TFormel::Spitzenhoehe) {
    name = "h Spitze";
    was = "Höhe " + spitze;
    groesse = 0;
  } else if (s.formel == TFormel::Spitzenvolumen) {
    name = "V Spitze";
    was = "Volumen " + spitze;
    groesse = 0;
  }
  Kopf(groesse, name, was, nummer);
  // Unused slots of a template are 0 and name no quantity.
  for (int i : Vorlage(s).namen)
    if (i > 0) abschnitte_.back().braucht.push_back(i);
  z_.push_back(Formelzeile(s, name));
  if (s.fertig) return;
  // The flag makes Schluss leave out the diameters and state that the fields hold no body.
  gescheitert_ = true;
  z_.push_back("   Hier bricht die Rechnung ab: " + Grund(s) + ".");
}

// In such an entry the quantity field holds a THinweis code. For a negative given, ein[0] holds
// the index of the quantity concerned.
void TSchreiber::Hinweis(const TSchritt& s) {
  switch (static_cast<THinweis>(s.groesse)) {
    case THinweis::ZuViele:
      z_.push_back(
          "Mehr als drei Größen sind angekreuzt: nur drei ankreuzen, die übrigen Haken "
          "entfernen.");
      return;
    case THinweis::GehtNicht:
      // The corner count is tested first: with 1 or 2 corners the advice is to change it, however
      // many quantities are ticked.
      if (!kegel_ && (r_.Ecken() == 1 || r_.Ecken() == 2))
        z_.push_back(
            "Eine Grundfläche braucht mindestens 3 Ecken (0 Ecken: Kegel): die Eckenzahl "
            "ändern.");
      else if (r_.GegebenAnzahl() < 3)
        z_.push_back("Weniger als drei Größen sind angekreuzt: genau drei Größen ankreuzen.");
      else
        z_.push_back("Diese Auswahl legt keinen Körper fest: genau drei Größen ankreuzen.");
      return;
    case THinweis::Negativ: {
      const int i = static_cast<int>(s.ein[0]);
      gescheitert_ = true;
      z_.push_back(Name(i) + " = " + Wert(r_.Werte()[i], i) +
                   " ist negativ: Längen, Flächen und Volumen sind nie negativ. Einen positiven "
                   "Wert eingeben.");
      return;
    }
  }
}

// The unknown of a search, in the dative.
const char* Unbekannte(TUnbekannte u, bool mitHs, bool kegel) {
  switch (u) {
    // Both callers put in the edge's name themselves in this case, since only they know which edge
    // was searched.
    case TUnbekannte::Kante: return "";
    case TUnbekannte::Neigung:
      if (kegel) return "dem Neigungswinkel der Mantellinie";
      return mitHs ? "dem Neigungswinkel der Seitenflächen" : "dem Neigungswinkel der Seitenkanten";
    case TUnbekannte::Differenz: return "dem Unterschied der Inkreisradien";
    case TUnbekannte::Summe: return "der Summe der Inkreisradien";
    case TUnbekannte::Hoehe: return "der Höhe h";
    case TUnbekannte::Anteil: return "dem Anteil h / H an der Höhe der ganzen Pyramide";
    case TUnbekannte::Form: return "dem kleineren Inkreisradius je Höhe";
  }
  return "";
}

// The general solver: its equations, how they were solved, each body.
void TSchreiber::Allgemein(const TSchritt& gl, std::string_view status) {
  // A step that failed before its result holds whatever was there: no kind.
  const bool bekannt = gl.ergebnis >= 0 && gl.ergebnis < 16;
  // The range test also rejects NaN, whose conversion to int would be undefined.
  const auto art = static_cast<TLoesungsart>(bekannt ? static_cast<int>(gl.ergebnis) : -1);
  if (art == TLoesungsart::Abhaengig) {
    z_.push_back(std::string(status) +
                 ": die eine Größe folgt aus der anderen, zusammen legen sie keinen Körper fest. "
                 "Eine von ihnen abwählen und eine andere Größe ankreuzen.");
    return;
  }
  if (art == TLoesungsart::Unbestimmt) {
    z_.push_back(
        "Zu diesen Werten gibt es unendlich viele Körper (flache oder leere): einen Wert "
        "ungleich 0 eingeben oder andere Größen ankreuzen.");
    return;
  }
  z_.push_back("Die drei gegebenen Größen sind drei Gleichungen für " + Name(A1) + ", " + Name(A2) +
               " und h.");
  // In this entry ein[0] is 0 for a closed solution, ein[1] holds the kind of unknown, ein[2] the
  // edge where that is the unknown, and the quantity field names the given whose equation is left.
  const int suchen = static_cast<int>(gl.ein[0]);
  if (suchen == 0) {
    z_.push_back("Sie lassen sich geschlossen auflösen (ohne Suche).");
  } else {
    const auto u = static_cast<TUnbekannte>(static_cast<int>(gl.ein[1]));
    const bool mitHs = IstGegeben(HS);
    const std::string unbekannt =
        u == TUnbekannte::Kante ? Name(static_cast<int>(gl.ein[2])) : Unbekannte(u, mitHs, kegel_);
    const int y = gl.groesse;
    // A made-up step serves only to fetch the forward formula from Vorlage and print it with
    // names. Left at zero, both edges would be equal and an angle's template would shrink to
    // "90°"; the 1 in the first slot prevents that.
    TSchritt vorwaerts{};
    vorwaerts.groesse = static_cast<std::int8_t>(y);
    vorwaerts.ein[0] = 1;  // an angle's formula as for a1 > a2
    switch (y) {
      case H: vorwaerts.formel = TFormel::Gleich; break;
      case HS: vorwaerts.formel = TFormel::SeitenhoeheAusHoehe; break;
      case S: vorwaerts.formel = TFormel::SeitenkanteAusSeitenhoehe; break;
      case V: vorwaerts.formel = TFormel::Volumen; break;
      case O: vorwaerts.formel = TFormel::Oberflaeche; break;
      case ALPHA: vorwaerts.formel = TFormel::Flaechenwinkel; break;
      case BETA: vorwaerts.formel = TFormel::Kantenwinkel; break;
      case HG: vorwaerts.formel = TFormel::GanzeHoehe; break;
      default: vorwaerts.formel = TFormel::Mantel; break;
    }
    std::string gleichung = Name(y);
    // For h the equation is just its name and value: the template of Gleich would name s instead.
    if (y != H) gleichung += " = " + Einsetzen(Vorlage(vorwaerts), nullptr);
    gleichung += " = " + MitLitern(r_.Werte()[y], y);
    z_.push_back("Aus den anderen beiden folgt jede Größe aus einer Unbekannten (" + unbekannt +
                 "); es bleibt die Gleichung");
    z_.push_back("   " + gleichung);
  }
  if (art == TLoesungsart::KeinKoerper) {
    gescheitert_ = true;
    z_.push_back(std::string(status) + ": keine Lösung mit " + Name(A1) + ", " + Name(A2) +
                 " und h ≥ 0.");
  }
}

// Why the givens are no body, where a solver flagged them.
void TSchreiber::KeinKoerper(const TSchritt& s) {
  // The quantity field holds a TGrund code here, and ein holds the values that the message quotes.
  gescheitert_ = true;
  std::string t = "kein Körper: ";
  switch (static_cast<TGrund>(s.groesse)) {
    case TGrund::MantelNegativ:
      t += "M = " + Wert(s.ein[0], M) + " ist negativ, O muss größer sein als " + Name(G1) + " + " +
           Name(G2) + ".";
      break;
    // The least volume for one base area and h is that of the full cone or pyramid, with the other
    // area 0: area 16 and h = 3 need at least 16 · 3 / 3 = 16.
    case TGrund::VolumenZuKlein:
      t += "V ist zu klein; zu " + Wert(s.ein[0], G1) + " und h = " + Wert(s.ein[1], H) +
           " gehört mindestens V = " + MitLitern(s.ein[0] * s.ein[1] / 3, V) + ".";
      break;
    case TGrund::HoeheUeberSeitenhoehe:
      t += "h = " + Wert(s.ein[0], H) + " ist größer als hs = " + Wert(s.ein[1], HS) +
           "; die Seitenhöhe ist nie kürzer als die Höhe.";
      break;
    // This leaves before a line is added; the flag set above still brings the closing sentence in
    // Schluss.
    case TGrund::Allgemein: return;
  }
  z_.push_back(t);
}

// The other bodies the general solver found, one line each.
void TSchreiber::Weitere(const std::vector<int>& andere) {
  if (andere.empty()) return;
  z_.push_back("");
  z_.push_back("Weitere Körper zu diesen Werten:");
  // Each body's line is gathered by going through the whole record again and taking its finished
  // steps in the order recorded.
  for (int koerper : andere) {
    std::string t;
    for (int j = 0; j < r_.Anzahl(); ++j) {
      const TSchritt& s = r_[j];
      if (s.koerper != koerper || !s.fertig || s.groesse < 1 || s.probe) continue;
      if (s.formel == TFormel::Spitzenvolumen) continue;  // no quantity of its own
      if (!t.empty()) t += ", ";
      t += Name(s.groesse) + " = " + MitLitern(s.ergebnis, s.groesse);
    }
    z_.push_back("   " + t);
  }
}

std::vector<std::string> TSchreiber::Zeilen(std::string_view status) {
  z_.clear();
  abschnitte_.clear();
  z_.push_back("Rechenweg");
  // Without a calculation there are no givens to list, so the text ends after one explanatory
  // line.
  if (!r_.Begonnen()) {
    if (!r_.Abbruch().empty())
      z_.push_back("Die Rechnung hat nicht begonnen: " + FehlerboxText(r_.Abbruch()) +
                   " In jedes Feld eine Zahl eingeben.");
    else
      z_.push_back("Noch keine Rechnung.");
    return z_;
  }
  z_.push_back(Koerpername(kegel_, r_.Ecken()));
  z_.push_back("Gegeben: " + Gegebene());
  z_.push_back("Status: " + std::string(status));
  z_.push_back("");

  int zeilen = 0;
  // The count decides whether rows get headings: a single row needs none.
  for (int j = 0; j < r_.Anzahl(); ++j) zeilen += r_[j].formel == TFormel::Zeile;
  // Besides numbering the headings, the counter tells whether a step has been written yet, which
  // decides on blank lines and on the rounding note.
  int nummer = 0;
  for (int j = 0; j < r_.GegebenAnzahl(); ++j) Umwandlung(r_.Gegeben()[j], nummer);
  if (durchmesser_)
    for (int i : {A1, A2})
      if (IstGegeben(i)) Radius(i, nummer);
  // The general solver's body shown, and its others.
  int gezeigt = 0, verschieden = 0;
  std::vector<int> andere;
  // The selection entries are read in a pass of their own, because the main loop must know the
  // body to show before it meets that body's steps. Quantity 0 marks the entry with the shown body
  // and the number of distinct ones; the others each name a further body.
  for (int j = 0; j < r_.Anzahl(); ++j) {
    const TSchritt& s = r_[j];
    if (s.formel != TFormel::Auswahl) continue;
    if (s.groesse == 0) {
      gezeigt = static_cast<int>(s.ein[0]);
      verschieden = static_cast<int>(s.ein[1]);
    } else {
      andere.push_back(static_cast<int>(s.ein[0]));
    }
  }
  auto schliessen = [&] {
    if (!abschnitte_.empty() && abschnitte_.back().bis == 0) abschnitte_.back().bis = z_.size();
  };
  bool koerper = false;      // a step of the general solver's body came
  bool keinKoerper = false;  // the row found the givens no body
  for (int j = 0; j < r_.Anzahl(); ++j) {
    const TSchritt& s = r_[j];
    // This relies on the order of the TFormel values: entries after Loesung close the open section
    // first, so that their lines are not counted as part of the preceding step.
    if (s.formel > TFormel::Loesung) schliessen();
    switch (s.formel) {
      case TFormel::Suchlauf: continue;
      case TFormel::Zeile:
        // A new row starts afresh: neither the suppressed edge nor a finding of no body may carry
        // over from the row before.
        ohneKante_ = 0;
        keinKoerper = false;
        if (zeilen > 1) {
          if (nummer > 0) z_.push_back("");
          z_.push_back("Rechnung aus " + Name(s.groesse) + ", " + Name(static_cast<int>(s.ein[0])) +
                       " und " + Name(static_cast<int>(s.ein[1])) + ":");
        }
        continue;
      case TFormel::KeinKoerper:
        KeinKoerper(s);
        keinKoerper = true;
        continue;
      case TFormel::NichtMoeglich:
        z_.push_back("nicht möglich: O muss größer sein als " + Name(G1) + " + " + Name(G2) +
                     " und als M + " + Name(G1) + " oder M + " + Name(G2) +
                     ". Vorgeschlagen wird O = 2 · (" + Name(G1) + " + " + Name(G2) +
                     "); einen größeren Wert für O eingeben.");
        continue;
      case TFormel::Hinweis: Hinweis(s); continue;
      case TFormel::Gleichungen:
        schliessen();
        if (nummer > 0) z_.push_back("");  // after givens converted or halved
        Allgemein(s, status);
        continue;
      case TFormel::Auswahl: continue;
      default: break;
    }
    // Finished steps of other bodies wait for Weitere. An unfinished one is let through, so that
    // Schritt can show where the calculation stopped and why.
    if (s.koerper != 0 && s.koerper != gezeigt && s.fertig) continue;
    // What a row fills in after finding no body is no working.
    if (keinKoerper) continue;
    // This comes once, before the first step belonging to a body, and only if there is more than
    // one to choose from.
    if (s.koerper != 0 && !koerper && verschieden > 1)
      z_.push_back("Gefunden: " + std::to_string(verschieden) + " Körper; gezeigt wird dieser:");
    koerper = koerper || s.koerper != 0;
    Schritt(j, nummer);
  }
  Schluss(gezeigt, andere, nummer);
  return z_;
}

// After the steps: the diameters, the other bodies, how the pass ended.
void TSchreiber::Schluss(int gezeigt, const std::vector<int>& andere, int& nummer) {
  // A cone shown by its diameters: each radius computed doubled at the end.
  if (durchmesser_ && !gescheitert_ && r_.Abbruch().empty())
    for (int i : {A1, A2})
      if (!IstGegeben(i) && std::isfinite(Koerperwert(i, gezeigt)))
        Durchmesser(i, Koerperwert(i, gezeigt), nummer);
  // The last section must end before the other bodies and closing notes are added, or it would
  // take in their lines.
  if (!abschnitte_.empty() && abschnitte_.back().bis == 0) abschnitte_.back().bis = z_.size();
  Weitere(andere);
  // An abort counts as failure even if no step recorded it, so this has to stand before the flag
  // is read below.
  if (!r_.Abbruch().empty()) {
    gescheitert_ = true;
    z_.push_back("Fehlermeldung: " + FehlerboxText(r_.Abbruch()));
  }
  if (r_.Voll()) z_.push_back("(Weitere Schritte sind nicht aufgezeichnet.)");
  z_.push_back("");
  if (gescheitert_) z_.push_back("Die Werte in den Feldern sind kein Körper.");
  if (nummer > 0)
    z_.push_back(
        "Angezeigt auf zwei Nachkommastellen gerundet; gerechnet wird mit den "
        "ungerundeten Werten.");
}

namespace {
// HTML of one line: escaped, ² and ³ as superscripts, √(…) as a root with its
// bar over the radicand.
std::string HtmlZeile(const std::string& zeile) {
  std::string t;
  std::vector<bool> wurzel;  // for each open bracket: a root's
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    const char c = zeile[i];
    if (zeile.compare(i, 4, "√(") == 0) {  // "√" is three bytes in UTF-8
      t += "√<span style=\"text-decoration: overline\">";
      wurzel.push_back(true);
      i += 3;
      continue;
    }
    if (c == '(') {
      wurzel.push_back(false);
      t += c;
      continue;
    }
    // The stack tells a root's end from an ordinary bracket. In √((a − b) / 2) the first closing
    // bracket matches an ordinary one and stays, the second ends the overline. One without a
    // partner falls through and is copied.
    if (c == ')' && !wurzel.empty()) {
      t += wurzel.back() ? "</span>" : ")";
      wurzel.pop_back();
      continue;
    }
    // Both superscripts are two bytes in UTF-8 with the same first byte, so the second one
    // decides, and the extra increment skips it.
    if (zeile.compare(i, 2, "²") == 0 || zeile.compare(i, 2, "³") == 0) {
      t += zeile[i + 1] == "²"[1] ? "<sup>2</sup>" : "<sup>3</sup>";
      ++i;
      continue;
    }
    switch (c) {
      case '&': t += "&amp;"; break;
      case '<': t += "&lt;"; break;
      case '>': t += "&gt;"; break;
      default: t += c;
    }
  }
  return t;
}
}  // namespace

}  // namespace rechenweg

using rechenweg::HtmlZeile;
using rechenweg::TSchreiber;

std::string RechenwegText(const TRechenweg& r, std::string_view status, const TZahlformat& f) {
  TSchreiber s(r, f);
  std::string t;
  for (const std::string& z : s.Zeilen(status)) t += z + "\n";
  return t;
}

std::string RechenwegHtml(const TRechenweg& r, std::string_view status, const TZahlformat& f) {
  TSchreiber s(r, f);
  const std::vector<std::string> zeilen = s.Zeilen(status);
  // Zeilen puts the title in before anything else, so there is a first line to use as the heading;
  // the loop starts after it.
  std::string t = "<html><head><meta charset=\"utf-8\"></head><body>\n<h3>" +
                  HtmlZeile(zeilen.front()) + "</h3>\n";
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    // Blank lines only separate blocks in the plain text; here the paragraph margins do that.
    if (zeilen[i].empty()) continue;
    // Three leading spaces mark the working lines under a heading. They are cut off and replaced
    // by a left margin.
    const bool eingerueckt = zeilen[i].rfind("   ", 0) == 0;
    t += eingerueckt ? "<p style=\"margin: 0 0 0 2em\">" + HtmlZeile(zeilen[i].substr(3)) + "</p>\n"
                     : "<p style=\"margin: 0.4em 0 0 0\">" + HtmlZeile(zeilen[i]) + "</p>\n";
  }
  return t + "</body></html>\n";
}

}  // namespace fm
