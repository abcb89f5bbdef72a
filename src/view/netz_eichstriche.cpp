/*
 * Turns the graduation marks of a vessel into labelled marks for the net, with trailing zeros cut
 * from the labels.
 */
#include "view/netz_eichstriche.h"

#include "calc/anwendung.h"
#include "calc/groessen.h"

namespace fm {

std::string KurzeMenge(std::string s, char sep) {
  const std::size_t blank = s.find(' ');
  const std::size_t komma = s.find(sep);
  // Without a decimal part the text stays whole, so "100 ml" keeps its zeros.
  if (komma == std::string::npos || (blank != std::string::npos && komma > blank)) return s;
  const std::size_t ende = blank == std::string::npos ? s.size() : blank;
  std::size_t i = ende;
  while (i > komma + 1 && s[i - 1] == '0') --i;
  // "1,00 l" has lost both zeros here, so the separator goes too.
  if (i == komma + 1) i = komma;
  s.erase(i, ende - i);
  return s;
}

std::string Mengentext(double v, const TZahlformat& f) {
  const std::string l = InLitern(v, f);
  return l.empty() ? MitEinheit(v, TArt::Volumen, f) : l;
}

std::vector<TNetzMarke> NetzEichstriche(const TKoerper& k, bool aufDeckflaeche, double schritt,
                                        const TZahlformat& f) {
  const TGefaess g = Gefaess(k, aufDeckflaeche);
  std::vector<TNetzMarke> marken;
  // With the body turned over, positions count from the other end: g.hs 10 and m.hs 3 give 7.
  for (const TEichstrich& m : Eichstriche(g, schritt))
    marken.push_back(
        {aufDeckflaeche ? g.hs - m.hs : m.hs, KurzeMenge(Mengentext(m.menge, f), f.sep)});
  return marken;
}

}  // namespace fm
