#pragma once
// The net of the body: its faces unfolded into the plane, in the body's own
// lengths, as pieces whose sides are polylines of the kinds cut, fold and
// glue tab, with the measures a pupil has to find.

#include <cmath>
#include <string>
#include <vector>

#include "calc/koerper.h"

namespace fm {

struct TPunktD {
  double x = 0, y = 0;
  friend bool operator==(const TPunktD&, const TPunktD&) = default;
};

// The little vector arithmetic of the net's construction.
inline TPunktD operator+(TPunktD a, TPunktD b) {
  return {a.x + b.x, a.y + b.y};
}
inline TPunktD operator-(TPunktD a, TPunktD b) {
  return {a.x - b.x, a.y - b.y};
}
inline TPunktD operator*(double f, TPunktD a) {
  return {f * a.x, f * a.y};
}
inline double Laenge(TPunktD a) {
  return std::hypot(a.x, a.y);
}
inline double Kreuz(TPunktD a, TPunktD b) {
  return a.x * b.y - a.y * b.x;
}

// Cut lines are drawn solid, fold lines dashed, the outline of a tab in grey.
enum class TStrich { Schnitt, Falz, Lasche };

// Fan: the faces edge to edge around the common apex (not for a prism);
// row: a prism's rectangles side by side; star: each face hinged on a side
// of the larger base, the smaller base on one face's short edge. A cone's
// net is always a fan (a cylinder's a rectangle).
enum class TAnordnung { Faecher, Reihe, Stern };

enum class TTeilArt { Mantel, Grundflaeche, Deckflaeche, Lasche };

// One side of a piece: a polyline, straight (two points) or along an arc.
struct TSeite {
  std::vector<TPunktD> punkte;
  TStrich strich = TStrich::Schnitt;
  // Its true length: an arc's, not its polyline's.
  double laenge = 0;
  // 0 for a straight side.
  double radius = 0;
  // A fold is drawn with the first of its two pieces only.
  bool zeichnen = true;
};

// A closed outline, counter-clockwise (y up), each side beginning where the
// previous one ended.
struct TNetzteil {
  TTeilArt art = TTeilArt::Mantel;
  std::vector<TSeite> seiten;
  std::vector<TPunktD> umriss() const;
};

enum class TMassArt { Laenge, Winkel };

struct TNetzMass {
  std::string name;
  double wert = 0;
  TMassArt art = TMassArt::Laenge;
};

// A measure written beside a piece, centred on `ort`.
struct TNetzText {
  TPunktD ort;
  TNetzMass mass;
};

// A fill mark on the net: a line across each lateral face (linien[i] lies
// on teile[i]), or one arc across a cone's sector; labelled once, beside
// the line at `ort`. `seite` is the unit vector across the line there
// towards the face's short edge (a cone's apex), `raum` the distance to
// that edge.
struct TNetzStrich {
  std::vector<std::vector<TPunktD>> linien;
  std::string text;
  TPunktD ort, seite;
  double raum = 0;
};

// Where the label of a mark goes: the centre of a box of b x h (in the
// net's lengths, upright) that clears the line at ort by a quarter of h,
// on the side of the short edge where it fits there, else on the other.
TPunktD Beschriftungsmitte(const TNetzStrich& s, double b, double h);

struct TNetz {
  // Why there is no net; empty when there is one.
  std::string grund;
  TAnordnung anordnung = TAnordnung::Faecher;
  std::vector<TNetzteil> teile;
  // The measures with a line of text each: what the piece is, then its
  // measures.
  std::vector<std::pair<std::string, std::vector<TNetzMass>>> masse;
  std::vector<TNetzText> texte;
  // Inside the pieces, so not in the box.
  std::vector<TNetzStrich> striche;
  TPunktD min, max;
  // Pairs of sides to be glued that got no tab, where none has room: only
  // in a fan nearly closed to a ring whose larger face is open.
  int ohneLasche = 0;

  bool da() const { return grund.empty(); }
  double breite() const { return max.x - min.x; }
  double hoehe() const { return max.y - min.y; }
};

// More corners than this make a net of slivers nobody cuts out.
inline constexpr int kNetzEckenMax = 1000;

// A fill mark: its distance from the a1 edge of the mantle along the slant
// height hs (along s for a cone), and its label, e.g. "1 l".
struct TNetzMarke {
  double abstand = 0;
  std::string text;
};

struct TNetzWahl {
  // Unset, or a layout that cannot be built for the body: the fan (the
  // star where a fan nearly closed has no room for every tab), and for a
  // prism the row or the star, whichever needs the smaller bounding box.
  bool anordnungGewaehlt = false;
  TAnordnung anordnung = TAnordnung::Faecher;
  bool laschen = false;
  // An open base has no piece and no tabs: the a1 face and the a2 face,
  // wherever the net puts them (a body turned over has a2 below).
  bool ohneGrundflaeche = false, ohneDeckflaeche = false;
  // Those outside (0, hs] (give or take a rounding) are left out, and one
  // at an apex, which has no line.
  std::vector<TNetzMarke> marken;
};

// The net of the computed body k (a1, a2, s, h, Ecken, Kegel). A body that
// has none gets a net with only its reason.
TNetz Netz(const TKoerper& k, const TNetzWahl& wahl = {});

// Why layout a cannot be built for body k (with the open bases of wahl):
// a German sentence; empty when it can.
std::string AnordnungNichtMoeglich(const TKoerper& k, TAnordnung a, const TNetzWahl& wahl = {});
// The same, told by `gebaut`, the net for k with wahl, where it can be: the
// fan with tabs is not built again.
std::string AnordnungNichtMoeglich(const TKoerper& k, TAnordnung a, const TNetzWahl& wahl,
                                   const TNetz* gebaut);

// True when the interiors of two closed outlines overlap by more than `tol`
// (touching along a side or at a point is no overlap).
bool Ueberlappen(const std::vector<TPunktD>& a, const std::vector<TPunktD>& b, double tol);

}  // namespace fm
