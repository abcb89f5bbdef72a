// A small writer of our own: the layout is fixed (keys in this order, one
// exercise a line), so that the same sheet gives the same bytes everywhere.

#include "export/aufgaben_daten.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/aufgabe.h"
#include "calc/einheit.h"
#include "calc/groessen.h"
#include "input/antwort.h"
#include "pass/loesung.h"

namespace fm {

namespace {

// Shortest text that reads back as the same double; JSON has no NaN.
std::string Zahl(double w) {
  if (!std::isfinite(w)) return "null";
  // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308, so
  // the result needs no error check.
  char puffer[32];
  // to_chars ignores the locale and writes a point, which JSON needs. It sets no terminating zero,
  // so the string is built from the end pointer.
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
  return std::string(puffer, r.ptr);
}

// The asked or given unit as the texts write it.
std::string EinheitVon(const TMass& m) {
  return Einheitangabe(m);
}

// Index 0 is A; i must stay below 26 to give a letter. Gruppen draws no more groups than that, but
// lists handed to AufgabenJson or AufgabenMoodle directly must keep to it as well.
std::string Gruppenname(std::size_t i) {
  return std::string(1, static_cast<char>('A' + i));
}

// UTF-8 passes as it is; only what JSON forbids is escaped.
std::string JsonText(std::string_view s) {
  std::string t = "\"";
  for (const char c : s) {
    // char may be signed, and then the bytes of an umlaut are negative and would pass for control
    // characters in the comparison below.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': t += "\\\""; break;
      case '\\': t += "\\\\"; break;
      case '\n': t += "\\n"; break;
      case '\r': t += "\\r"; break;
      case '\t': t += "\\t"; break;
      default:
        if (u < 0x20) {
          static constexpr char hex[] = "0123456789abcdef";
          t += "\\u00";
          t += hex[u >> 4];
          t += hex[u & 15];
        } else {
          t += c;
        }
    }
  }
  t += '"';
  return t;
}

// XML 1.0 allows no control characters but tab and line breaks.
std::string XmlText(std::string_view s) {
  std::string t;
  for (const char c : s) {
    switch (c) {
      case '&': t += "&amp;"; break;
      case '<': t += "&lt;"; break;
      case '>': t += "&gt;"; break;
      case '"': t += "&quot;"; break;
      case '\'': t += "&apos;"; break;
      default:
        // Other control characters are dropped, since XML 1.0 cannot carry them even as an escape.
        // The cast keeps UTF-8 bytes from 0x80 up.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') t += c;
    }
  }
  return t;
}

// Writes one exercise as an object on a single line; line breaks inside texts are escaped by
// JsonText. It solves the exercise itself, so the answers and steps come from the same
// AufgabeLoesen record the Moodle quiz uses.
std::string JsonAufgabe(const Aufgabe& a) {
  // Zero corners mark the cone frustum. The flag also goes to Symbol, so the symbols of the givens
  // fit the body.
  const bool kegel = a.ecken == 0;
  // nr counts from zero, the reader from one.
  std::string t = "{\"nr\": " + std::to_string(a.nr + 1) + ", \"koerper\": ";
  t += kegel ? "\"Kegelstumpf\"" : "\"Pyramidenstumpf\"";
  t += ", \"ecken\": " + std::to_string(a.ecken) + ", \"text\": " + JsonText(a.text);
  t += ", \"gegeben\": [";
  // The comma goes before each entry but the first, so an empty list still gives a valid [].
  for (std::size_t i = 0; i < a.gegeben.size(); ++i) {
    const TAngabe& g = a.gegeben[i];
    if (i > 0) t += ", ";
    t += "{\"groesse\": " + JsonText(Symbol(g.mass, kegel)) + ", \"wert\": " + Zahl(g.wert) +
         ", \"einheit\": " + JsonText(EinheitVon(g.mass)) + "}";
  }
  t += "], \"gesucht\": [";
  const TAufgabenLoesung l = AufgabeLoesen(a);
  for (std::size_t j = 0; j < l.gefragt.size(); ++j) {
    const TGefragtLoesung& g = l.gefragt[j];
    if (j > 0) t += ", ";
    t += "{\"groesse\": " + JsonText(g.symbol) + ", \"einheit\": " + JsonText(EinheitVon(g.mass)) +
         ", \"loesungen\": [";
    // One number for each value in the record, so a quantity can have several solutions; a value
    // that is not finite becomes null.
    for (std::size_t k = 0; k < g.werte.size(); ++k) {
      if (k > 0) t += ", ";
      t += Zahl(g.werte[k]);
    }
    t += "], \"rechenweg\": [";
    for (std::size_t z = 0; z < g.rechenweg.size(); ++z) {
      if (z > 0) t += ", ";
      t += JsonText(g.rechenweg[z]);
    }
    t += "]}";
  }
  t += "]}";
  return t;
}

}  // namespace

std::string AufgabenblattJson(const TAufgabenblatt& b) {
  // Draws the groups from the sheet's number and settings. A caller that already holds the
  // exercises uses AufgabenJson and avoids drawing them again.
  return AufgabenJson(b, Gruppen(b));
}

std::string AufgabenblattMoodle(const TAufgabenblatt& b) {
  return AufgabenMoodle(b, Gruppen(b));
}

// Takes just the number and level from b; which groups and exercises appear is decided by gruppen,
// even where b.gruppen or b.anzahl say otherwise.
std::string AufgabenJson(const TAufgabenblatt& b, const TGruppen& gruppen) {
  std::string t = "{\"nummer\": " + std::to_string(b.nummer) +
                  ", \"stufe\": " + std::to_string(b.stufe) + ", \"gruppen\": [";
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    if (g > 0) t += ", ";
    t += "{\"name\": " + JsonText(Gruppenname(g)) + ", \"aufgaben\": [";
    for (std::size_t i = 0; i < gruppen[g].size(); ++i) {
      t += i > 0 ? ",\n  " : "\n  ";
      t += JsonAufgabe(gruppen[g][i]);
    }
    t += "]}";
  }
  t += "]}\n";
  return t;
}

// Makes a question of each asked quantity, not of each exercise: an exercise that asks for two
// gives two questions with the same text, told apart by the symbol in the name and in the last
// line.
std::string AufgabenMoodle(const TAufgabenblatt& b, const TGruppen& gruppen) {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    for (const Aufgabe& a : gruppen[g]) {
      const TAufgabenLoesung l = AufgabeLoesen(a);
      for (const TGefragtLoesung& gefragt : l.gefragt) {
        const std::string& symbol = gefragt.symbol;
        const std::string einheit = EinheitVon(gefragt.mass);
        // Sheet, group, exercise and symbol together, such as "Blatt 7 A 3" and then the symbol.
        std::string name = "Blatt ";
        name += std::to_string(b.nummer);
        name += ' ';
        name += Gruppenname(g);
        name += ' ';
        name += std::to_string(a.nr + 1);
        name += ' ';
        name += symbol;
        // The unit is named in the question because the answers below are bare numbers in that
        // unit.
        std::string frage = a.text;
        frage += "\n\nGesucht: ";
        frage += symbol;
        frage += " in ";
        frage += einheit;
        frage += '.';
        t += "  <question type=\"numerical\">\n";
        t += "    <name><text>" + XmlText(name) + "</text></name>\n";
        t += "    <questiontext format=\"plain_text\"><text>" + XmlText(frage) +
             "</text></questiontext>\n";
        // The worked solution, shown after the answer.
        std::string weg;
        for (std::size_t k = 0; k < gefragt.antworten.size(); ++k)
          weg += Antwortzeile(gefragt, k) + '\n';
        // The answer lines end with a line break and the steps begin with one, which leaves a
        // blank line between the two parts.
        for (const std::string& z : gefragt.rechenweg) weg += '\n' + z;
        t += "    <generalfeedback format=\"plain_text\"><text>" + XmlText(weg) +
             "</text></generalfeedback>\n";
        t += "    <defaultgrade>1</defaultgrade>\n";
        // Every body the givens admit is right.
        for (const double w : gefragt.werte) {
          t += "    <answer fraction=\"100\"><text>" + Zahl(w) + "</text><tolerance>" +
               Zahl(Toleranz(w)) + "</tolerance></answer>\n";
        }
        // A quantity without a unit gets no units block. The multiplier is 1 because the answers
        // are already in this unit.
        if (!einheit.empty())
          t += "    <units><unit><multiplier>1</multiplier><unit_name>" + XmlText(einheit) +
               "</unit_name></unit></units>\n";
        t += "  </question>\n";
      }
    }
  }
  t += "</quiz>\n";
  return t;
}

}  // namespace fm
