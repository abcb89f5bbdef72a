#pragma once
// Inside the Rechenweg text (rechenweg_text.cpp, rechenweg_gleichungen.cpp,
// rechenweg_abschnitt.cpp), not for its users: the writer that turns the
// step record into lines, and remembers which lines compute which quantity.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/allgemein.h"
#include "calc/einheit.h"
#include "calc/groessen.h"
#include "calc/rechenweg.h"

namespace fm::rechenweg {

// A formula with placeholders: {0} {1} {2} for the numbers a step read,
// {n} for the corner count.
struct TVorlage {
  std::string formel;
  std::array<int, 3> namen{};  // quantity of each placeholder
};

// The lines of one step, a quantity's: from its heading up to the next.
struct TAbschnitt {
  int groesse = 0;  // 0: no quantity of its own (the cut-off top)
  std::size_t von = 0, bis = 0;
  std::vector<int> braucht;  // the quantities it reads
};

class TSchreiber {
 public:
  TSchreiber(const TRechenweg& r, const TZahlformat& f);

  std::vector<std::string> Zeilen(std::string_view status);
  // After Zeilen: the steps of the body shown, in order.
  const std::vector<TAbschnitt>& Abschnitte() const { return abschnitte_; }

 private:
  std::string Name(int i) const;
  std::string Beschreibung(int i) const;
  // A failed step may have read an overflow: the text says so, it does
  // not fail itself.
  std::string Zahl(double x) const;
  // A number standing on its own, its sign in front: "−10,00".
  std::string Vorzeichenzahl(double x) const;
  // A value with its unit: "8,00 cm", "45,00°"; what is no number has none.
  std::string Wert(double x, TArt art) const;
  std::string Wert(double x, int i) const { return Wert(x, ArtDerGroesse(i)); }
  // A volume also in the litre family.
  std::string MitLitern(double x, int i) const;
  std::string Ergebnis(const TSchritt& s) const;
  bool Quadrat() const { return !kegel_ && r_.Ecken() == 4; }
  TVorlage Vorlage(const TSchritt& s) const;
  TVorlage VorlageAllgemein(const TSchritt& s) const;
  std::string Kantenfaktor(int winkel) const;
  std::string Einsetzen(const TVorlage& v, const TSchritt* s) const;
  std::string Grund(const TSchritt& s) const;
  bool IstGegeben(int i) const;
  std::string Gegebene() const;
  // The record's numbers in the working unit (c: one body unit in it).
  void Umrechnen(double c);
  // Given i in the unit it was typed in, where that is not the working unit.
  std::string Getippt(int i) const;
  void Umwandlung(int i, int& nummer);
  void Kopf(int groesse, const std::string& name, const std::string& was, int& nummer);
  void Radius(int i, int& nummer);
  void Durchmesser(int i, double r, int& nummer);
  void Schritt(int j, int& nummer);
  // "   h = formula = numbers = result" of step s (its result as recorded).
  std::string Formelzeile(const TSchritt& s, const std::string& name) const;
  void Allgemein(const TSchritt& gl, std::string_view status);
  void Hinweis(const TSchritt& s);
  void KeinKoerper(const TSchritt& s);
  void Weitere(const std::vector<int>& andere);
  void Schluss(int gezeigt, const std::vector<int>& andere, int& nummer);

  // The general solver's bodies and the equations they solve
  // (rechenweg_gleichungen.cpp).
  double Koerperwert(int i, int koerper) const;
  TSchritt Kette(TFormel formel, int groesse, int koerper) const;
  std::vector<TSchritt> Weg(const TSchritt& s) const;
  std::string Grundform(int y) const;
  std::string Teils(const std::string& formel, const std::array<double, 3>& werte,
                    const std::array<bool, 3>& bekannt) const;
  void Gleichungssystem(const TSchritt& s);
  void Verfahren(const TSchritt& s);
  void Proben(int koerper);
  void Loesung(int j, int& nummer);
  void Quadratisch(int bekannt, int gesucht, double kante, double h, double v, double ergebnis);
  void FehlendeGrundflaeche(const TSchritt& s, int& nummer);

  // A copy in the working unit: the unit most givens were typed in.
  TRechenweg r_;
  TZahlformat f_;
  bool kegel_;
  bool durchmesser_;  // a cone whose edges the edits show as diameters
  std::vector<std::string> z_;
  std::vector<TAbschnitt> abschnitte_;
  bool gescheitert_ = false;  // a step failed or the givens are no body
  int ohneKante_ = 0;         // the edge step the quadratic has shown already
};

// The unknown of a search, in the dative.
const char* Unbekannte(TUnbekannte u, bool mitHs, bool kegel);

// The difference of the inradii as the pyramid's formulas write it.
std::string Inkreisdifferenz(bool quadrat);

}  // namespace fm::rechenweg
