#pragma once
// The help window: the README's "Benutzung" section, built into the program
// from the README itself.

#include <QString>

class QTextBrowser;
class QWidget;

namespace fm {

// The section as Markdown; empty if the resource is missing.
QString Hilfetext();

// A window of its own (parent: the window it belongs to), not yet shown.
QTextBrowser* Hilfefenster(QWidget* parent);

}  // namespace fm
