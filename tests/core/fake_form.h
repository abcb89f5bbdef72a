#pragma once
// A window without Qt for the core tests: captions, edits and check boxes as
// plain values, with the same change semantics as the real window.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/form_port.h"
#include "calc/rechenweg.h"

namespace fm::test {

class FakeForm : public FormPort {
 public:
  FakeForm() : boxes(17, false) { setRechenweg(&weg); }

  void setCaption(Beschriftung label, std::string_view text) override {
    captions[label] = std::string(text);
    if (label == Beschriftung::Feld) statusHistory.emplace_back(text);
  }
  std::string caption(Beschriftung label) const override {
    auto it = captions.find(label);
    return it == captions.end() ? std::string() : it->second;
  }
  std::vector<bool> checkBoxStates() const override { return boxes; }
  std::array<bool, 3> zusatzAuswahl() const override { return zusatz; }
  std::string editText(int i) const override { return Edit(i); }
  void setEditText(int i, std::string_view text) override {
    if (Edit(i) == text) return;
    Edit(i) = std::string(text);
    ++editChanges;
    if (onEditChanged) onEditChanged(i);
  }
  void setEditsRed(bool r) override {
    red = r;
    ++colourChanges;
  }
  void setDrawingVisible(bool v) override { drawingVisible = v; }
  void Zeichnen() override { ++drawings; }
  char decimalSeparator() const override { return separator; }
  TEinheit einheit() const override { return einheitWert; }
  void setEinheit(TEinheit e) override {
    einheitWert = e;
    ++einheitWechsel;
  }
  bool durchmesser() const override { return durchmesserWert; }
  // A recorder that records nothing, as the benchmarks compare.
  void aufzeichnen(bool an) { setRechenweg(an ? &weg : nullptr); }

  std::map<Beschriftung, std::string> captions;
  std::vector<std::string> statusHistory;
  std::vector<bool> boxes;       // creation order: a2check, a1check, hcheck, ...
  std::array<bool, 3> zusatz{};  // α, β, H ticked
  std::array<std::string, 11> edits{};
  std::array<std::string, 3> zusatzEdits{};  // α, β, H
  std::string& Edit(int i) { return i <= 10 ? edits.at(i) : zusatzEdits.at(i - 11); }
  const std::string& Edit(int i) const { return const_cast<FakeForm*>(this)->Edit(i); }
  std::function<void(int)> onEditChanged;
  bool red = false;
  bool drawingVisible = true;
  int drawings = 0;
  int editChanges = 0;
  int colourChanges = 0;
  char separator = ',';
  TEinheit einheitWert = TEinheit::cm;
  int einheitWechsel = 0;
  bool durchmesserWert = false;
  TRechenweg weg;
};

}  // namespace fm::test
