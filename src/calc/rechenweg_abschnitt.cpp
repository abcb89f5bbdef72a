#include "calc/rechenweg_abschnitt.h"

#include "calc/rechenweg_schreiber.h"

namespace fm {

std::vector<std::string> RechenwegZeilen(const TRechenweg& r, int groesse, const TZahlformat& f) {
  rechenweg::TSchreiber schreiber(r, f);
  const std::vector<std::string> zeilen = schreiber.Zeilen("");
  const std::vector<rechenweg::TAbschnitt>& a = schreiber.Abschnitte();
  // The last step of a quantity before step `bis` (a quantity computed
  // again, in a later row or for another body, counts as it was then).
  auto letzter = [&](int i, std::size_t bis) -> std::size_t {
    std::size_t k = a.size();
    for (std::size_t j = 0; j < bis; ++j)
      if (a[j].groesse == i) k = j;
    return k;
  };
  std::vector<bool> nimm(a.size(), false);
  // Steps read come before the step reading them, so this ends.
  auto markiere = [&](auto&& selbst, std::size_t k) -> void {
    if (k >= a.size() || nimm[k]) return;
    nimm[k] = true;
    for (int i : a[k].braucht) selbst(selbst, letzter(i, k));
  };
  markiere(markiere, letzter(groesse, a.size()));
  std::vector<std::string> aus;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!nimm[k]) continue;
    for (std::size_t z = a[k].von + 1; z < a[k].bis && z < zeilen.size(); ++z)
      if (zeilen[z].rfind("   ", 0) == 0) aus.push_back(zeilen[z].substr(3));
  }
  return aus;
}

}  // namespace fm
