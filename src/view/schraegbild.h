#pragma once
// The school figure of the body: a cavalier oblique picture, front faces in
// true size, depth at 45 degrees and halved, hidden edges flagged so a
// painter dashes them, the given quantities marked and labelled.
//
// Space: x to the right, y away from the viewer, z up; the lower base (a1)
// lies in z = 0 around the origin, the upper one (a2) in z = h. A body with
// a2 > a1 stays as it is, standing on its smaller face, so the marks keep
// their names. Corner i of an n-gon lies at the angle
// -90° - 180°/n + i·360°/n, so the edge from corner 0 to corner 1 is the
// front one, parallel to the picture, for odd and even n alike.
//
// Picture: (x, y, z) -> (x + y·q, z + y·q), q = ½·cos 45°, y up, in the
// body's own lengths.

#include <string>
#include <vector>

#include "calc/koerper.h"
#include "view/netz.h"
#include "view/netz_zeichnen.h"

namespace fm {

struct TStrecke {
  // Kante: an edge or outline of the body. Hilfslinie: the height inside the
  // body, drawn dotted. Masslinie: a given length on an edge, a face or a
  // base, drawn over what lies there in the marks' colour.
  enum Art { Kante, Hilfslinie, Masslinie };
  TPunktD a, b;
  // False where the body hides it: the painter dashes it.
  bool sichtbar = true;
  Art art = Kante;
  // The quantity a mark belongs to ("a1", "h", "r1", "d2" ...); empty for
  // the body's own lines.
  std::string name;
};

// A label beside its mark: `ort` is the middle of the mark, `seite` the unit
// vector towards where the text goes (see Textmitte).
struct TSchraegText {
  TPunktD ort;
  std::string text;
  TPunktD seite;
  std::string name;
};

struct TSchraegbildMass {
  bool gegeben = false;
  // The caller's text, e.g. "a1 = 8 cm": the figure formats no numbers.
  std::string text;
};

// Which quantities the figure marks. For a cone a1 and a2 are the radii;
// d1 and d2 mark them as diameters instead. A cone's hs is its s.
struct TSchraegbildWahl {
  TSchraegbildMass a1, a2, h, hs, s;
  bool d1 = false, d2 = false;
};

struct TSchraegbild {
  // Why there is no figure; empty when there is one.
  std::string grund;
  std::vector<TStrecke> strecken;
  std::vector<TSchraegText> texte;
  // Around every line end and every label's `ort`; a painter leaves room
  // for the text itself.
  TPunktD min, max;

  bool da() const { return grund.empty(); }
  double breite() const { return max.x - min.x; }
  double hoehe() const { return max.y - min.y; }
};

inline constexpr double kSchraegFaktor = 0.5;  // depth shortened to half
inline constexpr int kSchraegbildEckenMax = 1000;
inline constexpr int kEllipsenTeile = 72;  // segments of a cone's base

// The picture of the point (x, y, z).
TPunktD Schraegbildpunkt(double x, double y, double z);

// The figure of the computed body k (Ecken, Kegel, a1, a2, h, hs, s). A body
// of height 0 gives its flat figure; one that cannot be drawn only the
// reason.
TSchraegbild Schraegbild(const TKoerper& k, const TSchraegbildWahl& wahl = {});

// The largest picture of the figure that leaves `rand` pixels free around
// it, centred.
TNetzAbbildung SchraegbildEinpassen(const TSchraegbild& bild, int breite, int hoehe, int rand);

// Where a label's text of b x h (in the figure's lengths) is centred: beside
// its mark on the side `seite`, clear of it by a quarter of h.
TPunktD Textmitte(const TSchraegText& t, double b, double h);

}  // namespace fm
