/*
 * Lays out a set of exercises on A4 pages: first the exercise sheets of the groups, then their
 * solution sheets. TSeiten carries the state the painting shares, the height y reached on the page
 * and the head for continuation pages. Aufgaben and Loesungen follow the same steps for each
 * block: measure it, ask Platz for the room, paint from s.y, then add the measured height.
 * Measuring and painting must therefore use the same text, font and width. Lengths are given in
 * millimetres and multiplied by the device's pixels per millimetre.
 */
#include "export/aufgabenblatt.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "calc/fehler.h"
#include "export/schraegbild_malen.h"
#include "pass/loesung.h"

namespace fm {

namespace {

// The groups are named by one letter, A to Z.
constexpr int kGruppenMax = 26;

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QFont Schrift(double punkt, bool fett = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(punkt);
  f.setBold(fett);
  // No ligatures: the PDF's text stays searchable and copyable as typed.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

QString Gruppenname(int g) {
  return QString(QChar(u'A' + g));
}

// The level is held within 1 to kStufen for display, so a sheet with level 0 is headed as level 1.
QString Kopfzeile(const TAufgabenblatt& b) {
  return QStringLiteral("Blatt %1, Stufe %2").arg(b.nummer).arg(std::clamp(b.stufe, 1, kStufen));
}

// A page's paint rect in device pixels, written top to bottom; a block is
// placed whole, on the next page where this one has no room for it.
class TSeiten {
 public:
  // Keeps a reference, so the device must outlive the object.
  explicit TSeiten(QPagedPaintDevice& g) : geraet_(g) {}

  double mm() const { return geraet_.logicalDpiY() / 25.4; }
  double breite() const { return geraet_.width(); }
  double hoehe() const { return geraet_.height(); }
  double y = 0;

  // The first call opens no page, since the device already starts on one; a newPage there would
  // leave an empty sheet in front. y goes back to 0 before the head is painted, because the head
  // moves y below itself.
  void Neu() {
    if (!leer_) geraet_.newPage();
    leer_ = false;
    y = 0;
    if (kopf) kopf();
  }
  // Room for a block of height h: on this page or a new one.
  void Platz(double h) {
    // A block that ends exactly at the lower edge still fits. After this call y may have changed
    // and the head may have altered pen and font, so callers set both again.
    if (y + h > hoehe()) Neu();
  }
  // The continuation pages' head.
  std::function<void()> kopf;

 private:
  QPagedPaintDevice& geraet_;
  bool leer_ = true;
};

// A value stays with its unit, and "g/cm³" on one line.
QString Umbruchfest(QString t) {
  // The lookahead checks the letter without consuming it, so just the blank is replaced: in "12
  // cm" it becomes a no-break space.
  static const QRegularExpression zahlEinheit(QStringLiteral("(\\d) (?=[a-zA-Z°€])"));
  t.replace(zahlEinheit, QStringLiteral("\\1\u00A0"));
  // U+2060 is invisible and forbids the line break that could otherwise follow the slash.
  t.replace(QStringLiteral("/cm³"), QStringLiteral("/\u2060cm³"));
  return t;
}

// Measures what Absatz would paint, with the same wrapping and the same Umbruchfest text; without
// that the lines could break elsewhere and the height be wrong. Leaves f set on the painter.
double Hoehe(QPainter& p, const QFont& f, double breite, const QString& text) {
  p.setFont(f);
  return p
      .boundingRect(QRectF(0, 0, breite, 1e9), Qt::AlignLeft | Qt::TextWordWrap, Umbruchfest(text))
      .height();
}

// Of feld only the corner and the width count; the height is replaced by a very large one, so
// callers pass 0. Returns the y below the text, from which the next paragraph can start.
double Absatz(QPainter& p, const QFont& f, const QRectF& feld, const QString& roh) {
  const QString text = Umbruchfest(roh);
  p.setFont(f);
  const QRectF r = p.boundingRect(QRectF(feld.topLeft(), QSizeF(feld.width(), 1e9)),
                                  Qt::AlignLeft | Qt::TextWordWrap, text);
  p.drawText(r, Qt::AlignLeft | Qt::TextWordWrap, text);
  return r.bottom();
}

// Paints the full head of a sheet's first page and leaves s.y 4 mm below its rule. It starts at 0
// whatever s.y is, so it belongs directly after Neu.
void Kopf(QPainter& p, TSeiten& s, const TAufgabenblatt& b, const QString& titel,
          const QString& gruppe, bool namenszeile) {
  const double mm = s.mm(), breite = s.breite();
  p.setPen(Qt::black);
  double y = Absatz(p, Schrift(15, true), QRectF(0, 0, breite, 0), titel) + 1 * mm;
  // The group gets 70 percent of the width; the sheet number and level stand at the right, centred
  // on the height the group text took.
  const double unter = Absatz(p, Schrift(13, true), QRectF(0, y, breite * 0.7, 0), gruppe);
  p.setFont(Schrift(11));
  p.drawText(QRectF(0, y, breite, unter - y), Qt::AlignRight | Qt::AlignVCenter, Kopfzeile(b));
  y = unter + 2 * mm;
  if (namenszeile) {
    p.setFont(Schrift(11));
    const double zeile = p.fontMetrics().height();
    p.drawText(QRectF(0, y, breite * 0.6, zeile), Qt::AlignLeft,
               QStringLiteral("Name: ______________________________"));
    p.drawText(QRectF(breite * 0.6, y, breite * 0.4, zeile), Qt::AlignRight,
               QStringLiteral("Datum: ______________"));
    y += zeile + 2 * mm;
  }
  p.setPen(QPen(Qt::black, 0.3 * mm));
  p.drawLine(QPointF(0, y), QPointF(breite, y));
  s.y = y + 4 * mm;
}

// The continuation pages' head: one line.
void Folgekopf(QPainter& p, TSeiten& s, const TAufgabenblatt& b, const QString& was) {
  // A page break can come right after a grey rule or grey steps, so the pen is set back to black.
  p.setPen(Qt::black);
  p.setFont(Schrift(9));
  const double h = p.fontMetrics().height();
  p.drawText(QRectF(0, 0, s.breite(), h), Qt::AlignLeft, was);
  p.drawText(QRectF(0, 0, s.breite(), h), Qt::AlignRight, Kopfzeile(b));
  s.y = h + 4 * s.mm();
}

void Aufgaben(QPainter& p, TSeiten& s, const TAufgabenblatt& b, const std::vector<Aufgabe>& liste,
              const QString& gruppe) {
  const double mm = s.mm(), breite = s.breite();
  // Cleared before Neu, or the new sheet would start with the previous sheet's continuation head.
  // That function also refers to the earlier call's gruppe, which no longer exists by now.
  s.kopf = nullptr;
  s.Neu();
  Kopf(p, s, b, QStringLiteral("Arbeitsblatt: Pyramiden- und Kegelstümpfe"),
       QStringLiteral("Gruppe ") + gruppe, true);
  // Set once the full head is painted, so it takes effect from the sheet's second page on.
  s.kopf = [&] { Folgekopf(p, s, b, QStringLiteral("Gruppe ") + gruppe); };
  const double einzug = 8 * mm, bildB = 62 * mm, bildH = 44 * mm, luecke = 5 * mm;
  // On A4 with the margins set below, the page is 174 mm wide, which leaves 174 - 8 - 62 - 5 = 99
  // mm for the text.
  const double textB = breite - einzug - bildB - luecke;
  const QFont schrift = Schrift(11);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const Aufgabe& a = liste[i];
    const QString text = Text(a.text);
    // The room to work below the text and the figure.
    const double h = std::max(Hoehe(p, schrift, textB, text), bildH) + 34 * mm;
    // h is at least 44 + 34 = 78 mm, the figure and the room to work, and grows when the text is
    // taller than the figure.
    s.Platz(h);
    p.setPen(Qt::black);
    p.setFont(Schrift(11, true));
    p.drawText(QRectF(0, s.y, einzug, 10 * mm), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1.").arg(i + 1));
    Absatz(p, schrift, QRectF(einzug, s.y, textB, 0), text);
    p.setFont(Schrift(8));
    SchraegbildMalen(p, Schraegbild(KoerperDerAufgabe(a), FigurDerAufgabe(a)),
                     QRectF(breite - bildB, s.y, bildB, bildH));
    s.y += h;
    // The rule lies 3 mm above the new y, inside the room to work that h already holds; the last
    // exercise gets none.
    if (i + 1 < liste.size()) {
      p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0.2 * mm));
      p.drawLine(QPointF(0, s.y - 3 * mm), QPointF(breite, s.y - 3 * mm));
      s.y += 2 * mm;
    }
  }
}

void Loesungen(QPainter& p, TSeiten& s, const TAufgabenblatt& b, const std::vector<Aufgabe>& liste,
               const QString& gruppe) {
  const double mm = s.mm(), breite = s.breite();
  s.kopf = nullptr;
  s.Neu();
  Kopf(p, s, b, QStringLiteral("Lösungen Gruppe ") + gruppe,
       QStringLiteral("Arbeitsblatt: Pyramiden- und Kegelstümpfe"), false);
  s.kopf = [&] { Folgekopf(p, s, b, QStringLiteral("Lösungen Gruppe ") + gruppe); };
  const double einzug = 8 * mm, textB = breite - einzug;
  const QFont ergebnis = Schrift(11, true), weg = Schrift(9);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const TAufgabenLoesung l = AufgabeLoesen(liste[i]);
    QStringList werte;
    // Each line gathers the answers of one body across the asked quantities, so values that belong
    // together stay together. Index k must mean the same body in each quantity's answers.
    for (std::size_t k = 0; k < l.koerper; ++k) {
      QStringList z;
      for (const TGefragtLoesung& g : l.gefragt) z << Text(Antwortzeile(g, k));
      const QString teil = z.join(QStringLiteral(";  "));
      werte << (l.koerper > 1 ? QStringLiteral("Körper %1: %2").arg(k + 1).arg(teil) : teil);
    }
    // Each asked quantity's steps, a step two quantities share once.
    QStringList schritte;
    // Steps keep the order in which they first appear; a repeat is recognised by its exact text.
    for (const TGefragtLoesung& g : l.gefragt)
      for (const std::string& z : g.rechenweg)
        if (!schritte.contains(Text(z))) schritte << Text(z);
    const QString oben = werte.join(u'\n');
    const QString unten = schritte.join(u'\n');
    // Mirrors the painting below: results, 1.5 mm and steps if there are some, then 6 mm to the
    // next exercise. A change to one needs the same change to the other.
    const double h = Hoehe(p, ergebnis, textB, oben) +
                     (unten.isEmpty() ? 0 : 1.5 * mm + Hoehe(p, weg, textB, unten)) + 6 * mm;
    s.Platz(h);
    p.setPen(Qt::black);
    p.setFont(ergebnis);
    p.drawText(QRectF(0, s.y, einzug, 10 * mm), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1.").arg(i + 1));
    double y = Absatz(p, ergebnis, QRectF(einzug, s.y, textB, 0), oben);
    if (!unten.isEmpty()) {
      p.setPen(QColor(0x30, 0x30, 0x30));
      Absatz(p, weg, QRectF(einzug, y + 1.5 * mm, textB, 0), unten);
    }
    s.y += h;
  }
}

}  // namespace

// Draws group A and derives each further group from it, exercise by exercise, with the group index
// k passed to AufgabeWie. b.gruppen is held within 1 to 26, so 0 still gives group A.
std::vector<std::vector<Aufgabe>> Gruppen(const TAufgabenblatt& b) {
  std::vector<std::vector<Aufgabe>> g{Blatt(b.nummer, b.stufe, b.anzahl)};
  const int zahl = std::clamp(b.gruppen, 1, kGruppenMax);
  for (int k = 1; k < zahl; ++k) {
    std::vector<Aufgabe> weitere;
    for (const Aufgabe& a : g.front()) weitere.push_back(AufgabeWie(a, b.nummer, k));
    // Appended after the inner loop has ended, because push_back may move the vectors that loop
    // reads through g.front().
    g.push_back(std::move(weitere));
  }
  return g;
}

void Aufgabenblatt_malen(QPagedPaintDevice& geraet, const TAufgabenblatt& b) {
  // Set before the painter starts, so that the first page already has this size and the margins;
  // the printable area is 174 x 273 mm.
  geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 12, 18, 12), QPageLayout::Millimeter));
  QPainter p(&geraet);
  if (!p.isActive()) throw TFehler("Das Arbeitsblatt kann nicht gedruckt werden");
  const std::vector<std::vector<Aufgabe>> gruppen = Gruppen(b);
  TSeiten s(geraet);
  // Both loops share one TSeiten, so each sheet after the very first begins on a new page,
  // including the first solution sheet.
  for (std::size_t g = 0; g < gruppen.size(); ++g)
    Aufgaben(p, s, b, gruppen[g], Gruppenname(int(g)));
  for (std::size_t g = 0; g < gruppen.size(); ++g)
    Loesungen(p, s, b, gruppen[g], Gruppenname(int(g)));
}

QByteArray AufgabenblattPdf(const TAufgabenblatt& b) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // The inner block ends the writer before the buffer is read, so the PDF is complete by then.
    QPdfWriter pdf(&puffer);
    // Set before painting, since mm() and the page size in pixels follow from it: 1200 / 25.4 is
    // about 47 pixels per millimetre.
    pdf.setResolution(1200);
    pdf.setTitle(QStringLiteral("Arbeitsblatt – ") + Kopfzeile(b));
    pdf.setCreator(QStringLiteral("Fundamira"));
    Aufgabenblatt_malen(pdf, b);
  }
  return puffer.data();
}

}  // namespace fm
