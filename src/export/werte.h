#pragma once
// The corner count and the thirteen quantities as the window shows them.

#include <QString>
#include <array>
#include <vector>

#include "calc/einheit.h"

namespace fm {

struct TWertzeile {
  QString name;     // as the label shows it
  QString wert;     // as the edit shows it
  QString einheit;  // "cm", "cm²", "°"; none for the corner count
};

// The rows of the corner count and the thirteen quantities: namen as the
// labels show them, texte as the edits do, each with its unit in format f.
// A cone's diameters (kegel and f.durchmesser) are followed by the radii
// they give.
std::vector<TWertzeile> Wertzeilen(const std::array<QString, 14>& namen,
                                   const std::array<QString, 14>& texte, bool kegel,
                                   const TZahlformat& f);

// Three tab-separated columns (name, value, unit), one line per row: pastes
// into a spreadsheet as a table.
QString Wertetext(const std::vector<TWertzeile>& zeilen);

// Puts that text on the clipboard as plain text.
void Werte_kopieren(const std::vector<TWertzeile>& zeilen);

}  // namespace fm
