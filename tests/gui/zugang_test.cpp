// What assistive technology learns of the window: the name, role and
// description of every control through Qt's accessibility interface, and the
// announcement of a new status text.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QComboBox>
#include <QScrollBar>
#include <functional>
#include <string_view>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

// One row of expectations for a control, found by its object name. The texts are plain pointers,
// so they must outlive the row, as string literals do.
struct Erwartung {
  const char* objekt;
  QAccessible::Role rolle;
  const char* name;
  // An empty string is not the same as nullptr here: it demands that the description be empty.
  const char* beschreibung = nullptr;  // nullptr: not checked
};

// Returns nullptr for an unknown object name as well as for a widget without an interface, so a
// renamed control shows up as a failure in pruefe.
QAccessibleInterface* zugang(const TForm1& f, const char* objekt) {
  auto* w = f.findChild<QWidget*>(QString::fromLatin1(objekt));
  return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// A failed ASSERT leaves only this function, so a caller's loop goes on to its next row. The trace
// adds the object name to each failure message.
void pruefe(const TForm1& f, const Erwartung& e) {
  SCOPED_TRACE(e.objekt);
  QAccessibleInterface* i = zugang(f, e.objekt);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->role(), e.rolle);
  // Asks the interface instead of the widget's accessibleName(), so names that Qt derives itself,
  // such as a label's text, are covered too.
  EXPECT_EQ(i->text(QAccessible::Name).toStdString(), e.name);
  if (e.beschreibung) {
    EXPECT_EQ(i->text(QAccessible::Description).toStdString(), e.beschreibung);
  }
}

using R = QAccessible::Role;

// An assistive technology listening, for one test: the platform's bridge is
// switched on as a screen reader's start would do it. Names are given from
// then on.
struct Zuhoerer {
  // The order of the members matters: vorher is read through bruecke, and both are set before the
  // constructor body switches the bridge on. The destructor can therefore put back the state
  // found, and later tests are not affected.
  QPlatformAccessibility* bruecke = QGuiApplicationPrivate::platformIntegration()->accessibility();
  bool vorher = bruecke->isActive();
  Zuhoerer() { bruecke->setActive(true); }
  ~Zuhoerer() { bruecke->setActive(vorher); }
};

// Every control of the window after start-up (a1, a2 and h given, a square
// base).
const Erwartung kStart[] = {
    {"Eckzahl", R::StaticText, "Ecken"},
    {"Gs1", R::StaticText, "a1"},
    {"Gs2", R::StaticText, "a2"},
    {"Hoehe", R::StaticText, "h"},
    {"Shoehe", R::StaticText, "hs"},
    {"Skante", R::StaticText, "s"},
    {"Gfl1", R::StaticText, "Gr1"},
    {"Gfl2", R::StaticText, "Gr2"},
    {"Vol", R::StaticText, "V"},
    {"Oberfl", R::StaticText, "O"},
    {"Mantel", R::StaticText, "M"},
    {"Label12", R::StaticText, "0°"},
    {"Label13", R::StaticText, "60°"},
    {"Label14", R::StaticText, "1:1"},
    {"Label15", R::StaticText, "Farbig einzeichnen"},
    {"Feld", R::StaticText, "a1,a2 und h gegeben", "Rechenstatus"},
    {"Label1", R::StaticText, "Für die Berechnung verwenden:"},
    {"Zeichnung", R::Graphic, "Zeichnung", "Pyramidenstumpf mit 4 Ecken, gezeichnet"},
    {"debug", R::StaticText, "00000000111000000"},
    {"Edit0", R::EditableText, "Ecken", "Eckenzahl der Grundfläche, 0 für einen Kegelstumpf"},
    {"Edit1", R::EditableText, "a1", "a1, untere Grundkante, in cm"},
    {"Edit2", R::EditableText, "a2", "a2, obere Grundkante, in cm"},
    {"Edit3", R::EditableText, "h", "h, Höhe, in cm"},
    {"Edit4", R::EditableText, "hs", "hs, Seitenhöhe, in cm"},
    {"Edit5", R::EditableText, "s", "s, Seitenkante, in cm"},
    {"Edit6", R::EditableText, "Gr1", "Gr1, untere Grundfläche, in cm²"},
    {"Edit7", R::EditableText, "Gr2", "Gr2, obere Grundfläche, in cm²"},
    {"Edit8", R::EditableText, "V", "V, Volumen, in cm³"},
    {"Edit9", R::EditableText, "O", "O, Oberfläche, in cm²"},
    {"Edit10", R::EditableText, "M", "M, Mantel, in cm²"},
    {"CheckBox1", R::CheckBox, "a1 gegeben"},
    {"CheckBox2", R::CheckBox, "a2 gegeben"},
    {"CheckBox3", R::CheckBox, "h gegeben"},
    {"CheckBox4", R::CheckBox, "hs gegeben"},
    {"CheckBox5", R::CheckBox, "s gegeben"},
    {"CheckBox6", R::CheckBox, "Gr1 gegeben"},
    {"CheckBox7", R::CheckBox, "Gr2 gegeben"},
    {"CheckBox8", R::CheckBox, "V gegeben"},
    {"CheckBox9", R::CheckBox, "O gegeben"},
    {"CheckBox10", R::CheckBox, "M gegeben"},
    {"a1check", R::CheckBox, "a1 farbig einzeichnen"},
    {"a2check", R::CheckBox, "a2 farbig einzeichnen"},
    {"hcheck", R::CheckBox, "h farbig einzeichnen"},
    {"hscheck", R::CheckBox, "hs farbig einzeichnen"},
    {"scheck", R::CheckBox, "s farbig einzeichnen"},
    {"Blink", R::CheckBox, "Blinken", "die farbigen Strecken blinken"},
    {"CheckBox11", R::CheckBox, "Teildreieckspyramide"},
    {"Drehknopf1", R::ScrollBar, "Drehung", "0°"},
    {"Drehknopf2", R::ScrollBar, "Kippung", "60°"},
    {"Drehknopf3", R::ScrollBar, "Maßstab", "1:1"},
    {"Berechnung", R::Button, "Berechnung"},
    {"BitBtn1", R::Button, "Schließen"},
    {"BitBtn2", R::Button, "Körper in Zwischenablage kopieren  "},
    {"Rechenweg", R::Button, "Rechenweg"},
    {"Netz", R::Button, "Netz"},
    {"Memo1", R::EditableText, "Hinweis"},
    {"Neigung1", R::StaticText, "α"},
    {"Neigung2", R::StaticText, "β"},
    {"Gesamthoehe", R::StaticText, "H"},
    {"Edit11", R::EditableText, "α", "α, Neigungswinkel der Seitenfläche, in Grad"},
    {"Edit12", R::EditableText, "β", "β, Neigungswinkel der Seitenkante, in Grad"},
    {"Edit13", R::EditableText, "H", "H, Höhe der ganzen Pyramide, in cm"},
    {"CheckBox12", R::CheckBox, "α gegeben"},
    {"CheckBox13", R::CheckBox, "β gegeben"},
    {"CheckBox14", R::CheckBox, "H gegeben"},
    {"EinheitText", R::StaticText, "Einheit"},
    // Qt's bridge on Linux gives a list's value as its name; its label,
    // below, names it.
    {"Einheit", R::ComboBox, "cm"},
    {"Durchmesser", R::CheckBox, "Durchmesser"},
    {"Liter", R::EditableText, "Volumen in Litern"},
    {"Anwendung", R::Button, "Anwendung"},
    {"Ueben", R::Button, "Üben"},
};

// Checks both directions: each row of kStart must find its control, and each widget among the
// components must have a row. A new control on the window therefore needs a new row in the table.
TEST(Zugang, EveryControlHasItsNameAndRole) {
  LocaleScope de{QLocale::German};
  auto f = startForm();
  Zuhoerer z;  // starts listening after the window is up
  for (const Erwartung& e : kStart) pruefe(*f, e);

  // The unit's list is named "Einheit" and labelled by its caption.
  EXPECT_EQ(f->Einheit->accessibleName(), "Einheit");
  // The label relation is a link between two interfaces, so it is followed back to the caption's
  // own object. The size is asserted first because front() on an empty list is undefined.
  QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f->Einheit);
  const auto beschriftet = liste->relations(QAccessible::Label);
  ASSERT_EQ(beschriftet.size(), 1);
  EXPECT_EQ(beschriftet.front().first->object(), f->EinheitText);

  // No control left out of the table.
  for (QObject* c : f->components()) {
    // Components that are not widgets have no name or role to check here.
    if (!c->isWidgetType()) continue;
    const bool listed = std::any_of(std::begin(kStart), std::end(kStart), [c](const Erwartung& e) {
      return c->objectName() == QLatin1String(e.objekt);
    });
    EXPECT_TRUE(listed) << c->objectName().toStdString() << " is not in the table";
  }
}

// Listens before the window is built, whereas the test above starts listening afterwards; between
// them they cover names given at construction and names given late.
TEST(Zugang, NamesFollowTheBody) {
  LocaleScope de{QLocale::German};
  Zuhoerer z;  // listening from the start
  auto f = startForm();
  struct Schritt {
    const char* name;
    QString ecken;
    std::vector<Erwartung> erwartet;
  };
  // The steps share one window and run in this order, each starting from the state the last one
  // left. A row names only what matters in its step; the hexagon, for example, must turn d1 back
  // into a1.
  const Schritt schritte[] = {
      {"cone",
       "0",
       {{"Gs1", R::StaticText, "r1"},
        {"Gs2", R::StaticText, "r2"},
        {"Edit1", R::EditableText, "r1", "r1, unterer Radius, in cm"},
        {"Edit2", R::EditableText, "r2", "r2, oberer Radius, in cm"},
        {"CheckBox1", R::CheckBox, "r1 gegeben"},
        {"CheckBox2", R::CheckBox, "r2 gegeben"},
        {"a1check", R::CheckBox, "r1 farbig einzeichnen"},
        {"a2check", R::CheckBox, "r2 farbig einzeichnen"},
        {"Edit3", R::EditableText, "h", "h, Höhe, in cm"},
        {"Edit11", R::EditableText, "α", "α, Neigungswinkel der Mantellinie, in Grad"},
        {"Edit13", R::EditableText, "H", "H, Höhe des ganzen Kegels, in cm"},
        {"Zeichnung", R::Graphic, "Zeichnung", "Kegelstumpf, gezeichnet"}}},
      {"cone by its diameters",
       "0",
       {{"Gs1", R::StaticText, "d1"},
        {"Edit1", R::EditableText, "d1", "d1, unterer Durchmesser, in cm"},
        {"Edit2", R::EditableText, "d2", "d2, oberer Durchmesser, in cm"},
        {"CheckBox1", R::CheckBox, "d1 gegeben"}}},
      {"hexagon",
       "6",
       {{"Gs1", R::StaticText, "a1"},
        {"Edit1", R::EditableText, "a1", "a1, untere Grundkante, in cm"},
        {"Edit2", R::EditableText, "a2", "a2, obere Grundkante, in cm"},
        {"a2check", R::CheckBox, "a2 farbig einzeichnen"},
        {"Zeichnung", R::Graphic, "Zeichnung", "Pyramidenstumpf mit 6 Ecken, gezeichnet"}}},
  };
  // Traced through the three steps: the first cone leaves Durchmesser alone, the second clicks it
  // on because of its name, and the hexagon finds it ticked and clicks it off. A step added after
  // the second would also untick it unless it bears that name.
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.name);
    // Diameters are ticked for the one cone that shows them, then unticked.
    if (std::string_view(s.name) == "cone by its diameters" || f->Durchmesser->isChecked())
      f->Durchmesser->click();
    typeInto(f->Edit0, s.ecken);
    f->Berechnung->click();
    settle(*f);
    for (const Erwartung& e : s.erwartet) pruefe(*f, e);
  }

  // The bar's name stays the same while its description carries the value, here from 0° to 10°.
  f->Drehknopf1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  settle(*f);
  pruefe(*f, {"Drehknopf1", R::ScrollBar, "Drehung", "10°"});

  // No settle() follows, so the description has to change within the call itself.
  f->setDrawingVisible(false);
  pruefe(*f, {"Zeichnung", R::Graphic, "Zeichnung", "keine Zeichnung"});
}

// Name changes as a screen reader's bridge sees them, with the name at the
// time.
std::vector<std::pair<QObject*, std::string>> namensaenderungen;

// Qt takes a plain function pointer as update handler, which cannot capture anything; hence the
// list outside the test. The name is read during the event, since a later change would hide what
// was announced. Without an interface an empty name is recorded, so the event still counts.
void merke(QAccessibleEvent* e) {
  if (e->type() != QAccessible::NameChanged) return;
  QAccessibleInterface* i = e->accessibleInterface();
  namensaenderungen.emplace_back(e->object(),
                                 i ? i->text(QAccessible::Name).toStdString() : std::string());
}

TEST(Zugang, NewStatusTextIsAnnouncedOnce) {
  LocaleScope de{QLocale::German};
  auto f = startForm();
  // Qt passes updates on only while accessibility is active, so without this the handler would
  // record nothing.
  Zuhoerer z;
  // Installed after start-up, so the announcements of the first computation are not recorded. The
  // handler that was there before is kept for the end of the test.
  const QAccessible::UpdateHandler vorher = QAccessible::installUpdateHandler(merke);

  struct Schritt {
    const char* name;
    std::function<void()> tun;
    // Compared as a whole, so a text announced twice fails just as a missing one does; an empty
    // list demands silence.
    std::vector<std::string> status;  // the status label's announcements
  };
  const Schritt schritte[] = {
      {"a fourth given quantity",
       [&] {
         // At the start a1, a2 and h are given; ticking hs makes four, one more than the
         // computation accepts. The third step unticks the same box, so the steps depend on their
         // order.
         f->CheckBox4->click();
         f->Berechnung->click();
       },
       {"Auswahl auf drei feste Größen beschränken"}},
      {"the same status again", [&] { f->Berechnung->click(); }, {}},
      {"back to three",
       [&] {
         f->CheckBox4->click();
         f->Berechnung->click();
       },
       {"a1,a2 und h gegeben"}},
      {"cone",
       [&] {
         typeInto(f->Edit0, "0");
         f->Berechnung->click();
       },
       {"Kegel"}},
  };
  for (const Schritt& s : schritte) {
    // Emptied before each step and read after settle(), so that changes delivered late still count
    // for the step that caused them.
    namensaenderungen.clear();
    s.tun();
    settle(*f);
    // Other controls may change their names in the same step, so only events from the status label
    // are kept. The stored pointers are compared and never followed.
    std::vector<std::string> status;
    for (const auto& [objekt, name] : namensaenderungen)
      if (objekt == f->Feld) status.push_back(name);
    EXPECT_EQ(status, s.status) << s.name;
  }

  // The loop uses EXPECT and not ASSERT, so a failed step still reaches this line; otherwise merke
  // would stay installed and go on recording during later tests.
  QAccessible::installUpdateHandler(vorher);
}

}  // namespace
}  // namespace fm::test
