#include "pass/aufgabe_rechnen.h"

#include <array>
#include <exception>
#include <map>
#include <vector>

#include "calc/form_port.h"
#include "pass/wert_holen.h"

namespace fm {

namespace {

// A window without a screen: texts, ticks and captions as values.
class TStilleForm : public FormPort {
 public:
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
  void setDrawingVisible(bool) override {}
  void Zeichnen() override {}
  char decimalSeparator() const override { return ','; }
  TEinheit einheit() const override { return einheit_; }
  void setEinheit(TEinheit e) override { einheit_ = e; }
  bool durchmesser() const override { return durchmesser_; }

  // Quantity i (1..13) ticked: the selection flags follow the window's
  // check boxes in creation order, where a1's comes sixth.
  void ankreuzen(int i) {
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
};

}  // namespace

TAufgabenRechnung AufgabeRechnen(const Aufgabe& a) {
  TAufgabenRechnung ergebnis;
  TStilleForm form(&ergebnis.rechenweg);
  form.einheit_ = a.grundeinheit;
  // The values not given stand at 0, as a cleared window shows them.
  form.edits_.fill("0");
  form.edits_[0] = std::to_string(a.ecken);
  for (const TAngabe& g : a.gegeben) {
    // A filling, mass or density is no given of the body.
    if (Anwendungsgroesse(g.mass.groesse)) continue;
    if (g.mass.durchmesser) form.durchmesser_ = true;
    form.edits_.at(static_cast<std::size_t>(g.mass.groesse)) = Wertangabe(g.wert, g.mass);
    form.ankreuzen(g.mass.groesse);
  }
  try {
    Wert_holen(ergebnis.koerper, form);
  } catch (const std::exception& e) {
    ergebnis.fehler = e.what();
    ergebnis.rechenweg.Abbruch(e.what());
  }
  ergebnis.status = form.caption(Beschriftung::Feld);
  ergebnis.format = form.zahlformat();
  return ergebnis;
}

}  // namespace fm
