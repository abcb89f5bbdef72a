#pragma once
// The companion windows as the main window opens them, and what every one
// must do wherever it opens: leave the main window's inputs free and follow
// the passes typed there.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "app/anwendung_fenster.h"
#include "app/begleitfenster.h"
#include "app/netz_fenster.h"
#include "app/rechenweg_fenster.h"
#include "gui/form_fixture.h"

namespace fm::test {

struct Begleiter {
  const char* name;
  // The main window's button that opens it.
  QPushButton* (*knopf)(const TForm1&);
  BegleitFenster* (*fenster)(const TForm1&);
  // The text that shows the last pass, and whether it names a1.
  QString (*gezeigt)(const BegleitFenster&);
  bool nenntA1;
};

inline QString text(const BegleitFenster& w, const char* name) {
  const auto* t = w.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
  return t ? t->toPlainText() : QString();
}

inline QString zeile(const BegleitFenster& w, const char* name) {
  const auto* t = w.findChild<QLineEdit*>(QString::fromLatin1(name));
  return t ? t->text() : QString();
}

inline const Begleiter kBegleiter[] = {
    {"Rechenweg", [](const TForm1& f) -> QPushButton* { return f.Rechenweg; },
     [](const TForm1& f) -> BegleitFenster* { return f.rechenwegFenster(); },
     [](const BegleitFenster& w) { return text(w, "RechenwegText"); }, true},
    {"Netz", [](const TForm1& f) -> QPushButton* { return f.Netz; },
     [](const TForm1& f) -> BegleitFenster* { return f.netzFenster(); },
     [](const BegleitFenster& w) { return text(w, "Masse"); }, true},
    {"Anwendung", [](const TForm1& f) -> QPushButton* { return f.Anwendung; },
     [](const TForm1& f) -> BegleitFenster* { return f.anwendungFenster(); },
     [](const BegleitFenster& w) { return zeile(w, "Blechbedarf"); }, false},
};

inline std::string text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

inline QRect global(const QWidget* w) {
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// What the user types into and ticks: the fourteen edits and every tick of
// the main window.
inline std::vector<QWidget*> eingaben(const TForm1& f) {
  std::vector<QWidget*> w = {f.Edit0, f.Edit1, f.Edit2, f.Edit3,  f.Edit4,  f.Edit5,  f.Edit6,
                             f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12, f.Edit13};
  for (ui::CheckBox* c : f.findChildren<ui::CheckBox*>())
    if (c->window() == &f && !c->isHidden()) w.push_back(c);
  return w;
}

// Opened from the main window: shown, covering none of the inputs, and
// each still under the mouse for a click.
inline BegleitFenster* oeffnen(TForm1& f, const Begleiter& b) {
  b.knopf(f)->click();
  BegleitFenster* w = b.fenster(f);
  if (!w) {
    ADD_FAILURE() << "no window";
    return nullptr;
  }
  EXPECT_TRUE(w->isVisible());
  const QRect rahmen = w->frameGeometry();
  // Taller than the drawing, it may reach the rows under it (α, β, H and
  // the unit); never the column right of it.
  const bool hoeher = w->minimumSizeHint().height() > f.Zeichnung->height();
  for (QWidget* e : eingaben(f)) {
    if (hoeher && global(e).left() < global(f.Zeichnung).right()) continue;
    EXPECT_FALSE(rahmen.intersects(global(e)))
        << e->objectName().toStdString() << " under the window " << text(rahmen) << " at "
        << text(global(e));
    // The platform finds no window off the screen.
    if (e->isVisible() && e->screen()->availableGeometry().contains(global(e).center())) {
      EXPECT_EQ(QApplication::widgetAt(global(e).center()), e)
          << e->objectName().toStdString() << " not under the mouse";
    }
  }
  return w;
}

// A value typed into the main window and Enter: a pass, and the open
// window shows it.
inline void folgtEingabe(TForm1& f, const Begleiter& b, BegleitFenster& w) {
  QTest::mouseClick(f.Edit1, Qt::LeftButton);
  const int passes = f.passes();
  const QString vorher = b.gezeigt(w);
  // In the window's own decimal sign.
  const QString wert = QString(u'7') + QChar::fromLatin1(f.decimalSeparator()) + u"25"_qs;
  typeInto(f.Edit1, wert);
  QTest::keyClick(f.Edit1, Qt::Key_Return);
  settle(f);
  EXPECT_GT(f.passes(), passes);
  EXPECT_NE(b.gezeigt(w), vorher);
  if (b.nenntA1) {
    EXPECT_TRUE(b.gezeigt(w).contains(wert)) << b.gezeigt(w).toStdString();
  }
}

}  // namespace fm::test
