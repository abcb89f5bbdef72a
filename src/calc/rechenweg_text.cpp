#include "calc/rechenweg_text.h"

namespace fm {

std::string RechenwegText(const TRechenweg&, std::string_view status, char) {
  return "Rechenweg\n" + std::string(status) + "\n";
}

std::string RechenwegHtml(const TRechenweg&, std::string_view status, char) {
  return "<p>" + std::string(status) + "</p>";
}

}  // namespace fm
