#include "app/rechenweg_fenster.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/rechenweg_text.h"

namespace fm {

RechenwegFenster::RechenwegFenster(QWidget* parent)
    : BegleitFenster(parent, QStringLiteral("RechenwegFenster"), QStringLiteral("Rechenweg")) {
  // Plain text, laid out line by line: far cheaper to refill after each
  // pass than a rich-text view.
  text_ = lesetext(QStringLiteral("RechenwegText"), QStringLiteral("Rechenweg"));
  // Latin letters, digits and a few signs: no shaping needed, and shaping
  // was most of the cost of laying out a new line.
  QFont schrift = text_->font();
  schrift.setStyleStrategy(QFont::PreferNoShaping);
  text_->setFont(schrift);

  kopieren_ = knopf(QStringLiteral("Kopieren"), QStringLiteral("&Kopieren"));
  kopieren_->setToolTip(QStringLiteral("Den ganzen Rechenweg als Text und HTML kopieren"));
  schliessenKnopf(QStringLiteral("&Schließen"));
  connect(kopieren_, &QPushButton::clicked, this, &RechenwegFenster::kopieren);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(knopfleiste({kopieren_}));
}

void RechenwegFenster::zeige(const TRechenweg& r, const QString& status,
                             const TZahlformat& format) {
  r_ = &r;
  status_ = status.toStdString();
  format_ = format;
  // Shown as plain text, whose ² and √ are the school's notation too: laying
  // out the HTML took twice as long as the rest of the action. The HTML
  // goes to the clipboard only.
  std::string text = RechenwegText(r, status_, format);
  // A chain of passes mostly ends with the text it began with.
  if (text == gezeigt_) return;
  gezeigt_ = std::move(text);
  setzeZeilen(QString::fromStdString(gezeigt_).split(QLatin1Char('\n')));
  // A new pass is a new text: it is read from its beginning.
  text_->verticalScrollBar()->setValue(0);
}

// A new value changes a few lines of the same steps: those lines alone are
// replaced, so only they are laid out and painted again. Other steps are
// another text.
void RechenwegFenster::setzeZeilen(const QStringList& zeilen) {
  QTextDocument* doc = text_->document();
  if (zeilen.size() != zeilen_.size() || doc->blockCount() != zeilen.size()) {
    text_->setPlainText(zeilen.join(QLatin1Char('\n')));
    // A line keeps its shaped glyphs after its layout: otherwise every
    // repaint of the view shapes each line it shows once more.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
    zeilen_ = zeilen;
    return;
  }
  QTextBlock block = doc->begin();
  for (qsizetype i = 0; i < zeilen.size(); ++i, block = block.next()) {
    const QString &alt = zeilen_[i], &neu = zeilen[i];
    if (neu == alt) continue;
    // Only the part between what both lines begin and end with: the layout
    // takes a change whose removed and added characters together run past
    // its line for one of several lines and repaints the whole view.
    qsizetype vorn = 0;
    const qsizetype kuerzer = std::min(alt.size(), neu.size());
    while (vorn < kuerzer && alt[vorn] == neu[vorn]) ++vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten])
      ++hinten;
    const qsizetype weg = alt.size() - vorn - hinten, dazu = neu.size() - vorn - hinten;
    const int anfang = block.position() + static_cast<int>(vorn);
    const QString teil = neu.mid(vorn, dazu);
    // Positions, not cursor moves: a move lays out the old line first. In an
    // edit block the cursor skips finding its x, which lays out the line
    // once more; the block's change is the sum of its steps.
    auto aendern = [doc](int von, qsizetype n, const QString& text) {
      QTextCursor c(doc);
      c.beginEditBlock();
      c.setPosition(von);
      c.setPosition(von + static_cast<int>(n), QTextCursor::KeepAnchor);
      if (text.isEmpty())
        c.removeSelectedText();
      else
        c.insertText(text);
      c.endEditBlock();
    };
    if (weg + dazu <= alt.size() - vorn) {
      aendern(anfang, weg, teil);
    } else {
      // Added, then removed: each change within the line.
      if (dazu > 0) aendern(anfang + static_cast<int>(weg), 0, teil);
      if (weg > 0) aendern(anfang, weg, QString());
    }
  }
  zeilen_ = zeilen;
}

void RechenwegFenster::kopieren() const {
  if (!r_) return;
  auto* daten = new QMimeData;
  daten->setText(QString::fromStdString(RechenwegText(*r_, status_, format_)));
  daten->setHtml(QString::fromStdString(RechenwegHtml(*r_, status_, format_)));
  QGuiApplication::clipboard()->setMimeData(daten);
}

}  // namespace fm
