#pragma once
// The reference window: as many plain widgets of the same kinds, places and
// screen scaling as the real window, and nothing behind them. The floor for
// start-up (referenz/main.cpp) and for one action (aktion_bench.cpp).

#include <QList>
#include <QSize>
#include <QWidget>

class QLineEdit;

namespace referenz {

// Fills `window` for a screen of the given size; returns its fourteen edits
// in the real window's order (the corners, the ten quantities, α, β, H).
QList<QLineEdit*> fuellen(QWidget& window, QSize screen);

}  // namespace referenz
