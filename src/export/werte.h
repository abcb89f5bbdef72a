#pragma once
// The corner count and the thirteen quantities as the window shows them.

#include <QString>
#include <array>
#include <vector>

#include "calc/einheit.h"

namespace fm {

struct TWertzeile {
  QString name;  // as the label shows it
  // The edit's number as a text sets it, without E ("1 234 570", "−8,50"),
  // for print; anything else the edit holds as it is.
  QString wert;
  QString einheit;  // "cm", "cm²", "°"; none for the corner count
  // The same number as a spreadsheet reads it: no groups, '-'.
  QString tabelle;
};

// The rows of the corner count and the thirteen quantities: namen as the
// labels show them, texte as the edits do (their numbers written out), each
// with its unit in format f.
// A cone's diameters (kegel and f.durchmesser) are followed by the radii
// they give.
std::vector<TWertzeile> Wertzeilen(const std::array<QString, 14>& namen,
                                   const std::array<QString, 14>& texte, bool kegel,
                                   const TZahlformat& f);

// Three tab-separated columns (name, value for a spreadsheet, unit), one
// line per row: pastes into a spreadsheet as a table.
QString Wertetext(const std::vector<TWertzeile>& zeilen);

// Puts that text on the clipboard as plain text.
void Werte_kopieren(const std::vector<TWertzeile>& zeilen);

}  // namespace fm
