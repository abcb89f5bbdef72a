/*
 * Builds a window of inert Qt widgets from tables of fixed rectangles. The tables assume a screen
 * 640 pixels high; one scale factor, taken from the screen height, converts each rectangle as its
 * widget is created. No signals are connected, so what remains is the cost of creating, placing
 * and painting the widgets. The edits are collected along the way and handed back, so that a
 * caller can write to them.
 */
#include "fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

namespace referenz {
namespace {

struct Platz {
  int x, y, w, h;
};

// Left, top, width and height in the unscaled layout, as in the tables below.
constexpr Platz kLabels[] = {{584, 89, 48, 19},   {535, 133, 18, 19}, {535, 175, 18, 19},
                             {535, 219, 10, 19},  {535, 261, 19, 19}, {535, 306, 9, 19},
                             {534, 347, 35, 22},  {536, 396, 33, 21}, {535, 435, 11, 19},
                             {535, 479, 12, 19},  {533, 521, 13, 19}, {0, 516, 12, 15},
                             {168, 516, 19, 15},  {336, 516, 17, 15}, {680, 88, 104, 15},
                             {696, 188, 129, 53}, {504, 88, 69, 48},  {30, 549, 12, 19},
                             {192, 549, 12, 19},  {354, 549, 12, 19}, {695, 244, 154, 45}};
constexpr Platz kEdits[] = {{640, 88, 36, 22},  {578, 133, 98, 22}, {578, 175, 98, 23},
                            {578, 219, 98, 22}, {578, 261, 98, 23}, {578, 305, 98, 23},
                            {578, 348, 98, 22}, {578, 390, 98, 22}, {578, 434, 98, 22},
                            {578, 476, 98, 23}, {578, 520, 98, 23}, {48, 547, 98, 22},
                            {210, 547, 98, 22}, {372, 547, 98, 22}};
constexpr Platz kBoxes[] = {
    {677, 180, 20, 16}, {677, 136, 20, 16}, {677, 222, 20, 16}, {677, 264, 20, 16},
    {677, 308, 20, 16}, {678, 106, 97, 17}, {509, 136, 20, 16}, {509, 176, 20, 16},
    {509, 220, 20, 16}, {509, 260, 20, 16}, {509, 304, 20, 16}, {509, 348, 20, 16},
    {509, 400, 20, 16}, {509, 436, 20, 16}, {509, 476, 20, 16}, {509, 520, 20, 16},
    {509, 24, 212, 16}, {8, 551, 20, 16},   {170, 551, 20, 16}, {332, 551, 20, 16}};
constexpr Platz kBars[] = {{24, 520, 137, 12}, {192, 520, 137, 12}, {360, 520, 137, 12}};

}  // namespace

// The window is the parent of the widgets and deletes them; the returned pointers are valid only
// as long as it lives.
QList<QLineEdit*> fuellen(QWidget& window, QSize screen) {
  // Only the height counts: at 1280 pixels all positions and sizes double, however wide the screen
  // is.
  const double f = screen.height() / 640.0;
  auto place = [f](QWidget* w, Platz p) {
    // Both edges are rounded and the size is their difference, so rectangles that share an edge in
    // the layout still share it when scaled. At a height of 1080, an edit at 578 with width 98
    // runs from 975 to 1141: 166 pixels, where rounding the width alone would give 165.
    const int l = static_cast<int>(std::lround(p.x * f)),
              t = static_cast<int>(std::lround(p.y * f));
    w->setGeometry(l, t, static_cast<int>(std::lround((p.x + p.w) * f)) - l,
                   static_cast<int>(std::lround((p.y + p.h) * f)) - t);
  };

  window.setWindowTitle(QStringLiteral("Referenz"));
  window.resize(screen.width() + 4, screen.height() - 4);
  window.move(0, 0);

  int n = 0;
  QLabel* label = nullptr;
  for (Platz p : kLabels) place(label = new QLabel(QStringLiteral("Feld %1").arg(++n), &window), p);
  // After the loop this points to the last label, the 21st. Hidden explicitly, it stays hidden
  // when the window is shown.
  label->hide();
  QList<QLineEdit*> edits;
  for (Platz p : kEdits) {
    edits << new QLineEdit(QStringLiteral("4,00"), &window);
    place(edits.back(), p);
  }
  for (Platz p : kBoxes) place(new QCheckBox(&window), p);
  for (Platz p : kBars) place(new QScrollBar(Qt::Horizontal, &window), p);
  place(new QToolButton(&window), {688, 440, 98, 85});
  place(new QPushButton(QStringLiteral("Berechnung"), &window), {688, 392, 98, 33});
  place(new QPushButton(QStringLiteral("Kopieren"), &window), {504, 48, 281, 33});
  place(new QPushButton(QStringLiteral("Rechenweg"), &window), {688, 530, 98, 25});
  place(new QPushButton(QStringLiteral("Netz"), &window), {688, 560, 98, 25});
  place(new QWidget(&window), {8, 8, 481, 497});
  place(new QPlainTextEdit(QStringLiteral("Text"), &window), {680, 328, 121, 65});
  // The row of the body's unit: its caption, the list, the diameters' tick
  // and the volume in litres, which every pass writes as well.
  place(new QLabel(QStringLiteral("Einheit"), &window), {8, 580, 48, 19});
  auto* einheit = new QComboBox(&window);
  einheit->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                     QStringLiteral("m"), QStringLiteral("km"), QStringLiteral("Zoll"),
                     QStringLiteral("LE")});
  // Selects cm, the second entry.
  einheit->setCurrentIndex(1);
  place(einheit, {58, 577, 70, 22});
  place(new QCheckBox(QStringLiteral("Durchmesser"), &window), {140, 580, 110, 17});
  // Appended after the table's fourteen edits, so this read-only field is the last in the returned
  // list, at index 14.
  edits << new QLineEdit(QStringLiteral("V = 85,33 ml"), &window);
  edits.back()->setReadOnly(true);
  place(edits.back(), {262, 577, 225, 22});
  return edits;
}

}  // namespace referenz
