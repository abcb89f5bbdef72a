// The exercises' texts: a few sentence patterns per level, with and without
// a context, phrased as textbooks do. Every value comes from the exercise's
// data, formatted once by Wertangabe.

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/anwendung.h"
#include "calc/aufgabe.h"
#include "calc/namen.h"
#include "calc/wertformat.h"
#include "calc/zahltext.h"

namespace fm {

namespace {

using namespace nr;

// A quantity in words: with article (nominative, accusative) and with "sein".
struct TWort {
  // Lower case throughout, because the form also stands inside a sentence; where it opens one, the
  // callers pass it through Gross.
  const char* nom;
  // Used after "Berechne" and "hat". It differs from nom only for masculine nouns, e.g. "der
  // untere Radius" becomes "den unteren Radius".
  const char* akk;
  // The possessive refers to the Pyramidenstumpf or Kegelstumpf, both masculine, hence "sein" and
  // "seine" whatever the context is. It serves the "Wie groß ist ..." pattern.
  const char* sein;
};

// Picks the wording by quantity and body. The pointers go to string literals, so a TWort may be
// copied and kept freely.
TWort Wort(const TMass& m, bool kegel) {
  switch (m.groesse) {
    case A1:
      // Tested before kegel: an edge given as a diameter belongs to a cone as well, so the other
      // order would call it a radius.
      if (m.durchmesser)
        return {"der untere Durchmesser", "den unteren Durchmesser", "sein unterer Durchmesser"};
      if (kegel) return {"der untere Radius", "den unteren Radius", "sein unterer Radius"};
      return {"die untere Grundkante", "die untere Grundkante", "seine untere Grundkante"};
    case A2:
      if (m.durchmesser)
        return {"der obere Durchmesser", "den oberen Durchmesser", "sein oberer Durchmesser"};
      if (kegel) return {"der obere Radius", "den oberen Radius", "sein oberer Radius"};
      return {"die obere Grundkante", "die obere Grundkante", "seine obere Grundkante"};
    case H: return {"die Höhe", "die Höhe", "seine Höhe"};
    case HS:
      // On a cone the slant height and the lateral edge are the same line, so HS and S share one
      // word there; on a pyramid they differ.
      if (kegel) return {"die Mantellinie", "die Mantellinie", "seine Mantellinie"};
      return {"die Seitenhöhe", "die Seitenhöhe", "seine Seitenhöhe"};
    case S:
      if (kegel) return {"die Mantellinie", "die Mantellinie", "seine Mantellinie"};
      return {"die Seitenkante", "die Seitenkante", "seine Seitenkante"};
    case G1:
      return {"die untere Grundfläche", "die untere Grundfläche", "seine untere Grundfläche"};
    case G2: return {"die obere Grundfläche", "die obere Grundfläche", "seine obere Grundfläche"};
    case V: return {"das Volumen", "das Volumen", "sein Volumen"};
    case O: return {"die Oberfläche", "die Oberfläche", "seine Oberfläche"};
    case M: return {"die Mantelfläche", "die Mantelfläche", "seine Mantelfläche"};
    case ALPHA:
    case BETA:
      if (kegel)
        return {"der Neigungswinkel der Mantellinie", "den Neigungswinkel der Mantellinie",
                "sein Neigungswinkel der Mantellinie"};
      if (m.groesse == ALPHA)
        return {"der Neigungswinkel der Seitenflächen", "den Neigungswinkel der Seitenflächen",
                "sein Neigungswinkel der Seitenflächen"};
      return {"der Neigungswinkel der Seitenkanten", "den Neigungswinkel der Seitenkanten",
              "sein Neigungswinkel der Seitenkanten"};
    case HG:
      if (kegel)
        return {"die Höhe des ganzen Kegels", "die Höhe des ganzen Kegels",
                "die Höhe seines ganzen Kegels"};
      return {"die Höhe der ganzen Pyramide", "die Höhe der ganzen Pyramide",
              "die Höhe seiner ganzen Pyramide"};
    case FUELLHOEHE: return {"die Füllhöhe", "die Füllhöhe", "seine Füllhöhe"};
    case FUELLMENGE: return {"die Füllmenge", "die Füllmenge", "seine Füllmenge"};
    case MASSE: return {"die Masse", "die Masse", "seine Masse"};
    case DICHTE: return {"die Dichte", "die Dichte", "seine Dichte"};
  }
  // Reached only for a number without a case above. The empty strings keep the pointers valid for
  // callers that append them.
  return {"", "", ""};
}

// Pieces appended one after the other: a literal in front of a temporary
// string would set off GCC's false restrict warning at -O3.
std::string Kette(std::initializer_list<std::string_view> teile) {
  std::string t;
  // The views may point into temporaries built in the caller's argument list. Those live until the
  // end of the full expression, so copying here is in time; a list stored for later use would
  // dangle.
  for (std::string_view s : teile) t += s;
  return t;
}

// Capitalises the first byte only if it is an ASCII letter, so a text starting with a multi-byte
// character such as an umlaut stays unchanged. The words passed here begin with d or e.
std::string Gross(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// "a, b und c".
std::string Aufzaehlung(const std::vector<std::string>& teile) {
  std::string t;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    // The conditional is evaluated before the append. With three parts, i = 1 adds ", " and i = 2,
    // the last, adds " und "; a single part gets no separator and an empty list gives an empty
    // string.
    if (i > 0) t += i + 1 == teile.size() ? " und " : ", ";
    t += teile[i];
  }
  return t;
}

// The body: Fall 0 "ein quadratischer Pyramidenstumpf", 1 after "einem",
// 2 after "eines".
std::string Koerper(int ecken, int fall) {
  // The cone takes no adjective, so only the genitive differs; the article always comes from the
  // caller.
  if (ecken == 0) return fall == 2 ? "Kegelstumpfs" : "Kegelstumpf";
  // Adjective ending after the article: "ein quadratischer", but "einem" or "eines quadratischen".
  // Both adjectives of a regular body take it, so six corners with fall 2 give "regelmäßigen
  // sechsseitigen Pyramidenstumpfs".
  const char* endung = fall == 0 ? "er " : "en ";
  std::string t;
  if (ecken == 4) {
    t = std::string("quadratisch") + endung;
  } else {
    std::string seitig;
    switch (ecken) {
      case 3: seitig = "dreiseitig"; break;
      case 5: seitig = "fünfseitig"; break;
      case 6: seitig = "sechsseitig"; break;
      case 8: seitig = "achtseitig"; break;
      // Corner counts without a word of their own are written as digits: 7 gives "7-seitig", which
      // then takes the same ending as the others.
      default: seitig = std::to_string(ecken) + "-seitig";
    }
    t = std::string("regelmäßig") + endung + seitig + endung;
  }
  return t + (fall == 2 ? "Pyramidenstumpfs" : "Pyramidenstumpf");
}

// How a context is spoken of. saechlich chooses between "es" and "er" in later sentences; gefaess
// chooses "(Boden)" and "(Öffnung)" over "(unten)" and "(oben)", and lets a volume be phrased with
// "fasst".
struct TDing {
  const char* nom;  // "Ein Eimer"
  bool saechlich;
  bool gefaess;
};

TDing Ding(TKontext k) {
  switch (k) {
    case TKontext::Blumentopf: return {"Ein Blumentopf", false, true};
    case TKontext::Eimer: return {"Ein Eimer", false, true};
    case TKontext::Turmdach: return {"Ein Turmdach", true, false};
    case TKontext::Lampenschirm: return {"Ein Lampenschirm", false, false};
    case TKontext::Messbecher: return {"Ein Messbecher", false, true};
    // The fixed material suits only the texts of MitKontext. MitAnwendung builds its own opening
    // for a Werkstück, since the material is drawn there.
    case TKontext::Werkstueck: return {"Ein Werkstück aus Stahl", true, false};
    case TKontext::Keiner: break;
  }
  return {"", false, false};
}

std::string MitSymbol(const TAngabe& g, bool kegel) {
  return Symbol(g.mass, kegel) + " = " + Wertangabe(g.wert, g.mass);
}

// The asked unit where the text must say it.
std::string Einheitshinweis(const TMass& m, TEinheit grund) {
  // Comes first because a volume in litres still carries the body's unit in einheit, so the
  // comparison with grund further down would not notice it.
  if (m.liter) return " (in l)";
  const TArt art = ArtDerGroesse(m.groesse);
  // Always stated: grund is a unit of length and says nothing about whether a mass is wanted in g
  // or kg.
  if (art == TArt::Masse || art == TArt::Dichte) return Kette({" (in ", Einheitangabe(m), ")"});
  // Angles are left out since they are in degrees whatever einheit holds. For the rest, a hint is
  // needed only where the asked unit is not the one the body is calculated in.
  if (art != TArt::Winkel && m.einheit != grund)
    return Kette({" (in ", Einheitzeichen(m.einheit, art), ")"});
  return "";
}

// With symbole the result is like "Berechne V und O."; without it each symbol follows its noun, as
// in "Berechne das Volumen V und die Oberfläche O.". The unit hint is added in both forms.
std::string Frage(const Aufgabe& a, bool symbole) {
  const bool kegel = a.ecken == 0;
  std::vector<std::string> t;
  for (const TMass& m : a.gefragt) {
    const std::string sym = Symbol(m, kegel) + Einheitshinweis(m, a.grundeinheit);
    t.push_back(symbole ? sym : Kette({Wort(m, kegel).akk, " ", sym}));
  }
  return Kette({"Berechne ", Aufzaehlung(t), "."});
}

// Writes the text of a bare body in one of three patterns: words with symbols, symbols only, or a
// closing "Wie groß" question. A vorlage other than 0 or 1 takes the last one.
std::string OhneKontext(const Aufgabe& a) {
  const bool kegel = a.ecken == 0;
  std::vector<std::string> gegeben;
  switch (a.vorlage) {
    case 0: {
      for (const TAngabe& g : a.gegeben)
        gegeben.push_back(Kette({Wort(g.mass, kegel).akk, " ", MitSymbol(g, kegel)}));
      return Kette(
          {"Ein ", Koerper(a.ecken, 0), " hat ", Aufzaehlung(gegeben), ". ", Frage(a, false)});
    }
    case 1: {
      for (const TAngabe& g : a.gegeben) gegeben.push_back(MitSymbol(g, kegel));
      return Kette({"Von einem ", Koerper(a.ecken, 1), " sind gegeben: ", Aufzaehlung(gegeben),
                    ". ", Frage(a, true)});
    }
    default: {
      for (const TAngabe& g : a.gegeben) gegeben.push_back(MitSymbol(g, kegel));
      std::vector<std::string> gefragt;
      for (const TMass& m : a.gefragt)
        gefragt.push_back(Kette(
            {Wort(m, kegel).sein, " ", Symbol(m, kegel), Einheitshinweis(m, a.grundeinheit)}));
      // The verb follows the number of asked quantities: "Wie groß ist sein Volumen V?" for one,
      // "sind" for two or more.
      return Kette({"Gegeben ist ein ", Koerper(a.ecken, 0), " mit ", Aufzaehlung(gegeben),
                    ". Wie groß ", gefragt.size() == 1 ? "ist " : "sind ", Aufzaehlung(gefragt),
                    "?"});
    }
  }
}

// Builds the text in order: the form, both edges in one phrase if possible, a sentence for each
// remaining given, then the question. Pattern 1 adds symbols to the remaining givens, and pattern
// 2 gives each edge its own sentence.
std::string MitKontext(const Aufgabe& a) {
  const bool kegel = a.ecken == 0;
  const TDing d = Ding(a.kontext);
  const std::string er = d.saechlich ? "es" : "er";
  const bool symbole = a.vorlage == 1;
  // The full stop is held back until after the edge phrase, which continues this same sentence.
  std::string t = std::string(d.nom) + " hat die Form eines " + Koerper(a.ecken, 2);

  // Both edges in one phrase, with where they are.
  const TAngabe* unten = nullptr;
  const TAngabe* oben = nullptr;
  for (const TAngabe& g : a.gegeben) {
    if (g.mass.groesse == A1) unten = &g;
    if (g.mass.groesse == A2) oben = &g;
  }
  const bool kanten = unten && oben && a.vorlage != 2;
  if (kanten) {
    // The lower edge decides the noun for both. This relies on the two edges being given alike,
    // both as diameters or both as radii, as Versuch sets them up.
    const char* mehrzahl = unten->mass.durchmesser ? "Durchmessern"
                           : kegel                 ? "Radien"
                                                   : "Grundkanten";
    t += std::string(" mit den ") + mehrzahl + " " + Wertangabe(unten->wert, unten->mass) +
         (d.gefaess ? " (Boden) und " : " (unten) und ") + Wertangabe(oben->wert, oben->mass) +
         (d.gefaess ? " (Öffnung)" : " (oben)");
  }
  t += ".";
  for (const TAngabe& g : a.gegeben) {
    // Compares addresses rather than quantities, so exactly the two entries already written are
    // skipped. This is why the loop must run over a.gegeben by reference.
    if (kanten && (&g == unten || &g == oben)) continue;
    const std::string w = Wertangabe(g.wert, g.mass);
    if (g.mass.groesse == H && !symbole) {
      t += Kette({" ", Gross(er), " ist ", w, " hoch."});
    } else if (g.mass.groesse == V && d.gefaess) {
      t += Kette({" ", Gross(er), " fasst ", w, "."});
    } else {
      t += Kette({" ", Gross(Wort(g.mass, kegel).nom), " ",
                  symbole ? Symbol(g.mass, kegel) + " " : std::string(), "beträgt ", w, "."});
    }
  }
  t += " ";
  // The short questions fit only a single asked quantity; with several, Frage lists them all in
  // one sentence. Pattern 1 also leaves out the short height question, because that would drop the
  // symbol.
  if (a.gefragt.size() == 1 && a.gefragt[0].groesse == H && !symbole) {
    t += Kette({"Wie hoch ist ", er, "?"});
  } else if (a.gefragt.size() == 1 && a.gefragt[0].groesse == V && a.gefragt[0].liter &&
             d.gefaess) {
    t += Kette({"Wie viel Liter fasst ", er, "?"});
  } else {
    t += Frage(a, false);
  }
  return t;
}

// "Stahl" for "Eisen/Stahl", "Holz" for "Holz (Fichte)".
std::string Stoff(int material) {
  // Needs a valid place in kMaterialien; the -1 for "no material" must not get here. MitAnwendung
  // calls this only where a density is given, and Versuch sets the material before it adds one.
  std::string_view n = kMaterialien[material].name;
  if (const std::size_t strich = n.find('/'); strich != std::string_view::npos)
    n = n.substr(strich + 1);
  // Without " (" the search returns npos and substr keeps the whole name.
  return std::string(n.substr(0, n.find(" (")));
}

// Finds the first given of the quantity, or null. The pointer leads into a.gegeben and holds only
// while that vector is unchanged.
const TAngabe* Angabe(const Aufgabe& a, int groesse) {
  for (const TAngabe& g : a.gegeben)
    if (g.mass.groesse == groesse) return &g;
  return nullptr;
}

// A vessel filled, or a Werkstück of a material, with the body's givens as
// the context texts write them and the questions of the body in use last.
std::string MitAnwendung(const Aufgabe& a) {
  // Unlike the other two text builders, this one does not look at a.vorlage: there is a single
  // wording for each quantity of the body in use.
  const bool kegel = a.ecken == 0;
  const TDing d = Ding(a.kontext);
  const bool werkstueck = a.kontext == TKontext::Werkstueck;
  const std::string er = d.saechlich ? "es" : "er";
  // The material is named only when its density is given. When the mass is given and the density
  // asked, naming it would give the answer away.
  std::string t = werkstueck ? (Angabe(a, DICHTE) ? "Ein Werkstück aus " + Stoff(a.material)
                                                  : std::string("Ein Werkstück"))
                             : std::string(d.nom);
  t += " hat die Form eines " + Koerper(a.ecken, 2);
  const TAngabe* unten = Angabe(a, A1);
  const TAngabe* oben = Angabe(a, A2);
  if (unten && oben) {
    const char* mehrzahl = unten->mass.durchmesser ? "Durchmessern"
                           : kegel                 ? "Radien"
                                                   : "Grundkanten";
    t += Kette({" mit den ", mehrzahl, " ", Wertangabe(unten->wert, unten->mass),
                d.gefaess ? " (Boden) und " : " (unten) und ", Wertangabe(oben->wert, oben->mass),
                d.gefaess ? " (Öffnung)" : " (oben)"});
  }
  t += ".";
  for (const TAngabe& g : a.gegeben) {
    const std::string w = Wertangabe(g.wert, g.mass);
    switch (g.mass.groesse) {
      case A1:
      case A2:
        // Leaves the switch when the opening sentence already holds both edges. A lone edge falls
        // through to the general "beträgt" sentence, which also serves the quantities without a
        // case of their own.
        if (unten && oben) break;
        [[fallthrough]];
      default: t += Kette({" ", Gross(Wort(g.mass, kegel).nom), " beträgt ", w, "."}); break;
      case H: t += Kette({" ", Gross(er), " ist ", w, " hoch."}); break;
      case FUELLHOEHE:
        t += Kette({" ", Gross(er), " ist bis zur Höhe ", w, " mit Wasser gefüllt."});
        break;
      // Said with its question.
      case FUELLMENGE: break;
      case DICHTE: t += Kette({" ", Stoff(a.material), " hat die Dichte ", w, "."}); break;
      case MASSE: t += Kette({" ", Gross(er), " wiegt ", w, "."}); break;
    }
  }
  // Body quantities are gathered for one "Berechne" sentence, while those of the body in use
  // become questions of their own. The two are joined at the end, so the body comes first whatever
  // the order in a.gefragt.
  std::vector<std::string> koerper;
  std::string fragen;
  for (const TMass& m : a.gefragt) {
    switch (m.groesse) {
      case FUELLHOEHE:
        // Asking for the fill height requires a given fill volume, since the pointer is used
        // without a test. The templates that ask for one of the two give the other.
        fragen += Kette({" In welcher Höhe über dem Boden muss der Eichstrich für ",
                         Wertangabe(Angabe(a, FUELLMENGE)->wert, Angabe(a, FUELLMENGE)->mass),
                         " stehen? Gib die Füllhöhe in ", Einheitangabe(m), " an."});
        break;
      case FUELLMENGE:
        fragen += m.liter ? " Wie viel Liter Wasser sind darin?"
                          : Kette({" Wie viel Wasser (in ", Einheitangabe(m), ") ist darin?"});
        break;
      case MASSE:
        fragen += Kette({" Wie schwer ist ", er, Einheitshinweis(m, a.grundeinheit), "?"});
        break;
      case DICHTE:
        fragen += Kette({" Welche Dichte hat der Stoff", Einheitshinweis(m, a.grundeinheit), "?"});
        break;
      default:
        koerper.push_back(
            Kette({Wort(m, kegel).akk, " ", Symbol(m, kegel), Einheitshinweis(m, a.grundeinheit)}));
    }
  }
  if (!koerper.empty()) t += Kette({" Berechne ", Aufzaehlung(koerper), "."});
  return t + fragen;
}

}  // namespace

std::string Symbol(const TMass& m, bool kegel) {
  // Only the two edges can be diameters, so whatever is not A1 here is A2.
  if (m.durchmesser) return m.groesse == A1 ? "d1" : "d2";
  // In a cone the slant height is the lateral edge: s.
  if (kegel && m.groesse == HS) return "s";
  return std::string(GroessenName(m.groesse, kegel));
}

std::string Wertangabe(double wert, const TMass& m) {
  std::string t = Wertformat(wert, ',');
  // Zeros may go only after a decimal comma: "2,50" becomes "2,5", but "100" must stay. With an
  // exponent the last zeros belong to the power of ten, so such a text is left alone.
  if (t.find(',') != std::string::npos && t.find('E') == std::string::npos) {
    while (t.back() == '0') t.pop_back();
    // If all decimals were zeros the comma is left over: "24,00" shrinks to "24," and then to
    // "24".
    if (t.back() == ',') t.pop_back();
  }
  const std::string z = Einheitangabe(m);
  if (z.empty()) return t;
  // The degree sign follows the number directly, as in "65°"; other units are set off by a space.
  return ArtDerGroesse(m.groesse) == TArt::Winkel ? t + z : t + " " + z;
}

std::string Einheitangabe(const TMass& m) {
  // Decided before the kind of quantity is looked at, because einheit does not apply to a volume
  // in litres.
  if (m.liter) return "l";
  const TArt art = ArtDerGroesse(m.groesse);
  if (art == TArt::Masse && m.kilogramm) return "kg";
  return Einheitzeichen(m.einheit, art);
}

std::string Aufgabentext(const Aufgabe& a) {
  bool anwendung = false;
  // One given of the body in use is enough to choose MitAnwendung, whatever the context; the asked
  // quantities are not consulted.
  for (const TAngabe& g : a.gegeben) anwendung = anwendung || Anwendungsgroesse(g.mass.groesse);
  std::string t = anwendung                       ? MitAnwendung(a)
                  : a.kontext == TKontext::Keiner ? OhneKontext(a)
                                                  : MitKontext(a);
  // Depends on a.loesung, so Loesen has to run before this function. Called earlier, the text
  // would be written without the request for all solutions.
  if (a.loesung.size() > 1) t += " Gib alle Lösungen an.";
  return t;
}

}  // namespace fm

namespace fm {

std::vector<std::string> AnwendungsRechenweg(const Aufgabe& a, std::size_t k, char sep) {
  using namespace nr;
  std::vector<std::string> z;
  // A body number outside the solution yields no lines rather than an access past the end.
  if (k >= a.loesung.size()) return z;
  const TGroessen& g = a.loesung[k];
  const bool kegel = a.ecken == 0;
  const std::string e = Einheitname(a.grundeinheit);
  const std::string kubik = Einheitzeichen(a.grundeinheit, TArt::Volumen);
  const std::string flaeche = Einheitzeichen(a.grundeinheit, TArt::Flaeche);
  // The answers' rule: two decimals, never an exponent.
  const auto zahl = [&](double w) { return Zahltext(w, sep); };
  const std::string u = kegel ? "r" : "a";
  const std::string u1 = std::string(GroessenName(A1, kegel)),
                    u2 = std::string(GroessenName(A2, kegel));
  const std::string gx = "Gr(x)";
  // The edge and base at height x, and the volume up to it.
  const auto bisX = [&](double x) {
    // Edges grow linearly with height. With a1 = 10, a2 = 20, h = 30 and x = 15 the edge is 10 +
    // 10 · 15 / 30 = 15.
    const double ex = g[A1] + (g[A2] - g[A1]) * x / g[H];
    // Cross-sections are similar to the base, so areas go with the square of the edge, for a
    // circle as for any polygon. In the example a square base of 100 becomes 100 · 1.5 · 1.5 =
    // 225.
    const double gr = g[G1] * (ex / g[A1]) * (ex / g[A1]);
    z.push_back(Kette({u,
                       "(x) = ",
                       u1,
                       " + (",
                       u2,
                       " − ",
                       u1,
                       ") · x / h = ",
                       zahl(g[A1]),
                       " + (",
                       zahl(g[A2]),
                       " − ",
                       zahl(g[A1]),
                       ") · ",
                       zahl(x),
                       " / ",
                       zahl(g[H]),
                       " = ",
                       zahl(ex),
                       " ",
                       e}));
    z.push_back(Kette({gx, " = Gr1 · (", u, "(x) / ", u1, ")² = ", zahl(gr), " ", flaeche}));
    return gr;
  };
  for (std::size_t j = 0; j < a.gefragt.size(); ++j) {
    const TMass& m = a.gefragt[j];
    // Prefers the stored answer, so that the working ends in the very number kept with the
    // exercise; Wert computes it only if no answers are stored for body k.
    const double antwort = k < a.antworten.size() ? a.antworten[k][j] : Wert(a, k, m);
    const std::string w = Kette({zahl(antwort), " ", Einheitangabe(m)});
    switch (m.groesse) {
      case FUELLMENGE: {
        const TAngabe* x = Angabe(a, FUELLHOEHE);
        const double xg = InGrundeinheit(x->wert, x->mass, a.grundeinheit);
        const double gr = bisX(xg);
        // The frustum formula applied to the filled part, with x as its height. Base 100, section
        // 225 and x = 15 give 15 / 3 · (100 + 150 + 225) = 2375.
        const double v = xg / 3 * (g[G1] + std::sqrt(g[G1] * gr) + gr);
        std::string t = Kette({"Füllmenge = x / 3 · (Gr1 + √(Gr1 · ", gx, ") + ", gx,
                               ") = ", zahl(xg), " / 3 · (", zahl(g[G1]), " + √(", zahl(g[G1]),
                               " · ", zahl(gr), ") + ", zahl(gr), ") = ", zahl(v), " ", kubik});
        // The converted result is appended only if the asked unit differs from the body's;
        // otherwise the same number would appear twice.
        if (m.liter || m.einheit != a.grundeinheit) t += " = " + w;
        z.push_back(t);
        break;
      }
      case FUELLHOEHE: {
        const TAngabe* v = Angabe(a, FUELLMENGE);
        const double vg = InGrundeinheit(v->wert, v->mass, a.grundeinheit);
        // The height is not solved for here: the answer is brought to the body's unit and used to
        // work out the section area shown beside it. The lines therefore state the equation and
        // then its solution.
        const double x = InGrundeinheit(antwort, m, a.grundeinheit);
        const double gr = g[G1] * std::pow((g[A1] + (g[A2] - g[A1]) * x / g[H]) / g[A1], 2);
        z.push_back(Kette({"x / 3 · (Gr1 + √(Gr1 · ", gx, ") + ", gx, ") = ", zahl(vg), " ", kubik,
                           " mit ", u, "(x) = ", u1, " + (", u2, " − ", u1, ") · x / h"}));
        z.push_back(Kette({"⇒ Füllhöhe x = ", w, " (", gx, " = ", zahl(gr), " ", flaeche, ")"}));
        break;
      }
      case MASSE: {
        const TAngabe* r = Angabe(a, DICHTE);
        // Densities are in g/cm³, so the volume is converted to cm³ even when the body is in
        // metres; otherwise the product would not be in grams.
        const double cm3 = g[V] * KubikzentimeterJeEinheit(a.grundeinheit);
        std::string t = Kette({"Masse = Dichte · V = ", Wertangabe(r->wert, r->mass), " · ",
                               zahl(cm3), " cm³ = ", zahl(cm3 * r->wert), " g"});
        if (m.kilogramm) t += " = " + w;
        z.push_back(t);
        break;
      }
      case DICHTE: {
        const TAngabe* ms = Angabe(a, MASSE);
        const double cm3 = g[V] * KubikzentimeterJeEinheit(a.grundeinheit);
        // Brings the mass to grams to match g/cm³: 9.4 kg become 9400, and over 1200 cm³ that
        // gives about 7.83.
        const double gramm = ms->mass.kilogramm ? ms->wert * 1000 : ms->wert;
        z.push_back(
            Kette({"Dichte = Masse / V = ", zahl(gramm), " g / ", zahl(cm3), " cm³ = ", w}));
        break;
      }
      default: break;
    }
  }
  return z;
}

}  // namespace fm
