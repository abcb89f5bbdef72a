#pragma once
// The net as data for other tools (a cutting plotter, a checker): pieces,
// folds and fill marks in millimetres at true size, in the SVG's
// coordinates (origin at the net's top-left corner, y down).

#include <QByteArray>
#include <optional>
#include <string_view>

#include "calc/einheit.h"
#include "calc/koerper.h"
#include "view/netz.h"

namespace fm {

// The layouts' names on the command line and in the data, one table.
struct TAnordnungsname {
  const char* name;
  TAnordnung anordnung;
};
inline constexpr TAnordnungsname kAnordnungsnamen[] = {
    {"faecher", TAnordnung::Faecher},
    {"stern", TAnordnung::Stern},
    {"reihe", TAnordnung::Reihe},
};
std::optional<TAnordnung> AnordnungNamens(std::string_view name);
const char* Anordnungsname(TAnordnung a);

// The net of body k, whose lengths are in unit e, at 1 : massstab: the
// pieces in millimetres on paper, the body's lengths in its own.
QByteArray NetzJson(const TNetz& netz, const TKoerper& k, TEinheit e, double massstab = 1);

}  // namespace fm
