#pragma once
// A teacher's worksheet of exercises: one sheet per group (A, B, …) with
// the same kinds of exercise and other numbers, each exercise with its
// figure and room to work, then the solution sheets with every asked value
// and the formulas with their numbers.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "calc/aufgabe.h"

class QPagedPaintDevice;

namespace fm {

struct TAufgabenblatt {
  std::uint64_t nummer = 1;
  int stufe = 1;
  int anzahl = 6;
  int gruppen = 1;  // 1 or 2 (A, B)
};

// The exercises of each group: group A is Blatt(nummer, stufe, anzahl),
// further groups the same kinds and templates drawn with other numbers.
std::vector<std::vector<Aufgabe>> Gruppen(const TAufgabenblatt& b);

// Paints the sheets and their solutions on the device, page after page (A4).
void Aufgabenblatt_malen(QPagedPaintDevice& geraet, const TAufgabenblatt& b);
// The same as the bytes of a PDF file.
QByteArray AufgabenblattPdf(const TAufgabenblatt& b);

}  // namespace fm
