/*
 * Runs one calculation pass without a window: givens become edit texts and ticks, TStilleForm
 * offers them to Wert_holen through FormPort and keeps the captions, unit and drawing calls that
 * come back. The form has to be filled before the pass and read after it. AufgabeRechnen only
 * prepares the input; EingabeRechnen runs the pass and judges its outcome.
 */
#include "pass/aufgabe_rechnen.h"

#include <array>
#include <exception>
#include <map>
#include <vector>

#include "calc/form_port.h"
#include "calc/stimmig.h"
#include "pass/wert_holen.h"

namespace fm {

namespace {

// A window without a screen: texts, ticks and captions as values.
class TStilleForm : public FormPort {
 public:
  // Seventeen boxes, because Wahl maps box n to flag 16 - n and so fills flags 16 down to 0.
  explicit TStilleForm(TRechenweg* r) : boxes_(17, false) { setRechenweg(r); }

  void setCaption(Beschriftung b, std::string_view text) override {
    captions_[b] = std::string(text);
  }
  std::string caption(Beschriftung b) const override {
    const auto it = captions_.find(b);
    return it == captions_.end() ? std::string() : it->second;
  }
  std::vector<bool> checkBoxStates() const override { return boxes_; }
  std::array<bool, 3> zusatzAuswahl() const override { return zusatz_; }
  std::string editText(int i) const override { return edits_.at(static_cast<std::size_t>(i)); }
  void setEditText(int i, std::string_view text) override {
    edits_.at(static_cast<std::size_t>(i)) = std::string(text);
  }
  void setEditsRed(bool) override {}
  void setDrawingVisible(bool v) override { sichtbar_ = v; }
  void Zeichnen() override { ++zeichnungen_; }
  char decimalSeparator() const override { return ','; }
  TEinheit einheit() const override { return einheit_; }
  void setEinheit(TEinheit e) override { einheit_ = e; }
  bool durchmesser() const override { return durchmesser_; }

  // Quantity i (1..13) ticked: the selection flags follow the window's
  // check boxes in creation order, where a1's comes sixth.
  void ankreuzen(int i) {
    // Quantity 1 ticks box 6, which Wahl turns into flag 10; quantity 13 ticks zusatz_[2].
    if (i <= 10)
      boxes_.at(static_cast<std::size_t>(5 + i)) = true;
    else
      zusatz_.at(static_cast<std::size_t>(i - 11)) = true;
  }

  std::map<Beschriftung, std::string> captions_;
  std::vector<bool> boxes_;
  std::array<bool, 3> zusatz_{};
  std::array<std::string, 14> edits_{};
  TEinheit einheit_ = TEinheit::cm;
  bool durchmesser_ = false;
  bool sichtbar_ = true;
  int zeichnungen_ = 0;
};

}  // namespace

TEingabeRechnung EingabeRechnen(const TFeldeingabe& e) {
  TEingabeRechnung ergebnis;
  TStilleForm form(&ergebnis.rechenweg);
  form.einheit_ = e.einheit;
  form.durchmesser_ = e.durchmesser;
  form.edits_ = e.texte;
  for (int i = 1; i <= kGroessen; ++i)
    if (e.angekreuzt[static_cast<std::size_t>(i)]) form.ankreuzen(i);
  // A throw ends as text in fehler and in the record; status and format are still read from the
  // form as the pass left it.
  try {
    Wert_holen(ergebnis.koerper, form);
  } catch (const std::exception& x) {
    ergebnis.fehler = x.what();
    ergebnis.rechenweg.Abbruch(x.what());
  }
  ergebnis.status = form.caption(Beschriftung::Feld);
  ergebnis.format = form.zahlformat();
  // As the window decides whether a pass leaves a body.
  const TKoerper& k = ergebnis.koerper;
  // sichtbar_ starts true, so a pass that returns early, as with more than three givens, is told
  // apart only by its missing Zeichnen call.
  ergebnis.koerperDa = ergebnis.fehler.empty() && form.zeichnungen_ > 0 && form.sichtbar_ &&
                       k.Berechnet && Stimmig(k);
  if (!ergebnis.koerperDa) {
    const std::string warum = ergebnis.fehler.empty() ? ergebnis.status : ergebnis.fehler;
    // A status ending in "negativ: kein Körper" stays as it is, while "geht (noch) nicht" becomes
    // "kein Körper: geht (noch) nicht".
    ergebnis.grund = warum.find("Körper") != std::string::npos ? warum : "kein Körper: " + warum;
  }
  return ergebnis;
}

TAufgabenRechnung AufgabeRechnen(const Aufgabe& a) {
  TFeldeingabe e;
  e.einheit = a.grundeinheit;
  // The values not given stand at 0, as a cleared window shows them.
  e.texte.fill("0");
  e.texte[0] = std::to_string(a.ecken);
  for (const TAngabe& g : a.gegeben) {
    // A filling, mass or density is no given of the body.
    if (Anwendungsgroesse(g.mass.groesse)) continue;
    if (g.mass.durchmesser) e.durchmesser = true;
    e.texte.at(static_cast<std::size_t>(g.mass.groesse)) = Wertangabe(g.wert, g.mass);
    e.angekreuzt.at(static_cast<std::size_t>(g.mass.groesse)) = true;
  }
  // Returned as the base type, so koerperDa and grund are dropped here.
  return EingabeRechnen(e);
}

}  // namespace fm
