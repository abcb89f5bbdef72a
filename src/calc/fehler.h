#pragma once
// Errors that end the running event handler; the window shows their text in
// the error box (see ui/fehlerbox) and the program goes on.

#include <stdexcept>
#include <string>

namespace fm {

class TFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Invalid operation, division by zero, overflow.
class TGleitkommaFehler : public TFehler {
 public:
  enum class Art { Ungueltig, DivisionDurchNull, Ueberlauf };
  explicit TGleitkommaFehler(Art art) : TFehler(text(art)), art_(art) {}
  Art art() const { return art_; }
  static const char* text(Art art) {
    switch (art) {
      case Art::Ungueltig: return "Ungültige Gleitkommaoperation";
      case Art::DivisionDurchNull: return "Gleitkommadivision durch Null";
      case Art::Ueberlauf: return "Gleitkommaüberlauf";
    }
    return "";
  }

 private:
  Art art_;
};

// A text that is not a number.
class TUmwandlungsFehler : public TFehler {
 public:
  explicit TUmwandlungsFehler(const std::string& text)
      : TFehler("'" + text + "' ist kein gültiger Gleitkommawert") {}
};

// A number with a unit the edit cannot take: of another kind, or typed
// while the body has no unit. The message is the whole sentence.
class TEinheitFehler : public TFehler {
 public:
  using TFehler::TFehler;
};

class TZwischenablageFehler : public TFehler {
 public:
  TZwischenablageFehler() : TFehler("Zwischenablage kann nicht geöffnet werden") {}
};

// The text of the error box: a full stop is appended unless the message ends
// in one or in a character that sorts before it.
inline std::string FehlerboxText(const std::string& msg) {
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) <= '.') return msg;
  return msg + ".";
}

}  // namespace fm
