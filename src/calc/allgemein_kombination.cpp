// The general solver's combination classes and its status texts.

#include <algorithm>
#include <string>
#include <vector>

#include "calc/allgemein_intern.h"
#include "calc/namen.h"

namespace fm {

namespace allgemein {

// Checks run from the slant and edge lengths to the areas to H, and the first contradiction found
// is the one returned. A pair is compared only if both are given, and equal values pass. An empty
// result means no specific reason, which Statustext turns into its general wording.
std::string Grund(std::array<int, 3> nr, const TGroessen& w, bool kegel) {
  auto hat = [&](int i) { return Enthaelt(nr, i); };
  auto name = [&](int i) { return std::string(GroessenName(i, kegel)); };
  const std::pair<int, int> laenger[] = {{HS, H}, {S, H}, {S, HS}};
  for (auto [lang, kurz] : laenger)
    if (hat(lang) && hat(kurz) && w[lang] < w[kurz])
      return name(lang) + " kürzer als " + name(kurz);
  for (int teil : {G1, G2, M})
    if (hat(O) && hat(teil) && w[teil] > w[O]) return name(teil) + " größer als O";
  // The texts are written out here: quantity HG reads as H, and quantity H as h.
  if (hat(HG) && hat(H) && w[HG] < w[H]) return "H kürzer als h";
  return "";
}

namespace {

// Givens named bases first, as a school book states them.
std::string Gegebene(std::array<int, 3> g, bool kegel) {
  // Walking this fixed row instead of g gives the same text for any order of the givens, and names
  // a number that occurs twice only once.
  static constexpr int kReihe[] = {A1, A2, G1, G2, H, HS, S, V, O, M, ALPHA, BETA, HG};
  std::vector<std::string> namen;
  for (int i : kReihe)
    if (Enthaelt(g, i)) namen.emplace_back(GroessenName(i, kegel));
  std::string t;
  for (std::size_t j = 0; j < namen.size(); ++j) {
    // Three names read "x, y und z", two read "x und y".
    if (j > 0) t += j + 1 == namen.size() ? " und " : ", ";
    t += namen[j];
  }
  return t;
}

// Every text a combination of three can give: dependent, an angle out of
// range, one to four bodies, and each reason for none.
void Statustexte(const std::array<int, 3>& g, bool kegel, std::vector<std::string>& texte) {
  const TKombinationsart art = Kombinationsart(g, kegel);
  TLoesung l;
  // Bedingt also gets the dependent text but goes on, as it may still have bodies; only Abhaengig
  // ends here.
  if (art.art != TKombination::Bestimmt) {
    l.art = TLoesungsart::Abhaengig;
    l.paar = art.paar;
    texte.push_back(Statustext(l, g, kegel, 0));
    if (art.art == TKombination::Abhaengig) return;
  }
  for (int i : g) {
    if (i != ALPHA && i != BETA) continue;
    l.art = TLoesungsart::KeinKoerper;
    l.grund = std::string(GroessenName(i, kegel)) + " zwischen 0° und 180°";
    texte.push_back(Statustext(l, g, kegel, 0));
  }
  l.art = TLoesungsart::Koerper;
  for (int anzahl = 1; anzahl <= 4; ++anzahl) texte.push_back(Statustext(l, g, kegel, anzahl));
  TGroessen w{};
  w.fill(1);
  l.art = TLoesungsart::KeinKoerper;
  // With all givens at 0, raising one to 2 makes it larger than the others. For S, H and V,
  // raising H gives S = 0 < 2 and so the text for S shorter than H. It goes back to 0 so that just
  // one stands out at a time.
  for (int i : g) w[i] = 0;  // every shorter / larger reason that can occur
  for (int i : g) {
    w[i] = 2;
    l.grund = Grund(g, w, kegel);
    texte.push_back(Statustext(l, g, kegel, 0));
    w[i] = 0;
  }
  l.grund.clear();
  texte.push_back(Statustext(l, g, kegel, 0));
}

}  // namespace

}  // namespace allgemein

using namespace allgemein;

// The order of the tests decides which relation is named: for a cone with H, HS and S the triple
// comes before the pair HS, S.
TKombinationsart Kombinationsart(std::array<int, 3> g, bool kegel) {
  auto hat = [&](int i) { return Enthaelt(g, i); };
  if (hat(A1) && hat(G1)) return {TKombination::Abhaengig, {A1, G1}};
  if (hat(A2) && hat(G2)) return {TKombination::Abhaengig, {A2, G2}};
  if (hat(H) && hat(HS) && hat(S)) return {TKombination::Abhaengig, {H, HS, S}};
  if (kegel && hat(HS) && hat(S)) return {TKombination::Abhaengig, {HS, S}};
  if (hat(ALPHA) && hat(BETA)) return {TKombination::Abhaengig, {ALPHA, BETA}};
  // 0 stands for no angle, which works because quantity numbers start at 1. Both angles together
  // have already returned above.
  const int winkel = hat(ALPHA) ? ALPHA : hat(BETA) ? BETA : 0;
  if (winkel) {
    // The angle fixes h, hs and s from any one of them.
    std::vector<int> laengen;
    for (int i : {H, HS, S})
      if (hat(i)) laengen.push_back(i);
    // Beside an angle there is room for two lengths at most; a single one leaves the third given
    // free.
    if (laengen.size() == 2) return {TKombination::Abhaengig, {laengen[0], laengen[1], winkel}};
    // The angle and H fix the larger base.
    if (hat(HG))
      for (int i : {A1, G1, A2, G2})
        if (hat(i)) return {TKombination::Bedingt, {i, winkel, HG}};
  }
  return {TKombination::Bestimmt, {}};
}

// The givens and anzahl matter only for Koerper, where a count of 1 is left out and 2 adds ", 2
// Körper". Abhaengig names l.paar instead, which must hold at least two entries.
std::string Statustext(const TLoesung& l, std::array<int, 3> gegeben, bool kegel, int anzahl) {
  switch (l.art) {
    case TLoesungsart::Koerper:
      return Gegebene(gegeben, kegel) + " gegeben" +
             (anzahl == 1 ? "" : ", " + std::to_string(anzahl) + " Körper");
    case TLoesungsart::KeinKoerper:
      return l.grund.empty() ? "kein Körper zu diesen Werten" : "kein Körper: " + l.grund;
    case TLoesungsart::Unbestimmt: return "Körper nicht bestimmt: unendlich viele";
    case TLoesungsart::Abhaengig: {
      // A pair is filled up by repeating its second entry, which Gegebene still names once.
      std::array<int, 3> p{l.paar[0], l.paar[1], l.paar.size() > 2 ? l.paar[2] : l.paar[1]};
      return Gegebene(p, kegel) + " hängen zusammen";
    }
  }
  return "";
}

std::vector<std::string> AlleStatustexte() {
  std::vector<std::string> texte;
  for (bool kegel : {false, true}) {
    for (int a = 1; a <= kGroessen; ++a)
      for (int b = a + 1; b <= kGroessen; ++b)
        for (int c = b + 1; c <= kGroessen; ++c) Statustexte({a, b, c}, kegel, texte);
    TLoesung l;
    l.art = TLoesungsart::Unbestimmt;
    // The numbers are arbitrary, as the text for Unbestimmt ignores them.
    texte.push_back(Statustext(l, {1, 2, 3}, kegel, 0));
  }
  std::sort(texte.begin(), texte.end());
  // unique drops only neighbouring duplicates, so the sort has to come first.
  texte.erase(std::unique(texte.begin(), texte.end()), texte.end());
  return texte;
}

}  // namespace fm
