#pragma once
// Worksheets and nets without the window: `fundamira --arbeitsblatt …`
// writes the sheet as PDF, JSON or Moodle XML, `fundamira --netz …` a net
// as PDF, SVG or JSON, also on a machine without a display.
// Only a command line that starts with one of its options is read this way;
// any other stays the copy button's caption.

#include <QStringList>
#include <iosfwd>

namespace fm {

// Exit codes of the command line.
inline constexpr int kErfolg = 0;
inline constexpr int kSchreibfehler = 1;
inline constexpr int kFalscherAufruf = 2;

// The arguments (without the program's name) are for Kommandozeile: the
// first is --arbeitsblatt, --netz or --help.
bool IstKommandozeile(const QStringList& args);

// Reads and runs such a command line; messages in German, UTF-8, to `aus`
// (help, the drawn sheet number) and `fehler`. Makes the QGuiApplication the
// PDF needs, on the offscreen platform, unless there is one.
int Kommandozeile(const QStringList& args, std::ostream& aus, std::ostream& fehler);

}  // namespace fm
