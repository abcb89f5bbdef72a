#include "pass/einheiten_holen.h"

#include <optional>
#include <string>

#include "calc/fehler.h"
#include "calc/groessen.h"
#include "calc/namen.h"
#include "input/einheiten.h"

namespace fm {

namespace {

std::string KeinText(TArt art) {
  switch (art) {
    case TArt::Laenge: return "keine Länge";
    case TArt::Flaeche: return "keine Fläche";
    case TArt::Volumen: return "kein Volumen";
    default: return "kein Winkel";
  }
}

// The text of edit i read, with its unit checked against the quantity and
// the body's unit.
TEingabe Pruefen(std::string_view text, int i, char sep, TEinheit koerper) {
  TEingabe e = EingabeLesen(text, sep);
  if (!e.einheit) return e;
  const TArt art = ArtDerGroesse(i);
  if (e.einheit->art != art)
    throw TEinheitFehler("'" + std::string(text) + "' ist " + KeinText(art) + ".");
  if (koerper == TEinheit::LE && art != TArt::Winkel)
    throw TEinheitFehler("'" + std::string(text) + "': erst eine Einheit wählen.");
  return e;
}

bool Gelesen(const TKoerper& k, int i) {
  return i <= 10 || Angekreuzt(k, i);
}

}  // namespace

std::optional<TZiffern> Umgerechnet(std::string_view text, int i, char sep, TEinheit von,
                                    TEinheit nach) {
  try {
    TEingabe e = Pruefen(text, i, sep, von);
    if (e.einheit) return Umrechnen(e.zahl, *e.einheit, nach);
    return Umrechnen(e.zahl, ArtDerGroesse(i), von, nach);
  } catch (const TFehler&) {
    return std::nullopt;
  }
}

void EinheitenUebernehmen(TKoerper& k, FormPort& f) {
  const char sep = f.decimalSeparator();
  const TEinheit alt = f.einheit();
  TEinheit neu = alt;
  for (int i = 1; i <= kGroessen; ++i) {
    if (!Gelesen(k, i)) continue;
    try {
      const TEingabe e = Pruefen(f.editText(i), i, sep, alt);
      if (e.einheit) neu = Zieleinheit(neu, *e.einheit);
    } catch (const TFehler&) {
      return;  // the reading reports it, edit by edit
    }
  }
  // Every value must fit a double in the new unit too, the unread ones the
  // switch converts as well, or nothing changes and the reading reports
  // what does not fit. An unread text that is no number stays as it is.
  for (int i = 1; i <= kGroessen; ++i) {
    try {
      const auto z = Umgerechnet(f.editText(i), i, sep, alt, neu);
      if (!z) {
        if (Gelesen(k, i)) return;
        continue;
      }
      (void)ZiffernZuZahl(*z);
    } catch (const TFehler&) {
      return;
    }
  }
  if (neu != alt) EinheitWechseln(k, f, neu);
  for (int i = 1; i <= kGroessen; ++i) {
    if (!Gelesen(k, i)) continue;
    const std::string t = f.editText(i);
    const TEingabe e = EingabeLesen(t, sep);
    if (e.einheit) f.setEditText(i, ZiffernText(Umrechnen(e.zahl, *e.einheit, neu), sep));
  }
}

double EditWert(const FormPort& f, int i, bool durchmesser) {
  const char sep = f.decimalSeparator();
  const TEinheit koerper = f.einheit();
  const std::string t = f.editText(i);
  TEingabe e = Pruefen(t, i, sep, koerper);
  double w = ZiffernZuZahl(e.einheit ? Umrechnen(e.zahl, *e.einheit, koerper) : e.zahl);
  if (durchmesser && (i == nr::A1 || i == nr::A2)) w /= 2;
  return w;
}

void EinheitWechseln(TKoerper& k, FormPort& f, TEinheit neu) {
  const char sep = f.decimalSeparator();
  const TEinheit alt = f.einheit();
  if (neu == alt) return;
  // Between LE and a unit the numbers stay as they are.
  const bool umrechnen = alt != TEinheit::LE && neu != TEinheit::LE;
  for (int i = 1; i <= kGroessen && umrechnen; ++i) {
    if (ArtDerGroesse(i) == TArt::Winkel) continue;
    const std::string t = f.editText(i);
    const auto z = Umgerechnet(t, i, sep, alt, neu);
    if (!z) continue;
    const std::string u = ZiffernText(*z, sep);
    // A result the user left alone stays one: the pass tells the user's
    // changes from its own results by these texts.
    if (i <= 10 && k.Ergebnistexte[i] == t) k.Ergebnistexte[i] = u;
    if (i <= 10) {
      if (const auto w = Umgerechnet(k.Werttexte[i], i, sep, alt, neu))
        k.Werttexte[i] = ZiffernText(*w, sep);
    }
    f.setEditText(i, u);
  }
  f.setEinheit(neu);
}

void KoerperUmrechnen(TKoerper& k, TEinheit von, TEinheit nach) {
  if (von == nach || von == TEinheit::LE || nach == TEinheit::LE) return;
  const double f = Millimeter(von) / Millimeter(nach);
  for (int i = 1; i <= kGroessen; ++i) {
    double faktor = 1;
    switch (ArtDerGroesse(i)) {
      case TArt::Laenge: faktor = f; break;
      case TArt::Flaeche: faktor = f * f; break;
      case TArt::Volumen: faktor = f * f * f; break;
      default: continue;
    }
    k.Groesse(i) *= faktor;
    if (i <= 10) k.Werte[i] *= faktor;
  }
}

void DurchmesserWechseln(TKoerper& k, FormPort& f, bool an) {
  if (!k.Kegel) return;
  const char sep = f.decimalSeparator();
  const auto umgerechnet = [&](const std::string& t) -> std::optional<std::string> {
    try {
      const TEingabe e = EingabeLesen(t, sep);
      if (e.einheit) return std::nullopt;
      return ZiffernText(Verdoppelt(e.zahl, !an), sep);
    } catch (const TFehler&) {
      return std::nullopt;
    }
  };
  for (int i : {nr::A1, nr::A2}) {
    const std::string t = f.editText(i);
    const auto u = umgerechnet(t);
    if (!u) continue;
    if (k.Ergebnistexte[i] == t) k.Ergebnistexte[i] = *u;
    if (const auto w = umgerechnet(k.Werttexte[i])) k.Werttexte[i] = *w;
    f.setEditText(i, *u);
  }
}

}  // namespace fm
