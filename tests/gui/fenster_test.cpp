/*
 * Checks the main window's controls: their creation order and captions, their scaling to the
 * screen, the tab order, the accelerators and the state after start-up. Tests of construction
 * alone build a TForm1 directly and never show it; the others go through startForm, which shows
 * the window and runs the event loop until no redraw is pending. Where expected texts hold a
 * decimal comma, a LocaleScope is made before the form, because start-up already writes numbers
 * into the edits. PruefeReihe carries the layout rules shared by the two rows under the drawing.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QGuiApplication>
#include <QSignalSpy>

#include "gui/form_fixture.h"
#include "ui/sprache.h"

namespace fm::test {
namespace {

TEST(Fenster, ComponentsInCreationOrder) {
  TForm1 f({1024, 768}, {});
  const char* names[] = {
      "Eckzahl",   "Gs1",        "Gs2",        "Hoehe",      "Shoehe",     "Skante",
      "Gfl1",      "Gfl2",       "Vol",        "Oberfl",     "Mantel",     "Label12",
      "Label13",   "Label14",    "Label15",    "Feld",       "Label1",     "Zeichnung",
      "debug",     "Edit1",      "Edit3",      "Edit4",      "Edit5",      "Edit6",
      "Edit7",     "Edit8",      "Edit9",      "Edit10",     "Edit0",      "a2check",
      "BitBtn1",   "Drehknopf1", "Drehknopf2", "Drehknopf3", "Berechnung", "a1check",
      "hcheck",    "hscheck",    "scheck",     "Edit2",      "Blink",      "CheckBox1",
      "CheckBox2", "CheckBox3",  "CheckBox4",  "CheckBox5",  "CheckBox6",  "CheckBox7",
      "CheckBox8", "CheckBox9",  "CheckBox10", "CheckBox11", "BitBtn2",    "Memo1",
      "Uhr",       "Rechenweg",  "Netz",
      // The row of α, β and H, after the 57.
      "CheckBox12", "Neigung1", "Edit11", "CheckBox13", "Neigung2", "Edit12", "CheckBox14",
      "Gesamthoehe", "Edit13",
      // The row of the unit under them.
      "EinheitText", "Einheit", "Durchmesser", "Liter",
      // Under the net's button.
      "Anwendung", "Ueben"};
  // A fatal check, because the loop below indexes both lists with the same i and would run past
  // the shorter one.
  ASSERT_EQ(f.components().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(f.components()[i]->objectName(), names[i]) << i;

  // findChildren searches the whole object tree, so a control nested in another one counts too.
  // Edit0 to Edit13 make the 14 edits.
  EXPECT_EQ(f.findChildren<QCheckBox*>().size(), 21);
  EXPECT_EQ(f.findChildren<ui::Edit*>().size(), 14);
  // Four of the 21 check boxes have no selection flag. Another check box without a flag raises the
  // first count and must leave this one at 17.
  EXPECT_EQ(f.checkBoxStates().size(), 17u) << "the selection flags follow the first 17";
  EXPECT_EQ(f.Gs1->caption(), "a&1");
  EXPECT_EQ(f.Gfl2->caption(), "G&r2");
  EXPECT_EQ(f.Label1->caption(), "Für die Berechnung verwenden:");
  EXPECT_EQ(f.BitBtn1->text(), "S&chließen");
  // The two trailing spaces are part of the caption and are compared as well.
  EXPECT_EQ(f.BitBtn2->text(), "Körper in Zwischenablage &kopieren  ");
  EXPECT_EQ(f.Rechenweg->text(), "Rechen&weg");
  EXPECT_EQ(f.Anwendung->text(), "&Anwendung");
  EXPECT_EQ(f.Ueben->text(), "&Üben");
  EXPECT_EQ(f.Memo1->toPlainText(),
            "^\n|   Hier die Strecken \nwählen, die farbig an-\ngezeigt werden sollen!");
  EXPECT_TRUE(f.windowTitle().startsWith("Fundamira               Das Programm"));
  EXPECT_TRUE(f.debug->isHidden());
  EXPECT_FALSE(f.Uhr->isActive());
  EXPECT_EQ(f.Uhr->interval(), 1000);
  EXPECT_TRUE(f.CheckBox1->isChecked() && f.CheckBox2->isChecked() && f.CheckBox3->isChecked());
  EXPECT_FALSE(f.CheckBox4->isChecked());
}

TEST(Fenster, SizedToTheScreen) {
  struct Fall {
    QSize screen;
    QRect edit1, zeichnung;
    int gs1Font, feldFont, formFont;
  };
  // The second row is the first times 640/768, rounded: 694 gives 578, 117 gives 98, and the font
  // of 19 gives 16. The height sets the scale, not the width: 800/1024 would put Edit1 at 542.
  const Fall faelle[] = {
      {{1024, 768}, {694, 160, 117, 26}, {10, 10, 577, 596}, 19, 16, 14},
      {{800, 640}, {578, 133, 98, 22}, {8, 8, 481, 497}, 16, 13, 12},
  };
  for (const Fall& fall : faelle) {
    TForm1 f(fall.screen, {});
    SCOPED_TRACE(fall.screen.height());
    // For 1024 x 768 this is a window of 1028 x 764.
    EXPECT_EQ(f.size(), QSize(fall.screen.width() + 4, fall.screen.height() - 4));
    EXPECT_EQ(f.Edit1->geometry(), fall.edit1);
    EXPECT_EQ(f.Zeichnung->geometry(), fall.zeichnung);
    EXPECT_EQ(f.Gs1->font().pixelSize(), fall.gs1Font);
    EXPECT_EQ(f.Feld->font().pixelSize(), fall.feldFont);
    EXPECT_EQ(f.font().pixelSize(), fall.formFont);
    EXPECT_EQ(f.Edit3->font().pixelSize(), fall.formFont) << "controls follow the window font";
  }
}

// A row in the left half under the drawing: on screen, whole, under the
// given widget, clear of every other control.
void PruefeReihe(TForm1& f, std::initializer_list<QWidget*> reihe, QWidget* darueber) {
  // The form must already be shown, or isVisible fails for each widget. These checks are not
  // fatal, so one run reports every misplaced control by name.
  for (QWidget* w : reihe) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QRect g = w->geometry();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.rect().contains(g));
    // QRect::bottom() is the last pixel row inside the rectangle, so a widget starting on the very
    // next row passes.
    EXPECT_GT(g.top(), darueber->geometry().bottom());
    EXPECT_GT(g.top(), f.Label12->geometry().bottom());
    EXPECT_LT(g.right(), f.Zeichnung->geometry().right());
    for (QObject* c : f.components()) {
      // The component list also holds objects that are no widgets, such as the timer Uhr; the cast
      // gives null for those. Hidden controls may overlap the row.
      auto* v = qobject_cast<QWidget*>(c);
      if (v && v != w && !v->isHidden()) {
        EXPECT_FALSE(v->geometry().intersects(g)) << v->objectName().toStdString();
      }
    }
  }
}

// The row of α, β and H under the scroll bars, in the left half: on screen,
// whole, clear of every other control, its texts unclipped.
TEST(Fenster, RowOfTheAnglesAndHUnderTheScrollBars) {
  LocaleScope de(QLocale::German);
  for (int hoehe : {640, 768, 1080}) {
    SCOPED_TRACE(hoehe);
    // Integer arithmetic: the heights 640, 768 and 1080 give widths of 853, 1024 and 1440.
    auto f = startForm({hoehe * 4 / 3, hoehe});
    PruefeReihe(*f,
                {f->CheckBox12, f->Neigung1, f->Edit11, f->CheckBox13, f->Neigung2, f->Edit12,
                 f->CheckBox14, f->Gesamthoehe, f->Edit13},
                f->Drehknopf1);
    for (ui::Label* l : {f->Neigung1, f->Neigung2, f->Gesamthoehe}) {
      EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text()));
      EXPECT_EQ(l->font(), f->Hoehe->font()) << "styled as the ten";
    }
    for (ui::Edit* e : {f->Edit11, f->Edit12, f->Edit13}) {
      // As large as the ten, but for the rounding of the scaled edges.
      EXPECT_LE(std::abs(e->width() - f->Edit3->width()), 1);
      EXPECT_LE(std::abs(e->height() - f->Edit3->height()), 1);
      // Measured with a long sample, because the text at start-up, such as 45,00, is shorter than
      // what the edit may have to show.
      EXPECT_GE(e->width(), QFontMetrics(e->font()).horizontalAdvance(u"179,99"_qs));
    }
  }
}

TEST(Fenster, TheRowComesLastInTheTabOrder) {
  auto f = startForm();
  QWidget* const reihe[] = {f->Memo1,  f->CheckBox12, f->Edit11,  f->CheckBox13,     f->Edit12,
                            f->CheckBox14, f->Edit13, f->Einheit, f->Durchmesser};
  QWidget* w = reihe[0];
  for (std::size_t i = 1; i < std::size(reihe); ++i) {
    // The focus chain also links widgets that Tab passes over, such as labels, so the step repeats
    // until one accepts Tab. The chain is a ring and Memo1 is only the starting point; the loop
    // checks what follows it.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(w, reihe[i]) << i;
  }
}

TEST(Fenster, CopyButtonCaptionFromTheCommandLine) {
  struct Fall {
    QStringList args;
    QString caption;
  };
  // The second argument goes directly before the accelerator mark, with no space: Brief and B give
  // "in Brief B&einbinden".
  const Fall faelle[] = {
      {{}, "Körper in Zwischenablage &kopieren  "},
      {{"Word"}, "in Word &einbinden und beenden"},
      {{"Brief", "B"}, "in Brief B&einbinden und beenden"},
      {{"", "B"}, "Körper in Zwischenablage &kopieren  "},
  };
  for (const Fall& fall : faelle) {
    auto f = startForm({1024, 768}, fall.args);
    EXPECT_EQ(f->BitBtn2->text(), fall.caption);
  }
}

TEST(Fenster, StartUpEmptiesTheClipboardAndShowsTheSquarePyramid) {
  // Filled beforehand, so that an empty clipboard afterwards can only come from start-up.
  QGuiApplication::clipboard()->setText("vorher");
  LocaleScope de(QLocale::German);
  auto f = startForm();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  EXPECT_EQ(f->Feld->caption(), "a1,a2 und h gegeben");
  EXPECT_EQ(f->Edit0->text(), "4");
  // The figures agree with a square base of side 8 and a height of 4: the volume is 64 * 4 / 3 =
  // 85.33, the four faces have 4 * 8 * 5.657 / 2 = 90.51, and they rise at 45 degrees.
  EXPECT_EQ(f->Edit8->text(), "85,33");
  EXPECT_EQ(f->Edit10->text(), "90,51");
  EXPECT_EQ(f->Edit11->text(), "45,00");
  EXPECT_EQ(f->Edit13->text(), "4,00");
  // The window's own focusWidget() answers even when the window is not active, unlike the one of
  // QApplication.
  EXPECT_EQ(f->focusWidget(), f->Edit0);
  EXPECT_EQ(f->koerper().Punkte.size(), 14u) << f->koerper();
}

TEST(Fenster, LabelAcceleratorsMoveTheFocus) {
  auto f = startForm();
  f->activateWindow();
  // Without an active window QApplication::focusWidget() is null and the key clicks below would
  // have no receiver.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  // Each key goes to the edit the previous one reached, so the order matters. The second Alt+H
  // arrives with Edit3 already focused and must leave the focus there.
  const std::pair<Qt::Key, QWidget*> faelle[] = {{Qt::Key_S, f->Edit5}, {Qt::Key_H, f->Edit3},
                                                 {Qt::Key_H, f->Edit3}, {Qt::Key_1, f->Edit1},
                                                 {Qt::Key_R, f->Edit7}, {Qt::Key_M, f->Edit10}};
  for (auto [key, target] : faelle) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), target) << QTest::toString(key);
  }
}

TEST(Fenster, EditChangeEventOnlyForAnotherText) {
  auto f = startForm();
  QSignalSpy spy(f->Edit4, &ui::Edit::changed);
  f->Edit4->setTextIfChanged("12,5");
  EXPECT_EQ(spy.count(), 1);
  // Setting a line edit's text moves the cursor to the end, here position 4, so position 1 shows
  // whether the text was written again.
  f->Edit4->setCursorPosition(1);
  f->Edit4->setTextIfChanged("12,5");
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(f->Edit4->cursorPosition(), 1) << "the same text leaves the cursor alone";
}

TEST(Fenster, QtsOwnTextsAreGermanToo) {
  ASSERT_TRUE(ui::deutscheQtTexte(*QCoreApplication::instance()));
  // translate returns the source text when no translation is found, so a missing catalogue shows
  // up as "Select All".
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), "Alles auswählen");
}

// Set once the first frame is out, so start-up does not wait for it.
TEST(Fenster, WindowIconIsOurs) {
  auto f = startForm();
  EXPECT_FALSE(f->windowIcon().isNull());
  // QIcon has no equality operator, so both icons are rendered at the same size and their pixels
  // compared.
  EXPECT_EQ(f->windowIcon().pixmap(64).toImage(),
            QIcon(QStringLiteral(":/icons/fundamira-64.png")).pixmap(64).toImage());
}

TEST(Fenster, CloseButtonClosesWithoutAsking) {
  auto f = startForm();
  f->BitBtn1->click();
  // No events are processed after the click, so the window must close within it. The unique_ptr
  // still owns the form, so closing may hide it but not delete it.
  EXPECT_FALSE(f->isVisible());
}

// The row of the unit under that of α, β and H, scaled alike; its texts
// unclipped.
TEST(Fenster, RowOfTheUnitUnderTheAngles) {
  LocaleScope de(QLocale::German);
  for (int hoehe : {640, 768, 1080}) {
    SCOPED_TRACE(hoehe);
    auto f = startForm({hoehe * 4 / 3, hoehe});
    // Edit11 stands for the row above, so this row has to start below it.
    PruefeReihe(*f, {f->EinheitText, f->Einheit, f->Durchmesser, f->Liter}, f->Edit11);
    EXPECT_GE(f->EinheitText->width(),
              QFontMetrics(f->EinheitText->font()).horizontalAdvance(u"Einheit"_qs));
    // The size hint counts the check mark and its spacing as well as the text, which a text width
    // alone would miss.
    EXPECT_GE(f->Durchmesser->width(), f->Durchmesser->sizeHint().width());
    EXPECT_GE(f->Einheit->width(), f->Einheit->sizeHint().width());
    EXPECT_GE(f->Liter->width(),
              QFontMetrics(f->Liter->font()).horizontalAdvance(u"V = 10000,00 l"_qs));
    EXPECT_LE(std::abs(f->Einheit->height() - f->Edit3->height()), 1);
  }
}

}  // namespace
}  // namespace fm::test
