#pragma once
// The net at true size: the unit of the body's lengths, the scale, and the
// A4 pages that tile it with an overlap, in millimetres.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "calc/einheit.h"
#include "view/netz.h"

namespace fm {

// "R = 15,00 cm", "Winkel = 216,00°".
std::string Masstext(const TNetzMass& m, char sep, TEinheit e);
// All measures, a line per piece: "Kreisringausschnitt: R = 15,00 cm, …".
std::string Massliste(const TNetz& netz, char sep, TEinheit e);

inline constexpr double kA4Kurz = 210, kA4Lang = 297;
inline constexpr double kSeitenrand = 10;    // no printer prints to the edge
inline constexpr double kUeberlappung = 10;  // each page repeats this much of the next
inline constexpr double kFuss = 25;          // label, check line and plan below the net
inline constexpr double kPruefstrecke = 100;
inline constexpr int kSeitenMax = 50;

struct TRechteckD {
  double x = 0, y = 0, b = 0, h = 0;
  bool enthaelt(TPunktD p, double tol = 0) const {
    return p.x >= x - tol && p.x <= x + b + tol && p.y >= y - tol && p.y <= y + h + tol;
  }
};

// Page coordinates are millimetres from the page's top-left corner, y down;
// the sheet is the whole tiled area in the same units.
struct TSeitenplan {
  bool quer = false;
  double seiteB = kA4Kurz, seiteH = kA4Lang;
  TRechteckD feld;  // where a page shows its part of the sheet
  int spalten = 1, zeilen = 1;
  double mmJeEinheit = 10;  // a length of the net in millimetres on paper
  TPunktD versatz;          // the net's top-left corner on the sheet
  double netzB = 0, netzH = 0;
  TPunktD netzMin, netzMax;

  // A net in km has more pages than an int counts: capped, never wrapped.
  int seiten() const {
    return static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(),
                                                static_cast<long long>(spalten) * zeilen));
  }
  double schrittB() const { return feld.b - kUeberlappung; }
  double schrittH() const { return feld.h - kUeberlappung; }
  // The part of the sheet that page (zeile, spalte) shows, on the sheet.
  TRechteckD Ausschnitt(int zeile, int spalte) const {
    return {spalte * schrittB(), zeile * schrittH(), feld.b, feld.h};
  }
  TPunktD AufBlatt(TPunktD netzpunkt) const {
    return {versatz.x + (netzpunkt.x - netzMin.x) * mmJeEinheit,
            versatz.y + (netzMax.y - netzpunkt.y) * mmJeEinheit};
  }
  // From the sheet to page (zeile, spalte).
  TPunktD AufSeite(TPunktD blatt, int zeile, int spalte) const {
    const TRechteckD a = Ausschnitt(zeile, spalte);
    return {blatt.x - a.x + feld.x, blatt.y - a.y + feld.y};
  }
  // Crosses in the overlaps, on the sheet: each shows on both pages it joins.
  std::vector<TPunktD> Marken() const;
  // The check line on every page, kPruefstrecke long.
  TPunktD pruefAnfang() const { return {feld.x, seiteH - kSeitenrand - 6}; }
  TPunktD pruefEnde() const { return {feld.x + kPruefstrecke, seiteH - kSeitenrand - 6}; }
};

// The centre of a box of b x h moved the shortest way into r, or centred in
// r where it does not fit.
TPunktD InsRechteck(const TRechteckD& r, TPunktD mitte, double b, double h);

// Where a label of b x h mm meant to be centred at `mitte` on the sheet goes:
// moved the shortest way off the seams into the field of the page that
// needs the least move, so that one page shows it whole.
TPunktD InEinerSeite(const TSeitenplan& plan, TPunktD mitte, double b, double h);

// The tiling at scale 1 : k on A4, upright or across, whichever needs fewer
// pages (upright when equal).
TSeitenplan Seitenplan(const TNetz& netz, TEinheit e, double k);

// The whole net in one picture at 1 : k, no pages: the net's box from the
// picture's top-left corner (the SVG's and the JSON's coordinates).
TSeitenplan Bildplan(const TNetz& netz, TEinheit e, double k);

// The smallest whole k' >= k at which the net fits on kSeitenMax pages;
// beyond 2^53 one that fits, not always the smallest; infinity for a net
// that fits at no finite scale.
double PassenderMassstab(const TNetz& netz, TEinheit e, double k);

}  // namespace fm

namespace fm {

// The plan for printing or saving as PDF; a net that needs more than
// kSeitenMax pages, or none, is refused with a TFehler that says why and,
// for the first, the scale at which it fits.
TSeitenplan DruckbarerSeitenplan(const TNetz& netz, TEinheit e, double k);

}  // namespace fm
