// The worksheet of exercises: its PDF read back as text page by page, and
// the figure's painter on an image.

#include "export/aufgabenblatt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "export/schraegbild_malen.h"
#include "pass/loesung.h"

namespace fm::test {
namespace {

// The PDF's text, one entry a page.
QStringList Seiten(const QByteArray& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("blatt.pdf");
  QFile f(datei);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(pdf);
  f.close();
  QProcess p;
  p.start(pdftotext, {datei, "-"});
  EXPECT_TRUE(p.waitForFinished(30000));
  QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
  if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty()) seiten.pop_back();
  return seiten;
}

// Words as pdftotext gives them, whatever the line breaks.
QString Woerter(const QString& s) {
  return s.simplified();
}

// Where the kind of page starts: the first page whose text has `kopf`.
qsizetype Erste(const QStringList& seiten, const QString& kopf) {
  for (qsizetype i = 0; i < seiten.size(); ++i)
    if (seiten[i].contains(kopf)) return i;
  return -1;
}

TEST(Aufgabenblatt, ZweiGruppenMitLoesungen) {
  struct Fall {
    const char* name;
    TAufgabenblatt blatt;
  } const faelle[] = {
      {"one group, level 1", {4711, 1, 4, 1}},
      {"two groups, level 2", {4711, 2, 6, 2}},
      {"two groups, level 3 (two bodies)", {12, 3, 6, 2}},
      {"level 3 with fillings, masses and densities", {77, 3, 12, 2}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const TAufgabenblatt& b = fall.blatt;
    const std::vector<std::vector<Aufgabe>> gruppen = Gruppen(b);
    ASSERT_EQ(gruppen.size(), std::size_t(b.gruppen));
    const QStringList seiten = Seiten(AufgabenblattPdf(b));
    ASSERT_FALSE(seiten.isEmpty());
    const QString blattzeile = QStringLiteral("Blatt %1, Stufe %2").arg(b.nummer).arg(b.stufe);
    for (const QString& s : seiten) EXPECT_TRUE(s.contains(blattzeile)) << s.toStdString();

    // Each group's sheet, then each group's solutions, in that order.
    std::vector<qsizetype> anfang;
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
      const QString name(QChar(u'A' + int(g)));
      anfang.push_back(Erste(seiten, "Gruppe " + name));
    }
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
      const QString name(QChar(u'A' + int(g)));
      anfang.push_back(Erste(seiten, "Lösungen Gruppe " + name));
    }
    anfang.push_back(seiten.size());
    EXPECT_EQ(anfang.front(), 0);
    for (std::size_t i = 1; i < anfang.size(); ++i) EXPECT_LT(anfang[i - 1], anfang[i]);
    EXPECT_LE(seiten.size(), qsizetype(gruppen.size()) * (1 + b.anzahl / 2));

    for (std::size_t g = 0; g < gruppen.size(); ++g) {
      QString blatt, loesung;
      for (qsizetype i = anfang[g]; i < anfang[g + 1]; ++i) blatt += seiten[i];
      for (qsizetype i = anfang[g + gruppen.size()]; i < anfang[g + gruppen.size() + 1]; ++i)
        loesung += seiten[i];
      EXPECT_TRUE(blatt.contains("Arbeitsblatt: Pyramiden- und Kegelstümpfe"));
      EXPECT_TRUE(blatt.contains("Name:"));
      EXPECT_TRUE(blatt.contains("Datum:"));
      const QString woerter = Woerter(blatt), loesungswoerter = Woerter(loesung);
      for (std::size_t i = 0; i < gruppen[g].size(); ++i) {
        const Aufgabe& a = gruppen[g][i];
        SCOPED_TRACE(a.text);
        EXPECT_TRUE(woerter.contains(Woerter(QString::fromStdString(a.text))));
        EXPECT_TRUE(woerter.contains(QStringLiteral("%1.").arg(i + 1)));
        // Every asked value of every body.
        for (std::size_t k = 0; k < a.antworten.size(); ++k)
          for (std::size_t j = 0; j < a.gefragt.size(); ++j) {
            const std::string w = Symbol(a.gefragt[j], a.ecken == 0) + " = " +
                                  Antwortangabe(a.antworten[k][j], a.gefragt[j]);
            EXPECT_TRUE(loesungswoerter.contains(Woerter(QString::fromStdString(w)))) << w;
          }
        // Every asked quantity's steps, as the solution record has them.
        for (const TGefragtLoesung& g : AufgabeLoesen(a).gefragt)
          for (const std::string& z : g.rechenweg)
            EXPECT_TRUE(loesungswoerter.contains(Woerter(QString::fromStdString(z))))
                << g.symbol << ": " << z;
        // The working of a filling, mass or density, formula and numbers.
        for (std::size_t k = 0; k < a.loesung.size(); ++k)
          for (const std::string& z : AnwendungsRechenweg(a, k, ','))
            EXPECT_TRUE(loesungswoerter.contains(Woerter(QString::fromStdString(z)))) << z;
      }
    }
  }
}

// The same sheet twice: the same bytes but for the time it was written.
TEST(Aufgabenblatt, GleichesBlattGleichesPdf) {
  const TAufgabenblatt b{99, 2, 6, 2};
  auto ohneZeit = [](QByteArray pdf) {
    static const QRegularExpression zeit(QStringLiteral("/CreationDate \\(D:[0-9Z+\\-']*\\)"));
    return QString::fromLatin1(pdf).replace(zeit, QString());
  };
  const QByteArray erstes = AufgabenblattPdf(b), zweites = AufgabenblattPdf(b);
  EXPECT_EQ(ohneZeit(erstes), ohneZeit(zweites));
  EXPECT_NE(ohneZeit(erstes), ohneZeit(AufgabenblattPdf({100, 2, 6, 2})));
}

TEST(Aufgabenblatt, SechsAufgabenZweiGruppenInEinerSekunde) {
  std::vector<qint64> zeiten;
  for (int i = 0; i < 5; ++i) {
    QElapsedTimer t;
    t.start();
    const QByteArray pdf = AufgabenblattPdf({std::uint64_t(1000 + i), 3, 6, 2});
    zeiten.push_back(t.elapsed());
    ASSERT_FALSE(pdf.isEmpty());
  }
  std::sort(zeiten.begin(), zeiten.end());
  RecordProperty("median_ms", int(zeiten[2]));
  std::printf("Arbeitsblatt mit 2 × 6 Aufgaben und Lösungen: Median %lld ms\n",
              static_cast<long long>(zeiten[2]));
  EXPECT_LE(zeiten[2], 1000);
}

// The share of a line's pixels that are painted, sampled along its middle.
double Deckung(const QImage& bild, QPointF a, QPointF b) {
  int gemalt = 0, alle = 0;
  const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
  // Away from the ends, where other lines meet it.
  for (double t = 0.15; t <= 0.85; t += 0.5 / laenge) {
    const QPointF q = a + t * (b - a);
    ++alle;
    gemalt += qGray(bild.pixel(int(std::floor(q.x())), int(std::floor(q.y())))) < 160;
  }
  return alle ? double(gemalt) / alle : 0;
}

// Hidden edges dashed, seen ones solid: along a hidden edge some pixels
// stay white, along a seen one none.
TEST(Schraegbild, VerdeckteKantenGestrichelt) {
  TKoerper k;
  k.Ecken = 4;
  k.a1 = 8;
  k.a2 = 5;
  k.h = 6;
  k.Berechnet = true;
  const TSchraegbild b = Schraegbild(k);
  ASSERT_TRUE(b.da());
  const QRectF ziel(0, 0, 400, 400);
  QImage bild(400, 400, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter p(&bild);
    SchraegbildMalen(p, b, ziel);
  }
  // The same fit the painter makes: no labels, so the lines' box centred.
  const double s = std::min(ziel.width() / b.breite(), ziel.height() / b.hoehe());
  const QPointF mitte((b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2);
  auto pixel = [&](TPunktD q) {
    return ziel.center() + QPointF(s * (q.x - mitte.x()), -s * (q.y - mitte.y()));
  };
  int verdeckt = 0, sichtbar = 0;
  for (const TStrecke& l : b.strecken) {
    const QPointF a = pixel(l.a), e = pixel(l.b);
    if (std::hypot(e.x() - a.x(), e.y() - a.y()) < 40) continue;
    const double d = Deckung(bild, a, e);
    if (l.sichtbar) {
      ++sichtbar;
      EXPECT_GT(d, 0.97) << "seen edge not solid";
    } else {
      ++verdeckt;
      EXPECT_LT(d, 0.85) << "hidden edge not dashed";
      EXPECT_GT(d, 0.3) << "hidden edge not drawn";
    }
  }
  EXPECT_GT(verdeckt, 0);
  EXPECT_GT(sichtbar, 0);
}

TEST(Schraegbild, MarkenDerGegebenen) {
  for (const Aufgabe& a : Blatt(4711, 1, 6)) {
    SCOPED_TRACE(a.text);
    const TSchraegbild bild = Schraegbild(KoerperDerAufgabe(a), FigurDerAufgabe(a));
    ASSERT_TRUE(bild.da()) << bild.grund;
    // Level 1 gives two edges and h, hs or s: each has its label.
    ASSERT_EQ(bild.texte.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
      const TAngabe& g = a.gegeben[j];
      const std::string t = Symbol(g.mass, a.ecken == 0) + " = " + Wertangabe(g.wert, g.mass);
      EXPECT_TRUE(std::any_of(bild.texte.begin(), bild.texte.end(), [&](const TSchraegText& x) {
        return x.text == t;
      })) << t;
    }
  }
}

}  // namespace
}  // namespace fm::test
