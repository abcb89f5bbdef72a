#include "app/tform1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <tuple>

#include "app/begleitfenster.h"
#include "app/netz_fenster.h"
#include "app/rechenweg_fenster.h"
#include "calc/koerpername.h"
#include "calc/loeser.h"
#include "calc/namen.h"
#include "calc/stimmig.h"
#include "calc/wertformat.h"
#include "export/arbeitsblatt.h"
#include "export/bild.h"
#include "export/drucken.h"
#include "export/hilfe.h"
#include "input/wahl.h"
#include "pass/ausrechnen.h"
#include "pass/wert_holen.h"
#include "ui/ausgabe.h"
#include "ui/dialoge.h"
#include "ui/fehlerbox.h"

using fm::Beschriftung;
namespace ui = fm::ui;

namespace {

// Designed for a screen 640 pixels high; edges and fonts scale with its height.
int scaled(int v, int screenHeight) {
  if (screenHeight <= 0 || screenHeight == 640) return v;
  return static_cast<int>(std::lround(v * static_cast<double>(screenHeight) / 640.0));
}

// Fonts are made at their final size: a font that a control lays out text
// with is loaded then, so one made at the designed size and scaled later
// would be loaded twice.
QFont arial(int px, bool bold = false) {
  // Where Arial is missing, Liberation Sans (its metrics) is named directly:
  // Qt would arrive there too, but through a search of every installed font.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    return installed.contains(QStringLiteral("Arial")) ||
                   !installed.contains(QStringLiteral("Liberation Sans"))
               ? QStringLiteral("Arial")
               : QStringLiteral("Liberation Sans");
  }();
  QFont f(family);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// The designed "Microsoft Sans Serif" does not exist here; Qt's fall-back
// search for it ends at DejaVu Sans, so that face is named directly.
QFont sansItalic(int px) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(px);
  f.setItalic(true);
  return f;
}

void setTextColour(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

// The label colours are the highlight colours of the drawing.
QColor farbe(fm::TFarbe c) {
  return QColor::fromRgb(static_cast<QRgb>(c));
}
const QColor kLime = farbe(fm::kLimone), kAqua = farbe(fm::kAqua), kRed = farbe(fm::kRot),
             kFuchsia = farbe(fm::kFuchsia), kBlue = farbe(fm::kBlau), kGray = farbe(fm::kGrau),
             kPurple(128, 0, 128);

QString fromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

TForm1::TForm1(QSize screen, const QStringList& args, QWidget* parent)
    : ui::Form(parent), args_(args), screenHeight_(screen.height()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Fundamira") + QString(15, u' ') +
                 QStringLiteral("Das Programm ist kostenlos, aber hoffentlich nicht umsonst..."));
  setFont(arial(px(12)));
  resize(871, 678);
  createControls();
  bindEvents();
  orderTabs();
  createCommands();
  Edit0->setFocus();
  FormCreate(screen);
  if (QAccessible::isActive()) nameAll();
}

void TForm1::createControls() {
  auto label = [this](const char* name, const QString& caption, QRect geo, bool wrap = false) {
    auto* l = create<ui::Label>(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(wrap);
    l->setGeometry(geo);
    l->setCaption(caption);
    return l;
  };
  auto quantity = [&](const char* name, const QString& caption, QRect geo, QColor colour) {
    auto* l = label(name, caption, geo);
    l->setFont(arial(px(16), true));
    setTextColour(l, colour);
    return l;
  };
  auto edit = [this](const char* name, QRect geo) {
    auto* e = create<ui::Edit>(name);
    e->setGeometry(geo);
    return e;
  };
  auto box = [this](const char* name, QPoint at, bool checked = false) {
    auto* c = create<ui::CheckBox>(name);
    c->setGeometry(QRect(at, QSize(20, 16)));
    c->setChecked(checked);
    return c;
  };
  auto bar = [this](const char* name, QRect geo, int max, int pos, int small, int large) {
    auto* b = create<ui::ScrollBar>(name);
    b->setGeometry(geo);
    b->setRange(0, max);
    b->setValue(pos);
    b->setSteps(small, large);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
  };

  Eckzahl = quantity("Eckzahl", QStringLiteral("Ecken"), {584, 89, 48, 19}, kBlue);
  Gs1 = quantity("Gs1", QStringLiteral("a&1"), {535, 133, 18, 19}, kLime);
  Gs2 = quantity("Gs2", QStringLiteral("a&2"), {535, 175, 18, 19}, kAqua);
  Hoehe = quantity("Hoehe", QStringLiteral("&h"), {535, 219, 10, 19}, kRed);
  Shoehe = quantity("Shoehe", QStringLiteral("&hs"), {535, 261, 19, 19}, kFuchsia);
  Skante = quantity("Skante", QStringLiteral("&s"), {535, 306, 9, 19}, kBlue);
  Gfl1 = quantity("Gfl1", QStringLiteral("&Gr1"), {534, 347, 35, 22}, kBlue);
  Gfl2 = quantity("Gfl2", QStringLiteral("G&r2"), {536, 396, 33, 21}, kBlue);
  Gfl1->setFixedSize(true);
  Gfl2->setFixedSize(true);
  Vol = quantity("Vol", QStringLiteral("&V"), {535, 435, 11, 19}, kBlue);
  Oberfl = quantity("Oberfl", QStringLiteral("&O"), {535, 479, 12, 19}, kBlue);
  Mantel = quantity("Mantel", QStringLiteral("&M"), {533, 521, 13, 19}, kBlue);
  Label12 = label("Label12", QStringLiteral("0°"), {0, 516, 12, 15});
  Label13 = label("Label13", QStringLiteral("60°"), {168, 516, 19, 15});
  Label14 = label("Label14", QStringLiteral("1:1"), {336, 516, 17, 15});
  Label15 = label("Label15", QStringLiteral("Farbig einzeichnen"), {680, 88, 104, 15});
  Feld = label("Feld", QStringLiteral("Feld"), {696, 188, 129, 53}, true);
  Feld->setFixedSize(true);
  Feld->setFont(sansItalic(px(13)));
  setTextColour(Feld, kFuchsia);
  Label1 =
      label("Label1", QStringLiteral("Für die Berechnung verwenden:"), {504, 88, 69, 48}, true);
  Label1->setFont(arial(px(13)));
  setTextColour(Label1, kGray);

  Zeichnung = create<ui::PaintBox>("Zeichnung");
  Zeichnung->setGeometry(8, 8, 481, 497);
  Zeichnung->setColor(palette().color(QPalette::Window));

  debug = label("debug", QStringLiteral("DEBUG"), {695, 244, 154, 45}, true);
  debug->setFixedSize(true);
  debug->setFont(sansItalic(px(12)));
  setTextColour(debug, kPurple);
  debug->hide();

  Edit1 = edit("Edit1", {578, 133, 98, 22});
  Edit3 = edit("Edit3", {578, 219, 98, 22});
  Edit4 = edit("Edit4", {578, 261, 98, 23});
  Edit5 = edit("Edit5", {578, 305, 98, 23});
  Edit6 = edit("Edit6", {578, 348, 98, 22});
  Edit7 = edit("Edit7", {578, 390, 98, 22});
  Edit8 = edit("Edit8", {578, 434, 98, 22});
  Edit9 = edit("Edit9", {578, 476, 98, 23});
  Edit10 = edit("Edit10", {578, 520, 98, 23});
  Edit0 = edit("Edit0", {640, 88, 36, 22});
  Edit0->setFont(arial(px(15), true));
  a2check = box("a2check", {677, 180});

  BitBtn1 = create<ui::CloseButton>("BitBtn1");
  BitBtn1->setText(QStringLiteral("S&chließen"));
  BitBtn1->setGeometry(688, 440, 98, 85);

  Drehknopf1 = bar("Drehknopf1", {24, 520, 137, 12}, 360, 0, 10, 2);
  Drehknopf2 = bar("Drehknopf2", {192, 520, 137, 12}, 100, 60, 1, 90);
  Drehknopf3 = bar("Drehknopf3", {360, 520, 137, 12}, 100, 10, 1, 1);

  Berechnung = create<ui::Button>("Berechnung");
  Berechnung->setText(QStringLiteral("&Berechnung"));
  Berechnung->setGeometry(688, 392, 98, 33);
  Berechnung->setFont(arial(px(11)));
  setDefaultButton(Berechnung);

  a1check = box("a1check", {677, 136});
  hcheck = box("hcheck", {677, 222});
  hscheck = box("hscheck", {677, 264});
  scheck = box("scheck", {677, 308});
  Edit2 = edit("Edit2", {578, 175, 98, 23});

  Blink = create<ui::CheckBox>("Blink");
  Blink->setText(QStringLiteral("Blinken"));
  Blink->setGeometry(678, 106, 97, 17);

  CheckBox1 = box("CheckBox1", {509, 136}, true);
  CheckBox2 = box("CheckBox2", {509, 176}, true);
  CheckBox3 = box("CheckBox3", {509, 220}, true);
  CheckBox4 = box("CheckBox4", {509, 260});
  CheckBox5 = box("CheckBox5", {509, 304});
  CheckBox6 = box("CheckBox6", {509, 348});
  CheckBox7 = box("CheckBox7", {509, 400});
  CheckBox8 = box("CheckBox8", {509, 436});
  CheckBox9 = box("CheckBox9", {509, 476});
  CheckBox10 = box("CheckBox10", {509, 520});
  CheckBox11 = create<ui::CheckBox>("CheckBox11");
  CheckBox11->setText(QStringLiteral("Teildreieckspyramide"));
  CheckBox11->setGeometry(509, 24, 212, 16);
  CheckBox11->setFont(arial(px(13)));

  BitBtn2 = create<ui::Button>("BitBtn2");
  BitBtn2->setText(QStringLiteral("Körper in Zwischenablage &kopieren  "));
  BitBtn2->setGeometry(504, 48, 281, 33);
  BitBtn2->setFont(arial(px(11)));

  Memo1 = create<ui::Memo>("Memo1");
  Memo1->setGeometry(680, 328, 121, 65);
  Memo1->setFont(arial(px(11)));
  Memo1->setPlainText(
      QStringLiteral("^\n|   Hier die Strecken \nwählen, die farbig an-\ngezeigt werden sollen!"));
  {
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    p.setColor(QPalette::Text, kGray);
    Memo1->setPalette(p);
  }

  // The memo's designed bottom edge overlaps the button's top by a pixel.
  Memo1->stackUnder(Berechnung);

  Uhr = create<QTimer>("Uhr");
  Uhr->setInterval(1000);

  // Under the close button, its left edge and width.
  Rechenweg = create<ui::Button>("Rechenweg");
  Rechenweg->setText(QStringLiteral("Rechen&weg"));
  Rechenweg->setGeometry(688, 530, 98, 25);
  Rechenweg->setFont(arial(px(11)));
  Netz = create<ui::Button>("Netz");
  Netz->setText(QStringLiteral("&Netz"));
  Netz->setGeometry(688, 560, 98, 25);
  Netz->setFont(arial(px(11)));

  // α, β and H in one row under the scroll bars, each as the ten rows are:
  // the tick, the caption, the edit.
  auto zusatz = [&](const char* haken, const char* name, const QString& caption, const char* feld,
                    int x) {
    auto* c = box(haken, {x, 551});
    auto* l = quantity(name, caption, {x + 22, 549, 12, 19}, kBlue);
    auto* e = edit(feld, {x + 40, 547, 98, 22});
    return std::tuple{c, l, e};
  };
  std::tie(CheckBox12, Neigung1, Edit11) = zusatz("CheckBox12", "Neigung1", u"α"_qs, "Edit11", 8);
  std::tie(CheckBox13, Neigung2, Edit12) = zusatz("CheckBox13", "Neigung2", u"β"_qs, "Edit12", 170);
  std::tie(CheckBox14, Gesamthoehe, Edit13) =
      zusatz("CheckBox14", "Gesamthoehe", u"H"_qs, "Edit13", 332);

  const std::pair<ui::Label*, QWidget*> buddies[] = {
      {Gs1, Edit1},         {Gs2, Edit2},     {Hoehe, Edit3},     {Shoehe, Edit4},
      {Skante, Edit5},      {Gfl1, Edit6},    {Gfl2, Edit7},      {Vol, Edit8},
      {Oberfl, Edit9},      {Mantel, Edit10}, {Neigung1, Edit11}, {Neigung2, Edit12},
      {Gesamthoehe, Edit13}};
  for (auto [l, e] : buddies) l->setFocusTarget(e);
  createUnitRow();
  // After the unit row, under the net's button: its left edge and width.
  Anwendung = create<ui::Button>("Anwendung");
  Anwendung->setText(QStringLiteral("&Anwendung"));
  Anwendung->setGeometry(688, 587, 98, 22);
  Anwendung->setFont(arial(px(11)));
  Anwendung->setToolTip(
      QStringLiteral("Füllhöhe und Eichstriche, Masse und Blechbedarf des Körpers"));
  Ueben = create<ui::Button>("Ueben");
  Ueben->setText(QStringLiteral("&Üben"));
  Ueben->setGeometry(688, 612, 98, 22);
  Ueben->setFont(arial(px(11)));
  Ueben->setToolTip(QStringLiteral("Aufgaben mit Lösung und Arbeitsblätter"));
}

void TForm1::orderTabs() {
  QWidget* order[] = {Edit0,      Edit1,     Edit2,      Edit3,      Edit4,      Edit5,
                      Edit6,      Edit7,     Edit8,      Edit9,      Edit10,     a2check,
                      BitBtn1,    Rechenweg, Drehknopf1, Drehknopf2, Drehknopf3, Berechnung,
                      a1check,    hcheck,    hscheck,    scheck,     Blink,      CheckBox1,
                      CheckBox2,  CheckBox3, CheckBox4,  CheckBox5,  CheckBox6,  CheckBox7,
                      CheckBox8,  CheckBox9, CheckBox10, CheckBox11, BitBtn2,    Memo1,
                      CheckBox12, Edit11,    CheckBox13, Edit12,     CheckBox14, Edit13,
                      Einheit,    Durchmesser};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
  // Below the Rechenweg button, next after it.
  QWidget::setTabOrder(Rechenweg, Netz);
  QWidget::setTabOrder(Netz, Anwendung);
  QWidget::setTabOrder(Anwendung, Ueben);
}

// Names for assistive technology, given once one listens (see ui::Form).
// Labels name themselves from their captions; the value edits and ticks
// follow the labels, so that they say r1 and r2 for a cone.
void TForm1::nameControls() {
  describeDrawing();
  nameQuantities();
  if (named_) return;
  named_ = true;
  Edit0->setAccessibleName(u"Ecken"_qs);
  Edit0->setAccessibleDescription(u"Eckenzahl der Grundfläche, 0 für einen Kegelstumpf"_qs);
  for (ui::Label* l : {Gs1, Gs2})
    connect(l, &ui::Label::captionChanged, this, &TForm1::nameQuantities);
  Feld->setAccessibleDescription(u"Rechenstatus"_qs);
  Blink->setAccessibleDescription(u"die farbigen Strecken blinken"_qs);
  CheckBox11->setAccessibleDescription(
      u"grau den Teilkörper über einer Grundkante und dem Mittelpunkt einzeichnen"_qs);

  // A bar says what it sets; its value as shown is its description.
  struct Bar {
    ui::ScrollBar* bar;
    QString name;
    ui::Label* value;
  };
  for (const Bar& b :
       {Bar{Drehknopf1, u"Drehung"_qs, Label12}, Bar{Drehknopf2, u"Kippung"_qs, Label13},
        Bar{Drehknopf3, u"Maßstab"_qs, Label14}}) {
    b.bar->setAccessibleName(b.name);
    auto describe = [bar = b.bar, value = b.value] {
      ui::setAccessibleDescriptionIfNew(bar, ui::withoutMarks(value->caption()));
    };
    describe();
    connect(b.value, &ui::Label::captionChanged, b.bar, describe);
  }
  Zeichnung->setAccessibleName(u"Zeichnung"_qs);
  Memo1->setAccessibleName(u"Hinweis"_qs);
  nameUnitRow();
}

void TForm1::nameQuantities() {
  if (!QAccessible::isActive()) return;
  const bool kegel = !Gs1->caption().startsWith(u'a');
  const fm::TZahlformat format = zahlformat();
  ui::Label* const labels[] = {Gs1, Gs2,    Hoehe,  Shoehe,   Skante,   Gfl1,       Gfl2,
                               Vol, Oberfl, Mantel, Neigung1, Neigung2, Gesamthoehe};
  ui::CheckBox* const given[] = {CheckBox1,  CheckBox2,  CheckBox3, CheckBox4, CheckBox5,
                                 CheckBox6,  CheckBox7,  CheckBox8, CheckBox9, CheckBox10,
                                 CheckBox12, CheckBox13, CheckBox14};
  ui::CheckBox* const colour[] = {a1check, a2check, hcheck, hscheck, scheck};
  for (int i = 0; i < fm::kGroessen; ++i) {
    const QString name = ui::withoutMarks(labels[i]->caption());
    ui::setAccessibleNameIfNew(edit(i + 1), name);
    // "a1, untere Grundkante, in cm"; a cone's diameters say so.
    const fm::TArt art = fm::ArtDerGroesse(i + 1);
    const bool d = format.durchmesser && kegel && i < 2;
    const QString what = d ? (i == 0 ? u"unterer Durchmesser"_qs : u"oberer Durchmesser"_qs)
                           : fromUtf8(fm::GroessenBeschreibung(i + 1, kegel));
    const QString in = art == fm::TArt::Winkel ? u"Grad"_qs
                                               : fromUtf8(fm::Einheitzeichen(format.einheit, art));
    ui::setAccessibleDescriptionIfNew(edit(i + 1), name + u", "_qs + what + u", in "_qs + in);
    ui::setAccessibleNameIfNew(given[i], name + u" gegeben"_qs);
    if (i < 5) ui::setAccessibleNameIfNew(colour[i], name + u" farbig einzeichnen"_qs);
  }
}

void TForm1::describeDrawing() {
  if (!QAccessible::isActive()) return;
  QString d = u"keine Zeichnung"_qs;
  if (!Zeichnung->isHidden() && k_.EckenGezeichnet > 0)
    d = fromUtf8(fm::Koerpername(k_.Kegel, k_.EckenGezeichnet)) + u", gezeichnet"_qs;
  ui::setAccessibleDescriptionIfNew(Zeichnung, d);
}

void TForm1::bindEvents() {
  for (ui::Label* l : {Gs1, Gs2, Hoehe, Shoehe, Skante, Gfl1, Gfl2, Vol, Oberfl, Mantel, Neigung1,
                       Neigung2, Gesamthoehe})
    connect(l, &ui::Label::clicked, this, [this, l] { Wahl(l); });
  connect(Feld, &ui::Label::clicked, this, [this] { a1hsho(Feld); });
  connect(debug, &ui::Label::clicked, this, [this] { a1hsho(debug); });
  // A changed caption of a visible label is a redraw of the window.
  for (ui::Label* l : {Feld, Gs1, Gs2, Label12, Label13, Label14})
    connect(l, &ui::Label::captionChanged, this, [this, l] {
      if (l->isVisibleTo(this)) requestRedraw();
    });

  for (int i = 1; i <= fm::kGroessen; ++i) {
    ui::Edit* e = edit(i);
    connect(e, &ui::Edit::changed, this, [this, e] { Wahl(e); });
  }
  for (ui::CheckBox* c : {CheckBox12, CheckBox13, CheckBox14})
    connect(c, &QCheckBox::clicked, this, [this, c] { Wahl(c); });
  connect(Edit0, &ui::Edit::changed, this, [this] { Veraenderung(Edit0); });
  connect(Edit1, &ui::Edit::left, this, [this] { Wert_holen(Edit1); });

  for (ui::CheckBox* c :
       {a2check, a1check, hcheck, hscheck, scheck, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
        CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox11})
    connect(c, &QCheckBox::clicked, this, [this, c] { Zeichnen(c); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Wahl(CheckBox1); });
  connect(Blink, &QCheckBox::clicked, this, [this] { BlinkClick(Blink); });
  connect(Blink, &ui::CheckBox::left, this, [this] { BlinkClick(Blink); });

  connect(BitBtn1, &QToolButton::clicked, this, &QWidget::close);
  connect(Drehknopf1, &ui::ScrollBar::changed, this, [this] { turn1(Drehknopf1); });
  connect(Drehknopf2, &ui::ScrollBar::changed, this, [this] { Zeichnen(Drehknopf2); });
  connect(Drehknopf2, &ui::ScrollBar::scrolled, this, [this] { turn2(Drehknopf2); });
  connect(Drehknopf3, &ui::ScrollBar::scrolled, this, [this] { vergr(Drehknopf3); });
  connect(Berechnung, &QPushButton::clicked, this, [this] { Wert_holen(Berechnung); });
  connect(Berechnung, &ui::Button::focusEntered, this, [this] { Wert_holen(Berechnung); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Drucken(BitBtn2); });
  connect(Rechenweg, &QPushButton::clicked, this, [this] { Rechenweg_zeigen(Rechenweg); });
  connect(Netz, &QPushButton::clicked, this, [this] { Netz_zeigen(Netz); });
  connect(Anwendung, &QPushButton::clicked, this, [this] { Anwendung_zeigen(Anwendung); });
  connect(Ueben, &QPushButton::clicked, this, [this] { Ueben_zeigen(Ueben); });
  connect(Uhr, &QTimer::timeout, this, [this] { Blinkanzeige(Uhr); });
  // A screen of another pixel ratio wiped the picture.
  connect(Zeichnung, &ui::PaintBox::pictureLost, this, &TForm1::requestRedraw);
  bindUnitRow();
}

// Outer size from the screen; every edge scaled by the screen height over the
// designed 640 pixels (the fonts already have their size, see arial()).
void TForm1::FormCreate(QSize screen) {
  resize(screen.width() + 4, screen.height() - 4);
  // Placed where all of it can be seen, not at its designed position.
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().topLeft());
  const int m = screen.height();
  if (m != 640 && m > 0) scaleContents(m);
  for (QObject* c : components())
    if (auto* l = qobject_cast<ui::Label*>(c)) l->startFitting();
}

void TForm1::scaleContents(int m) {
  auto scale = [m](int v) { return scaled(v, m); };
  for (QObject* c : components()) {
    auto* w = qobject_cast<QWidget*>(c);
    if (!w) continue;
    const QRect g = w->geometry();
    const int l = scale(g.x()), t = scale(g.y());
    w->setGeometry(l, t, scale(g.x() + g.width()) - l, scale(g.y() + g.height()) - t);
  }
}

int TForm1::px(int designed) const {
  return scaled(designed, screenHeight_);
}

void TForm1::Initialisierung() {
  k_.Werte[0] = 4;
  k_.EckenGezeichnet = k_.Ecken;
  const double start[] = {8, 0, 4, 4, 4, 100, 100, 64, 300, 400};
  for (int i = 1; i <= 10; ++i) k_.Werte[i] = start[i - 1];
  k_.Drehwinkel = 70.0;
  k_.Kippwinkel = 70;
  k_.Zoom = 1.0;
  k_.Punkte.clear();
  k_.Punkte.reserve(10000);
  k_.Hintergrund = Zeichnung->color().rgb() & 0xFFFFFFu;
  k_.FarbeGrau = fm::kGrau;
  if (!args_.isEmpty() && !args_[0].isEmpty()) {
    const QString second = args_.size() > 1 ? args_[1] : QString();
    BitBtn2->setText(QStringLiteral("in ") + args_[0] + u' ' + second +
                     QStringLiteral("&einbinden und beenden"));
    closeAfterCopy_ = true;
  }
  QGuiApplication::clipboard()->clear();
  guarded([this] {
    pass(1, [this] {
      fm::Ausrechnen(k_, *this);
      Zeichnen();
    });
  });
}

// The icon is decoded and handed to the window system once the first frame
// is out: start-up waits for nothing but the window itself.
void TForm1::paintEvent(QPaintEvent* e) {
  ui::Form::paintEvent(e);
  if (iconPending_) return;
  iconPending_ = true;
  // Read as PNG and nothing else: a reader left to find the format has every
  // image plugin look at the file first, loading them all (one with Qt Svg).
  QTimer::singleShot(0, this, [this] {
    QImageReader png(QStringLiteral(":/icons/fundamira-64.png"), "png");
    png.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(png.read())));
  });
}

void TForm1::showEvent(QShowEvent* e) {
  ui::Form::showEvent(e);
  if (initialised_ || e->spontaneous()) return;
  initialised_ = true;
  Initialisierung();
  requestRedraw();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  ui::Form::resizeEvent(e);
  if (initialised_) requestRedraw();
}

void TForm1::changeEvent(QEvent* e) {
  ui::Form::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) {
    const auto* s = static_cast<QWindowStateChangeEvent*>(e);
    if ((s->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
      requestRedraw();
  }
}

template <class F>
void TForm1::guarded(F&& f) {
  ++handlerDepth_;
  try {
    f();
  } catch (const std::exception& e) {
    if (--handlerDepth_ > 0) throw;
    ui::Fehlerbox::show(this, QString::fromUtf8(e.what()));
    return;
  }
  --handlerDepth_;
}

template <class F>
void TForm1::pass(int chain, F&& f) {
  if (inPass_) {
    f();
    return;
  }
  // The error box's modal loop still delivers timers, a button's delayed
  // click among them; no pass starts under the box.
  if (ui::Fehlerbox::isOpen()) return;
  const QStringList before = redrawState();
  const int drawingsBefore = drawings_;
  inPass_ = true;
  requestedInPass_ = false;
  ++passes_;
  // Only passes record: a solver run outside one (the status label's click)
  // leaves the last pass's record as it is.
  setRechenweg(aufzeichnen_ ? &rechenweg_ : nullptr);
  struct Reset {
    TForm1& f;
    ~Reset() {
      f.inPass_ = false;
      f.setRechenweg(nullptr);
    }
  } reset{*this};
  try {
    f();
  } catch (const std::exception& e) {
    // The window says which error ended the pass, before the error box does.
    rechenweg_.Abbruch(e.what());
    inPass_ = false;
    followBody(drawingsBefore, true);
    begleiterFolgen();
    showLiter(false);
    throw;
  }
  inPass_ = false;
  followBody(drawingsBefore, false);
  begleiterFolgen();
  showLiter(k_.KoerperGefunden);
  // A pass that changed what the window shows asks for one more, but a chain
  // never runs beyond three passes.
  if (requestedInPass_ && redrawState() != before && chain < 3 && !redrawPending_) {
    redrawPending_ = true;
    pendingChain_ = chain + 1;
    QMetaObject::invokeMethod(this, &TForm1::redraw, Qt::QueuedConnection);
  }
}

QStringList TForm1::redrawState() const {
  return {Feld->caption(),
          Gs1->caption(),
          Gs2->caption(),
          Label12->caption(),
          Label13->caption(),
          Label14->caption(),
          Zeichnung->isHidden() ? u"h"_qs : u"v"_qs};
}

void TForm1::requestRedraw() {
  if (quietSelection_) return;
  if (inPass_) {
    requestedInPass_ = true;
    return;
  }
  if (!initialised_ || ui::Fehlerbox::isOpen()) return;
  pendingChain_ = 1;
  if (redrawPending_) return;
  redrawPending_ = true;
  QMetaObject::invokeMethod(this, &TForm1::redraw, Qt::QueuedConnection);
}

void TForm1::redraw() {
  redrawPending_ = false;
  if (ui::Fehlerbox::isOpen() || !isVisible()) return;
  const int chain = pendingChain_;
  guarded([this, chain] {
    pass(chain, [this] {
      // After a choice of unit the edits show the body rounded: it keeps
      // every digit until the user types or presses Enter.
      if (fm::NurEinheitGewaehlt(k_, *this, einheitAusgang_))
        fm::Ausrechnen(k_, *this);
      else
        fm::Wert_holen(k_, *this);
    });
  });
}

void TForm1::guardedPass(const std::function<void()>& f) {
  guarded([this, &f] { pass(1, f); });
}

void TForm1::guardedCall(const std::function<void()>& f) {
  guarded(f);
}

// Typing only evaluates the selection: an edit's change outside a pass
// raises no redraw request, so it never starts a pass.
template <class F>
void TForm1::selection(QObject* sender, F&& f) {
  const bool quiet = !inPass_ && !quietSelection_ && qobject_cast<ui::Edit*>(sender);
  if (quiet) quietSelection_ = true;
  guarded(std::forward<F>(f));
  if (quiet) quietSelection_ = false;
}

void TForm1::Veraenderung(QObject* sender) {
  selection(sender, [this] { fm::Veraenderung(k_, *this); });
}

void TForm1::Wahl(QObject* sender) {
  selection(sender, [this] { fm::Wahl(k_, *this); });
}

void TForm1::Wert_holen(QObject*) {
  guarded([this] { pass(1, [this] { fm::Wert_holen(k_, *this); }); });
}

void TForm1::Ausrechnen(QObject*) {
  guarded([this] { pass(1, [this] { fm::Ausrechnen(k_, *this); }); });
}

void TForm1::Zeichnen(QObject*) {
  guarded([this] { Zeichnen(); });
}

void TForm1::Zeichnen() {
  fm::Zeichnen(k_, *Zeichnung, schalter());
  ++drawings_;
  describeDrawing();
}

fm::TZeichenschalter TForm1::schalter() const {
  fm::TZeichenschalter z;
  z.massstab = Drehknopf3->value();
  z.a1 = a1check->isChecked();
  z.a2 = a2check->isChecked();
  z.h = hcheck->isChecked();
  z.hs = hscheck->isChecked();
  z.s = scheck->isChecked();
  z.blinken = Blink->isChecked();
  z.teilpyramide = CheckBox11->isChecked();
  z.fuellhoehe = fuellhoehe_;
  z.aufDeckflaeche = aufDeckflaeche_;
  return z;
}

void TForm1::setFuellring(double hoehe, bool aufDeckflaeche) {
  const bool gleich = (hoehe == fuellhoehe_ || (std::isnan(hoehe) && std::isnan(fuellhoehe_))) &&
                      aufDeckflaeche == aufDeckflaeche_;
  if (gleich) return;
  fuellhoehe_ = hoehe;
  aufDeckflaeche_ = aufDeckflaeche;
  // Only the picture changes: drawn at once after a pass, as the bars do,
  // rather than with a pass of its own.
  // A hidden drawing shows no ring: the next pass that draws takes it.
  if (inPass_)
    requestRedraw();
  else if (initialised_ && !Zeichnung->isHidden())
    guarded([this] { Zeichnen(); });
}

void TForm1::turn1(QObject*) {
  guarded([this] {
    Label12->setCaption(QString::number(Drehknopf1->value()) + u'°');
    k_.Drehwinkel = Drehknopf1->value();
    Zeichnen();
  });
}

void TForm1::turn2(QObject*) {
  guarded([this] {
    Label13->setCaption(QString::number(Drehknopf2->value()) + u'°');
    k_.Kippwinkel = Drehknopf2->value();
    Zeichnen();
  });
}

void TForm1::vergr(QObject*) {
  guarded([this] {
    Zeichnen();
    Label14->setCaption(fromUtf8(fm::Massstabtext(Drehknopf3->value(), decimalSeparator())));
  });
}

void TForm1::BlinkClick(QObject*) {
  guarded([this] {
    if (!Blink->isChecked())
      Uhr->stop();
    else if (!Uhr->isActive())
      Uhr->start();
    Zeichnen();
  });
}

void TForm1::Blinkanzeige(QObject*) {
  guarded([this] {
    fm::Blinkstrecken(k_, *Zeichnung, schalter());
    k_.BlinkPhase = !k_.BlinkPhase;
  });
}

void TForm1::Drucken(QObject*) {
  guarded([this] {
    fm::Drucken(this, Zeichnung);
    // The caption given by a calling program promises to end after the copy.
    if (closeAfterCopy_) close();
  });
}

void TForm1::a1hsho(QObject*) {
  guarded([this] { fm::a1hsho(k_, *this); });
}

ui::Edit* TForm1::edit(int i) const {
  ui::Edit* const edits[] = {Edit0, Edit1, Edit2, Edit3,  Edit4,  Edit5,  Edit6,
                             Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13};
  return edits[i];
}

ui::Label* TForm1::label(Beschriftung b) const {
  switch (b) {
    case Beschriftung::Feld: return Feld;
    case Beschriftung::Gs1: return Gs1;
    case Beschriftung::Gs2: return Gs2;
    case Beschriftung::debug: return debug;
  }
  return Feld;
}

void TForm1::setCaption(Beschriftung b, std::string_view text) {
  label(b)->setCaption(fromUtf8(text));
}

std::string TForm1::caption(Beschriftung b) const {
  return label(b)->caption().toStdString();
}

std::vector<bool> TForm1::checkBoxStates() const {
  std::vector<bool> states;
  for (QObject* c : components()) {
    if (c == CheckBox12) break;  // the ticks of α, β and H have no flags
    if (auto* box = qobject_cast<QCheckBox*>(c)) states.push_back(box->isChecked());
  }
  return states;
}

std::array<bool, 3> TForm1::zusatzAuswahl() const {
  return {CheckBox12->isChecked(), CheckBox13->isChecked(), CheckBox14->isChecked()};
}

std::string TForm1::editText(int i) const {
  return edit(i)->text().toStdString();
}

void TForm1::setEditText(int i, std::string_view text) {
  edit(i)->setTextIfChanged(fromUtf8(text));
}

void TForm1::setEditsRed(bool red) {
  for (QObject* c : components())
    if (auto* e = qobject_cast<ui::Edit*>(c)) e->setTextColor(red ? kRed : QColor(Qt::black));
}

void TForm1::setDrawingVisible(bool visible) {
  if (Zeichnung->isHidden() != visible) return;
  Zeichnung->setVisible(visible);
  updateCommands();
  describeDrawing();
  requestRedraw();
}

char TForm1::decimalSeparator() const {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// Window-wide keys that no edit claims for itself (Ctrl+C, Ctrl+V and Ctrl+A
// stay the edits').
void TForm1::createCommands() {
  using Handler = void (TForm1::*)(QObject*);
  auto aktion = [this](const char* name, const QString& text, QKeySequence taste, Handler handler) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    addAction(a);
    return a;
  };
  BildSpeichern_ = aktion("BildSpeichern", QStringLiteral("Bild &speichern unter …"),
                          QKeySequence::Save, &TForm1::Bild_speichern_unter);
  ArbeitsblattDrucken_ = aktion("ArbeitsblattDrucken", QStringLiteral("&Drucken …"),
                                QKeySequence::Print, &TForm1::Arbeitsblatt_drucken);
  WerteKopieren_ = aktion("WerteKopieren", QStringLiteral("&Werte kopieren"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TForm1::Werte_kopieren);
  Hilfe_ = aktion("Hilfe", QStringLiteral("&Hilfe"), QKeySequence::HelpContents, &TForm1::Hilfe);
  WerteKopieren_->setToolTip(
      QStringLiteral("Ecken und die dreizehn Größen als Tabelle in die Zwischenablage"));
  Hilfe_->setToolTip(QStringLiteral("Die Anleitung in einem eigenen Fenster"));
  NetzZeigen_ =
      aktion("NetzZeigen", QStringLiteral("&Netz …"), QKeySequence(), &TForm1::Netz_zeigen);
  NetzZeigen_->setToolTip(
      QStringLiteral("Das Netz des Körpers, auch in wahrer Größe zum Ausdrucken"));
  AnwendungZeigen_ = aktion("AnwendungZeigen", QStringLiteral("&Anwendung …"), QKeySequence(),
                            &TForm1::Anwendung_zeigen);
  AnwendungZeigen_->setToolTip(
      QStringLiteral("Füllhöhe und Eichstriche, Masse und Blechbedarf des Körpers"));
  UebenZeigen_ =
      aktion("UebenZeigen", QStringLiteral("Ü&ben …"), QKeySequence(), &TForm1::Ueben_zeigen);
  UebenZeigen_->setToolTip(QStringLiteral("Aufgaben mit Lösung und Arbeitsblätter"));
  // A setting, not a command: no key, and it acts when printing or saving.
  Schraegbild_ = new QAction(QStringLiteral("Sch&rägbild statt Kantenmodell"), this);
  Schraegbild_->setObjectName(QStringLiteral("Schraegbild"));
  Schraegbild_->setCheckable(true);
  Schraegbild_->setToolTip(QStringLiteral(
      "Beim Drucken und im SVG-Bild das Schrägbild mit gestrichelten verdeckten Kanten"));
  connect(Schraegbild_, &QAction::toggled, this, [this](bool an) { schraegbild_ = an; });
  updateCommands();
}

// Saving and printing need a body on screen; their tooltip says why not.
void TForm1::updateCommands() {
  const bool da = !Zeichnung->isHidden();
  const QString keine = QStringLiteral("Keine Zeichnung: die Werte ergeben keinen Körper");
  BildSpeichern_->setEnabled(da);
  BildSpeichern_->setToolTip(da ? QStringLiteral("Die Zeichnung als PNG- oder SVG-Bild speichern")
                                : keine);
  ArbeitsblattDrucken_->setEnabled(da);
  ArbeitsblattDrucken_->setToolTip(
      da ? QStringLiteral("Zeichnung, Werte und Status als Arbeitsblatt drucken") : keine);
}

// On the drawing area, drawn or not: the hidden drawing leaves the event to
// the window.
void TForm1::contextMenuEvent(QContextMenuEvent* e) {
  if (!Zeichnung->geometry().contains(e->pos())) {
    ui::Form::contextMenuEvent(e);
    return;
  }
  if (!kontextmenue_) {
    kontextmenue_ = new QMenu(this);
    kontextmenue_->setObjectName(QStringLiteral("Kontextmenue"));
    kontextmenue_->setToolTipsVisible(true);
    kontextmenue_->addActions({BildSpeichern_, ArbeitsblattDrucken_, WerteKopieren_, Schraegbild_,
                               NetzZeigen_, AnwendungZeigen_, UebenZeigen_});
    kontextmenue_->addSeparator();
    kontextmenue_->addAction(Hilfe_);
  }
  kontextmenue_->popup(e->globalPos());
  e->accept();
}

void TForm1::Bild_speichern_unter(QObject*) {
  // The folder of the last save while it exists, else the pictures folder if
  // there is one.
  static QString ordner;
  if (!QFileInfo(ordner).isDir()) {
    ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(ordner).isDir()) ordner = QDir::homePath();
  }
  const QString pfad = ui::Dialoge::speichernUnter(
      this, QStringLiteral("Bild speichern unter"), ordner + QStringLiteral("/Fundamira.png"),
      {QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Bild (*.svg)")});
  if (pfad.isEmpty()) return;
  ordner = QFileInfo(pfad).absolutePath();
  Bild_speichern(pfad);
}

namespace {

// The school figure of the body with its ticked givens marked, where it is
// chosen over the frame.
std::optional<fm::TSchraegbild> Figur(bool gewaehlt, const fm::TKoerper& k,
                                      const fm::TZahlformat& f) {
  if (!gewaehlt) return std::nullopt;
  return fm::Schraegbild(k, fm::FigurDerGegebenen(k, f));
}

}  // namespace

void TForm1::Bild_speichern(const QString& pfad) {
  guarded([this, &pfad] {
    const std::optional<fm::TSchraegbild> figur = Figur(schraegbild_, k_, zahlformat());
    const QString was = figur ? QStringLiteral("Schrägbild") : QStringLiteral("Kantenmodell");
    fm::Bild_speichern(
        pfad, fm::Fensterbild(this, Zeichnung), k_, schalter(), Zeichnung->size(),
        [&was](QIODevice& ziel, QSize groesse) {
          return ui::SvgGeraet(ziel, groesse, QStringLiteral("Fundamira"), was);
        },
        figur ? &*figur : nullptr);
  });
}

void TForm1::Arbeitsblatt_drucken(QObject*) {
  guarded([this] {
    const auto drucker = ui::Drucker(QStringLiteral("Fundamira – Arbeitsblatt"));
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    if (ui::Dialoge::drucker(this, *drucker)) Arbeitsblatt_drucken(*drucker);
  });
}

void TForm1::Arbeitsblatt_drucken(QPagedPaintDevice& geraet) {
  guarded([this, &geraet] {
    fm::TArbeitsblatt blatt;
    blatt.koerper = fromUtf8(fm::Koerpername(k_.Kegel, k_.Ecken));
    blatt.werte = Werte();
    blatt.status = ui::withoutMarks(Feld->caption());
    blatt.mitZeichnung = !Zeichnung->isHidden();
    blatt.k = k_;
    blatt.z = schalter();
    blatt.zeichnung = Zeichnung->size();
    blatt.schraegbild = Figur(schraegbild_, k_, zahlformat());
    fm::Arbeitsblatt_drucken(geraet, blatt);
  });
}

std::vector<fm::TWertzeile> TForm1::Werte() const {
  const ui::Label* const namen[] = {Eckzahl, Gs1, Gs2,    Hoehe,  Shoehe,   Skante,   Gfl1,
                                    Gfl2,    Vol, Oberfl, Mantel, Neigung1, Neigung2, Gesamthoehe};
  std::array<QString, 14> namenText, texte;
  for (int i = 0; i <= fm::kGroessen; ++i) {
    namenText[static_cast<std::size_t>(i)] = ui::withoutMarks(namen[i]->caption());
    texte[static_cast<std::size_t>(i)] = edit(i)->text();
  }
  return fm::Wertzeilen(namenText, texte, k_.Kegel, zahlformat());
}

void TForm1::Werte_kopieren(QObject*) {
  guarded([this] { fm::Werte_kopieren(Werte()); });
}

fm::RechenwegFenster* TForm1::rechenwegFenster() const {
  return begleiter<fm::RechenwegFenster>();
}

fm::NetzFenster* TForm1::netzFenster() const {
  return begleiter<fm::NetzFenster>();
}

// Made on first use; its text follows every pass from then on while it is
// open, and no pass runs for it.
void TForm1::Rechenweg_zeigen(QObject*) {
  guarded([this] {
    auto* w = begleiter<fm::RechenwegFenster>();
    if (!w) {
      w = new fm::RechenwegFenster(this);
      begleiter_.push_back(w);
    }
    begleiterZeigen(w);
  });
}

// Made on first use, like the Rechenweg window, and following every pass
// from then on while it is open.
void TForm1::Netz_zeigen(QObject*) {
  guarded([this] {
    auto* w = begleiter<fm::NetzFenster>();
    if (!w) {
      w = new fm::NetzFenster(this);
      connect(w, &fm::NetzFenster::einheitGewaehlt, this, &TForm1::Einheit_waehlen);
      begleiter_.push_back(w);
      // Marks and open bases chosen before the net was asked for.
      if (anwendungFenster()) anwendungGeaendert();
    }
    begleiterZeigen(w);
  });
}

void TForm1::begleiterZeigen(fm::BegleitFenster* w) {
  // Already open, it shows the last pass and keeps where it was scrolled to.
  if (!w->isVisible()) {
    // Beside the window or over the drawing: the values and controls stay
    // free to type into while it follows them.
    w->platzieren(this, QRect(Zeichnung->mapToGlobal(QPoint(0, 0)), Zeichnung->size()),
                  eingabespalte());
    w->show();
    w->folgen(begleitDaten());
  }
  w->raise();
  w->activateWindow();
}

// Everything right of the drawing: edits, ticks, captions and buttons.
QRect TForm1::eingabespalte() const {
  const int rand = Zeichnung->geometry().right();
  QRect spalte;
  for (QObject* c : components()) {
    auto* w = qobject_cast<QWidget*>(c);
    if (!w || w->isWindow() || w->parentWidget() != this || w->geometry().x() < rand) continue;
    spalte |= QRect(mapToGlobal(w->geometry().topLeft()), w->size());
  }
  return spalte;
}

fm::TBegleitDaten TForm1::begleitDaten() const {
  fm::TBegleitDaten d;
  d.koerper = hasBody_ ? &body_ : nullptr;
  d.grund = noBody_;
  d.rechenweg = &rechenweg_;
  d.status = ui::withoutMarks(Feld->caption());
  d.format = zahlformat();
  return d;
}

void TForm1::begleiterFolgen() {
  bool offen = false;
  for (const fm::BegleitFenster* w : begleiter_) offen = offen || w->isVisible();
  if (!offen) return;
  const fm::TBegleitDaten d = begleitDaten();
  for (fm::BegleitFenster* w : begleiter_)
    if (w->isVisible()) w->folgen(d);
}

// A pass that draws a body whose quantities fit together computed one. A
// pass that leaves the drawing as it was (too many ticks, an unreadable
// text) leaves the body too; one that hides the drawing, or draws values
// that are no body (no solver for the ticks, dependent givens, "nicht
// möglich"), leaves none, and its status or error says why.
void TForm1::followBody(int drawingsBefore, bool failed) {
  const bool drawn = drawings_ != drawingsBefore;
  if (!Zeichnung->isHidden() && !drawn) return;
  hasBody_ = !failed && drawn && !Zeichnung->isHidden() && k_.Berechnet && fm::Stimmig(k_);
  if (hasBody_) {
    body_ = k_;
    return;
  }
  const QString why =
      failed ? QString::fromStdString(rechenweg_.Abbruch()) : ui::withoutMarks(Feld->caption());
  noBody_ = why.contains(u"Körper") ? why : u"kein Körper: "_qs + why;
}

void TForm1::Hilfe(QObject*) {
  guarded([this] {
    if (!hilfe_) hilfe_ = fm::Hilfefenster(this);
    hilfe_->show();
    hilfe_->raise();
    hilfe_->activateWindow();
  });
}
