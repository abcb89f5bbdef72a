#pragma once
// The corner count and the thirteen quantities as the window shows them.

#include <QString>
#include <vector>

namespace fm {

struct TWertzeile {
  QString name;  // as the label shows it
  QString wert;  // as the edit shows it
};

// Two tab-separated columns, one line per row: pastes into a spreadsheet as
// a table.
QString Wertetext(const std::vector<TWertzeile>& zeilen);

// Puts that text on the clipboard as plain text.
void Werte_kopieren(const std::vector<TWertzeile>& zeilen);

}  // namespace fm
