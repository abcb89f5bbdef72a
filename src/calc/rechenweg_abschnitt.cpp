#include "calc/rechenweg_abschnitt.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "calc/namen.h"
#include "calc/rechenweg_text.h"

namespace fm {

namespace {

std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The symbol of a heading "3. V (Volumen)"; empty for any other line and for
// "h Spitze (…)", the cut-off top's.
std::string_view Kopfsymbol(std::string_view zeile) {
  const std::string_view kopf = Getrimmt(zeile);
  const std::size_t punkt = kopf.find(". ");
  if (punkt == 0 || punkt == std::string_view::npos) return {};
  if (!std::all_of(kopf.begin(), kopf.begin() + static_cast<std::ptrdiff_t>(punkt),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return {};
  const std::string_view titel = kopf.substr(punkt + 2);
  const std::size_t leer = titel.find(' ');
  if (leer == std::string_view::npos || titel.substr(leer + 1, 1) != "(") return {};
  return titel.substr(0, leer);
}

}  // namespace

// Read back from the text for now: the sections headed by the quantity and
// their indented lines.
std::vector<std::string> RechenwegZeilen(const TRechenweg& r, int groesse, const TZahlformat& f) {
  const bool kegel = r.Kegel();
  std::vector<std::string> namen{std::string(GroessenName(groesse, kegel))};
  // A cone's edges go by their radii or diameters, as the format shows them.
  if (kegel && groesse == nr::A1) namen.push_back("d1");
  if (kegel && groesse == nr::A2) namen.push_back("d2");
  const std::string text = RechenwegText(r, "", f);
  std::vector<std::string_view> alle;
  for (std::size_t von = 0; von <= text.size();) {
    const std::size_t bis = std::min(text.find('\n', von), text.size());
    alle.push_back(std::string_view(text).substr(von, bis - von));
    von = bis + 1;
  }
  std::vector<std::string> zeilen;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    const std::string_view symbol = Kopfsymbol(alle[i]);
    if (symbol.empty() || std::find(namen.begin(), namen.end(), symbol) == namen.end()) continue;
    for (std::size_t j = i + 1; j < alle.size() && alle[j].substr(0, 3) == "   "; ++j) {
      const std::string z(Getrimmt(alle[j]));
      if (!z.empty() && std::find(zeilen.begin(), zeilen.end(), z) == zeilen.end())
        zeilen.push_back(z);
    }
  }
  return zeilen;
}

}  // namespace fm
