// The net window's unit is the body's: one setting in both windows, and in
// LE no true size to print.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/netz_fenster.h"
#include "calc/fehler.h"
#include "gui/form_fixture.h"

namespace fm::test {
namespace {

struct NetzEinheit : ::testing::Test {
  LocaleScope de{QLocale::German};
  std::unique_ptr<TForm1> f = startForm();
  NetzFenster* netz = nullptr;

  NetzEinheit() {
    f->Netz->click();
    settle(*f);
    netz = f->findChild<NetzFenster*>(QStringLiteral("NetzFenster"));
  }
  QComboBox* liste() const { return netz->findChild<QComboBox*>(QStringLiteral("Einheit")); }
  QString masse() const { return netz->masse(); }
  static void waehle(QComboBox* c, TEinheit e) {
    const int i = c->findText(QString::fromLatin1(Einheitname(e)));
    ASSERT_GE(i, 0);
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
};

TEST_F(NetzEinheit, OneSettingInBothWindows) {
  ASSERT_NE(netz, nullptr);
  EXPECT_EQ(liste()->currentText(), "cm");
  EXPECT_TRUE(masse().contains(" cm")) << masse().toStdString();
  // Chosen in the main window: the net follows.
  waehle(f->Einheit, TEinheit::mm);
  settle(*f);
  EXPECT_EQ(liste()->currentText(), "mm");
  EXPECT_TRUE(masse().contains("a1 = 80,00 mm")) << masse().toStdString();
  // Chosen in the net window: the body's values follow.
  waehle(liste(), TEinheit::dm);
  settle(*f);
  EXPECT_EQ(f->Einheit->currentText(), "dm");
  EXPECT_EQ(f->Edit1->text(), "0,80");
  EXPECT_TRUE(masse().contains("a1 = 0,80 dm")) << masse().toStdString();
}

TEST_F(NetzEinheit, TheKeptBodyKeepsItsSizeAcrossAUnitChange) {
  // Four ticks would refuse a pass: the change runs none, and the net keeps
  // the last body, in the new unit.
  f->CheckBox5->click();
  waehle(f->Einheit, TEinheit::mm);
  settle(*f);
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und h gegeben");
  EXPECT_EQ(f->Edit1->text(), "80,00");
  EXPECT_TRUE(masse().contains("a1 = 80,00 mm")) << masse().toStdString();
  f->Berechnung->click();
  settle(*f);
  EXPECT_EQ(f->Feld->caption(), "Auswahl auf drei feste Größen beschränken");
}

TEST_F(NetzEinheit, AUnitChosenHereIsRefusedAsInTheMainWindow) {
  BoxRecorder boxen;
  const QString a1 = f->Edit1->text();
  waehle(liste(), TEinheit::km);
  settle(*f);
  ASSERT_EQ(boxen.texts.size(), 1);
  EXPECT_TRUE(boxen.texts[0].startsWith("In km würde a1 = 0,00008 km als 0,00 angezeigt."))
      << boxen.texts[0].toStdString();
  EXPECT_EQ(liste()->currentText(), "cm");
  EXPECT_EQ(f->Einheit->currentText(), "cm");
  EXPECT_EQ(f->Edit1->text(), a1);
  EXPECT_TRUE(masse().contains("a1 = 8,00 cm")) << masse().toStdString();
  // Zoll and back from here: the body as it was.
  waehle(liste(), TEinheit::Zoll);
  settle(*f);
  EXPECT_EQ(f->Edit3->text(), "1,57");
  waehle(liste(), TEinheit::cm);
  settle(*f);
  EXPECT_EQ(f->Edit3->text(), "4,00");
  EXPECT_EQ(f->Liter->text(), "V = 85,33 ml");
}

TEST_F(NetzEinheit, InLEPrintingAsksForAUnit) {
  BoxRecorder boxen;
  waehle(f->Einheit, TEinheit::LE);
  settle(*f);
  EXPECT_EQ(liste()->currentText(), "LE");
  EXPECT_TRUE(masse().contains("a1 = 8,00 LE")) << masse().toStdString();
  EXPECT_TRUE(masse().contains("Für den Druck in wahrer Größe eine Einheit wählen."));
  QTemporaryDir ordner;
  EXPECT_THROW(netz->PdfSpeichern(ordner.filePath("netz.pdf")), TFehler);
  EXPECT_THROW(netz->SvgSpeichern(ordner.filePath("netz.svg")), TFehler);
  netz->findChild<QPushButton*>(QStringLiteral("AlsPdf"))->click();
  ASSERT_EQ(boxen.texts.size(), 1);
  EXPECT_EQ(boxen.texts[0], "Für den Druck in wahrer Größe erst eine Einheit wählen.");
  EXPECT_FALSE(QFile::exists(ordner.filePath("netz.pdf")));
}

}  // namespace
}  // namespace fm::test
