#pragma once
// Nets without the window: `fundamira --netz …` computes the body from
// three givens as the window does and writes its net as PDF pages, an SVG
// picture or JSON data.

#include <QStringList>
#include <iosfwd>

namespace fm {

// The arguments begin with --netz; exit codes as Kommandozeile's; `hilfe`
// is written to `aus` for --help.
int NetzKommando(const QStringList& args, std::ostream& aus, std::ostream& fehler,
                 const char* hilfe);

}  // namespace fm
