#pragma once
// What both commands of the command line read alike: options with a value
// or without, output files, and the error of a bad call.

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace fm {

// A bad call: said with a pointer to --help, exit code 2.
struct TFalscherAufruf {
  QString text;
};

// An option with a value (--stufe 2, --stufe=2) or a switch (--laschen).
struct TOption {
  const char* name;
  bool schalter = false;
  QString wert = {};
  bool gesetzt = false;
};

// Reads args[1..] into the options; true when --help is among them. Throws
// TFalscherAufruf.
bool OptionenLesen(const QStringList& args, const std::vector<TOption*>& optionen);

// A whole number in [von, bis] without sign, blanks or decimals.
std::optional<std::uint64_t> Ganzzahl(const QString& s, std::uint64_t von, std::uint64_t bis);

// Output files: each named, no two the same (the last would be all that is
// left), at least one; `noetig` lists them for the message.
void Ausgaben(std::initializer_list<const TOption*> ausgaben, const QString& noetig);

// Says a bad call on `fehler`, with the pointer to --help; kFalscherAufruf.
int Gemeldet(std::ostream& fehler, const TFalscherAufruf& x);

// The QGuiApplication the fonts of a PDF or SVG need, made unless there is
// an application already, on the offscreen platform: it shows no window, so
// it needs no display.
class TOhneBildschirm {
 public:
  TOhneBildschirm();
  ~TOhneBildschirm();
  TOhneBildschirm(const TOhneBildschirm&) = delete;
  TOhneBildschirm& operator=(const TOhneBildschirm&) = delete;

 private:
  // Qt keeps the references for the application's lifetime.
  int argc_ = 1;
  char name_[10] = "fundamira";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// While it lives, Qt's own notes and warnings (a missing runtime folder of
// the offscreen platform, say) stay off stderr: a call that succeeds says
// nothing, one that fails says why in its own words.
class TQtStill {
 public:
  TQtStill();
  ~TQtStill();
  TQtStill(const TQtStill&) = delete;
  TQtStill& operator=(const TQtStill&) = delete;

 private:
  QtMessageHandler vorher_;
};

// The whole file or none (see Datei_schreiben); throws TFehler.
void Schreiben(const QString& pfad, const QByteArray& daten);

}  // namespace fm
