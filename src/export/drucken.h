#pragma once
#include <QImage>

class QWidget;

namespace fm {

// What the window shows in the square of the given size whose top-left
// corner is the drawing area's top-left corner.
QImage Fensterbild(QWidget* fenster, QWidget* zeichnung, int seite = 600);

// Puts that picture on the clipboard, replacing whatever was there.
void Drucken(QWidget* fenster, QWidget* zeichnung);

}  // namespace fm
