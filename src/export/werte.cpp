#include "export/werte.h"

#include <QClipboard>
#include <QGuiApplication>

#include "calc/fehler.h"
#include "calc/groessen.h"
#include "calc/namen.h"
#include "calc/wertformat.h"
#include "calc/zahltext.h"
#include "input/umwandlung.h"

namespace fm {

namespace {

QString ausUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The radius a diameter's text gives, as an edit would show it; "–" where
// the text is no number.
QString Radiustext(const QString& durchmesser, char sep) {
  try {
    return QString::fromStdString(Wertformat(TextZuZahl(durchmesser.toStdString(), sep) / 2, sep));
  } catch (const TFehler&) {
    return QStringLiteral("–");
  }
}

}  // namespace

std::vector<TWertzeile> Wertzeilen(const std::array<QString, 14>& namen,
                                   const std::array<QString, 14>& texte, bool kegel,
                                   const TZahlformat& f) {
  std::vector<TWertzeile> zeilen;
  const auto einheit = [&f](int i, const QString& wert) {
    // α, β and H without a value show "–", which has no unit.
    if (wert.isEmpty() || wert == u"–") return QString();
    return ausUtf8(Einheitzeichen(f.einheit, ArtDerGroesse(i)));
  };
  // The edits' E-notation written out, for print and for a spreadsheet.
  const auto zeile = [&f, &einheit](int i, const QString& name, const QString& edit) {
    const std::string t = edit.toStdString();
    return TWertzeile{name, ausUtf8(Editzahl(t, TZahlstil{f.sep, 2, true})), einheit(i, edit),
                      ausUtf8(Editzahl(t, TZahlstil{f.sep, 2, false}))};
  };
  for (int i = 0; i <= kGroessen; ++i) {
    const auto j = static_cast<std::size_t>(i);
    zeilen.push_back(zeile(i, namen[j], texte[j]));
    if (i == nr::A2 && kegel && f.durchmesser) {
      for (int r : {nr::A1, nr::A2})
        zeilen.push_back(zeile(r, ausUtf8(GroessenName(r, true)),
                               Radiustext(texte[static_cast<std::size_t>(r)], f.sep)));
    }
  }
  return zeilen;
}

QString Wertetext(const std::vector<TWertzeile>& zeilen) {
  QString text;
  for (const TWertzeile& z : zeilen) text += z.name + u'\t' + z.tabelle + u'\t' + z.einheit + u'\n';
  return text;
}

void Werte_kopieren(const std::vector<TWertzeile>& zeilen) {
  QGuiApplication::clipboard()->setText(Wertetext(zeilen));
}

}  // namespace fm
