/*
 * Computes a body from typed givens and writes its net. Lesen puts the givens into a TFeldeingabe,
 * the form the window's edits use, and the net's options beside it. Machen calculates the body,
 * builds the net and renders the wanted formats in memory. NetzKommando writes files only when all
 * contents are there, so a body or net that fails leaves no file behind; such failures return 2,
 * failed writing returns 1.
 */
#include "app/kommandozeile_netz.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/kommandozeile.h"
#include "app/kommandozeile_optionen.h"
#include "calc/fehler.h"
#include "calc/groessen.h"
#include "export/netz_ausgabe.h"
#include "export/netz_json.h"
#include "input/anwendung_eingabe.h"
#include "pass/aufgabe_rechnen.h"
#include "ui/ausgabe.h"
#include "view/netz_eichstriche.h"
#include "view/netz_seiten.h"

namespace fm {

namespace {

// The givens as the window's edits name them; d1 and d2 are a cone's a1
// and a2 typed as diameters.
struct TGegeben {
  const char* name;
  // The place of the value in TFeldeingabe's texte and angekreuzt. Two names may share it, as --a1
  // and --d1 do.
  int groesse;
  bool durchmesser = false;
};
// Entry i belongs to gegeben[i] in Lesen and GegebeneLesen. Names are compared with case, so --h
// and --H are two givens.
constexpr TGegeben kGegebene[] = {
    {"--a1", nr::A1},       {"--a2", nr::A2},     {"--d1", nr::A1, true}, {"--d2", nr::A2, true},
    {"--h", nr::H},         {"--hs", nr::HS},     {"--s", nr::S},         {"--Gr1", nr::G1},
    {"--Gr2", nr::G2},      {"--V", nr::V},       {"--O", nr::O},         {"--M", nr::M},
    {"--alpha", nr::ALPHA}, {"--beta", nr::BETA}, {"--H", nr::HG},
};
constexpr std::size_t kGegebenAnzahl = std::size(kGegebene);

struct TNetzAuftrag {
  TFeldeingabe eingabe;
  // Whether a diameter was asked for in the call, by --d1, --d2 or --durchmesser. Machen needs it
  // to refuse that for a body that is no cone.
  bool durchmesserGetippt = false;
  bool anordnungGewaehlt = false;
  TAnordnung anordnung = TAnordnung::Faecher;
  double massstab = 1;
  bool laschen = false, ohneGrundflaeche = false, ohneDeckflaeche = false;
  QString eichstriche;
  QString pdf, svg, json;
  bool hilfe = false;
};

// Joins names for a message: mm, cm, dm becomes "mm, cm oder dm"; a single name stays alone, and
// no names give an empty text.
QString Liste(const QStringList& namen) {
  return namen.size() < 2 ? namen.join(QString())
                          : namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) +
                                QStringLiteral(" oder ") + namen.back();
}

// The givens into the window's edits, ticked, and the corner count.
void GegebeneLesen(const std::array<TOption, kGegebenAnzahl>& gegeben, const TOption& ecken,
                   const TOption& durchmesser, TNetzAuftrag& a) {
  TFeldeingabe& e = a.eingabe;
  // The values not given stand at 0, as a cleared window shows them.
  e.texte.fill("0");
  // Place 0 is the corner count. It goes in as typed and is not checked here.
  e.texte[0] = ecken.gesetzt ? ecken.wert.toStdString() : "4";
  bool radius = false;
  for (std::size_t i = 0; i < kGegebenAnzahl; ++i) {
    if (!gegeben[i].gesetzt) continue;
    const TGegeben& g = kGegebene[i];
    const auto stelle = static_cast<std::size_t>(g.groesse);
    // Compares with the givens before this one in the table. For --a1 8 --d1 16, i is 2 and j is
    // 0, both stand for nr::A1, and the call is refused; otherwise the later value would overwrite
    // the earlier.
    for (std::size_t j = 0; j < i; ++j)
      if (gegeben[j].gesetzt && kGegebene[j].groesse == g.groesse)
        throw TFalscherAufruf{QStringLiteral("%1 und %2 geben dieselbe Größe an.")
                                  .arg(QLatin1String(kGegebene[j].name), QLatin1String(g.name))};
    e.texte[stelle] = gegeben[i].wert.toStdString();
    e.angekreuzt[stelle] = true;
    // Only a1 and a2 can be typed as radius or diameter; the other givens leave both flags alone.
    const bool kante = g.groesse == nr::A1 || g.groesse == nr::A2;
    if (kante && g.durchmesser) a.durchmesserGetippt = true;
    if (kante && !g.durchmesser) radius = true;
  }
  // e.durchmesser is one flag for both edges, so --a1 with --d2 could not be told apart later.
  if (a.durchmesserGetippt && radius)
    throw TFalscherAufruf{
        QStringLiteral("Entweder --a1 und --a2 oder --d1 und --d2 angeben, nicht beide Arten.")};
  // After the check above, because --durchmesser goes together with --a1 and --a2: it makes these
  // very values diameters.
  if (durchmesser.gesetzt) a.durchmesserGetippt = true;
  e.durchmesser = a.durchmesserGetippt;
}

TEinheit EinheitLesen(const TOption& einheit) {
  QStringList namen;
  for (TEinheit u : kEinheiten) {
    // The names collect while searching, so the message after the loop can list them all.
    namen << QString::fromUtf8(Einheitname(u));
    if (einheit.wert == namen.back()) return u;
  }
  throw TFalscherAufruf{
      QStringLiteral("--einheit muss %1 sein, nicht „%2“.").arg(Liste(namen), einheit.wert)};
}

TNetzAuftrag Lesen(const QStringList& args) {
  TOption ecken{"--ecken"}, einheit{"--einheit"}, durchmesser{"--durchmesser", true},
      anordnung{"--anordnung"}, laschen{"--laschen", true}, offen{"--offen"},
      eichstriche{"--eichstriche"}, massstab{"--massstab"}, pdf{"-o"}, svg{"--svg"}, json{"--json"};
  std::array<TOption, kGegebenAnzahl> gegeben;
  // TOption gives name no default, so each must be set before OptionenLesen compares it.
  for (std::size_t i = 0; i < kGegebenAnzahl; ++i) gegeben[i].name = kGegebene[i].name;
  std::vector<TOption*> alle{&ecken,       &einheit,  &durchmesser, &anordnung, &laschen, &offen,
                             &eichstriche, &massstab, &pdf,         &svg,       &json};
  for (TOption& o : gegeben) alle.push_back(&o);
  TNetzAuftrag a;
  a.hilfe = OptionenLesen(args, alle);
  // Before the checks below, so --netz --help works without givens or outputs.
  if (a.hilfe) return a;

  // The givens are not counted here; if they make no body, Machen reports the reason of the
  // calculation.
  GegebeneLesen(gegeben, ecken, durchmesser, a);
  if (einheit.gesetzt) a.eingabe.einheit = EinheitLesen(einheit);
  if (anordnung.gesetzt) {
    const auto gewaehlt = AnordnungNamens(anordnung.wert.toStdString());
    if (!gewaehlt) {
      QStringList namen;
      for (const TAnordnungsname& n : kAnordnungsnamen) namen << QLatin1String(n.name);
      throw TFalscherAufruf{QStringLiteral("--anordnung muss %1 sein, nicht „%2“.")
                                .arg(Liste(namen), anordnung.wert)};
    }
    a.anordnungGewaehlt = true;
    a.anordnung = *gewaehlt;
  }
  a.laschen = laschen.gesetzt;
  // The vessel stands on its Grundfläche: its top is the Deckfläche.
  if (offen.gesetzt) {
    const bool oben = offen.wert == QLatin1String("oben"),
               unten = offen.wert == QLatin1String("unten"),
               beide = offen.wert == QLatin1String("beide");
    if (!oben && !unten && !beide)
      throw TFalscherAufruf{
          QStringLiteral("--offen muss oben, unten oder beide sein, nicht „%1“.").arg(offen.wert)};
    // "oben" takes away only the Deckfläche, "unten" only the Grundfläche, "beide" sets both
    // flags.
    a.ohneDeckflaeche = oben || beide;
    a.ohneGrundflaeche = unten || beide;
  }
  // Blanks alone are refused, so an empty a.eichstriche later means that no marks were asked for.
  if (eichstriche.gesetzt && eichstriche.wert.trimmed().isEmpty())
    throw TFalscherAufruf{QStringLiteral("Der Option --eichstriche fehlt ihre Menge.")};
  a.eichstriche = eichstriche.wert.trimmed();
  if (massstab.gesetzt) {
    // As far as the window's field goes.
    const auto k = Ganzzahl(massstab.wert, 1, 10000000);
    if (!k)
      throw TFalscherAufruf{
          QStringLiteral("--massstab muss eine ganze Zahl von 1 bis 10000000 sein, nicht „%1“.")
              .arg(massstab.wert)};
    a.massstab = static_cast<double>(*k);
  }
  Ausgaben({&pdf, &svg, &json}, QStringLiteral("-o, --svg oder --json"));
  a.pdf = pdf.wert;
  a.svg = svg.wert;
  a.json = json.wert;
  return a;
}

// The body, its net and the files' contents; a TFehler says why there is
// none.
struct TNetzDateien {
  QByteArray pdf, svg, json;
};

// The order counts: the body first, since whether it is a cone and which unit and separator hold
// is known only from the calculation, then the marks, which are part of the net's choice, then the
// net and its renderings.
TNetzDateien Machen(const TNetzAuftrag& a) {
  const TEingabeRechnung r = EingabeRechnen(a.eingabe);
  if (!r.koerperDa) throw TFehler(r.grund);
  const TKoerper& k = r.koerper;
  if (a.durchmesserGetippt && !k.Kegel)
    throw TFehler("Durchmesser (--d1, --d2, --durchmesser) gibt es nur beim Kegel (--ecken 0).");
  if (r.format.einheit == TEinheit::LE)
    throw TFehler("Für ein Netz in wahrer Größe eine Einheit wählen: --einheit cm.");
  TNetzWahl wahl;
  wahl.anordnungGewaehlt = a.anordnungGewaehlt;
  wahl.anordnung = a.anordnung;
  wahl.laschen = a.laschen;
  wahl.ohneGrundflaeche = a.ohneGrundflaeche;
  wahl.ohneDeckflaeche = a.ohneDeckflaeche;
  if (!a.eichstriche.isEmpty()) {
    const TZahlformat f = r.format;
    // The step is read as a volume, with the separator and unit of the calculated body.
    const double schritt = WertLesen(a.eichstriche.toStdString(), f.sep, TArt::Volumen, f.einheit);
    wahl.marken = NetzEichstriche(k, false, schritt, f);
  }
  TNetzDruck d;
  d.netz = Netz(k, wahl);
  if (!d.netz.da()) throw TFehler(d.netz.grund);
  // A layout the body cannot fold from is refused; the net built tells, so
  // the fan is not built twice.
  if (a.anordnungGewaehlt) {
    const std::string nein = AnordnungNichtMoeglich(k, a.anordnung, wahl, &d.netz);
    // The reason comes without a full stop; an empty one means the layout is possible.
    if (!nein.empty()) throw TFehler(nein + '.');
  }
  d.einheit = r.format.einheit;
  d.massstab = a.massstab;
  d.sep = r.format.sep;
  // After scale and unit are set, as the title is made from both.
  d.titel = Netztitel(k, d.massstab, d.einheit);
  TNetzDateien dateien;
  // The page plan can refuse a net that needs too many pages; here that still happens before a
  // file is written.
  if (!a.pdf.isEmpty())
    dateien.pdf = NetzPdf(d, DruckbarerSeitenplan(d.netz, d.einheit, d.massstab));
  if (!a.svg.isEmpty())
    dateien.svg = NetzSvg(d, [&d](QIODevice& ziel, QSize groesse) {
      return ui::SvgGeraet(ziel, groesse, d.titel, QStringLiteral("Netz"));
    });
  if (!a.json.isEmpty()) dateien.json = NetzJson(d.netz, k, d.einheit, d.massstab);
  return dateien;
}

}  // namespace

int NetzKommando(const QStringList& args, std::ostream& aus, std::ostream& fehler,
                 const char* hilfe) {
  TNetzAuftrag a;
  try {
    a = Lesen(args);
  } catch (const TFalscherAufruf& x) {
    return Gemeldet(fehler, x);
  }
  if (a.hilfe) {
    aus << hilfe;
    return kErfolg;
  }
  // Made after reading, so help and bad calls start no application, and before Machen, whose
  // drawing needs fonts. It must outlive the rendering.
  const TOhneBildschirm app;
  TNetzDateien d;
  try {
    d = Machen(a);
  } catch (const std::exception& x) {
    fehler << "fundamira: " << x.what() << '\n';
    return kFalscherAufruf;
  }
  // If a later file fails, those written before it stay.
  try {
    if (!a.pdf.isEmpty()) Schreiben(a.pdf, d.pdf);
    if (!a.svg.isEmpty()) Schreiben(a.svg, d.svg);
    if (!a.json.isEmpty()) Schreiben(a.json, d.json);
  } catch (const TFehler& x) {
    fehler << "fundamira: " << x.what() << '\n';
    return kSchreibfehler;
  }
  return kErfolg;
}

}  // namespace fm
