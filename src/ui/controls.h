#pragma once
// Our thin layer of controls on Qt Widgets: each gives the events the program
// relies on, and nothing more.

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "view/canvas.h"

namespace fm::ui {

// "&x" marks the accelerator letter; returns it lower-cased, or 0.
QChar acceleratorOf(const QString& caption);
// The caption as shown: without the "&" marks ("&&" shows one "&").
QString withoutMarks(const QString& caption);
// Qt announces every call as a change; these call only for a new text.
void setAccessibleNameIfNew(QWidget* w, const QString& name);
void setAccessibleDescriptionIfNew(QWidget* w, const QString& description);

// A label that can be clicked. Its caption keeps the "&" mark; the letter is
// shown underlined and the window routes Alt+letter to the label's target.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent);
  const QString& caption() const { return caption_; }
  // Same caption: nothing happens. Another one: shown, and captionChanged.
  void setCaption(const QString& caption);
  void setFocusTarget(QWidget* w) { target_ = w; }
  // The accessible name from the caption at once (see ui::Form).
  void nameNow();
  // Labels that are not of fixed size grow to show their whole text (with
  // word wrap: their longest word), once the window has its final fonts:
  // measuring earlier would load fonts only for that.
  void setFixedSize(bool fixed) { fixed_ = fixed; }
  void startFitting();
  QWidget* focusTarget() const { return target_; }

 signals:
  void clicked();
  void captionChanged();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void fitText();
  void nameAfterCaption();

  QString caption_;
  QWidget* target_ = nullptr;
  bool pressed_ = false;
  bool fixed_ = false;
  bool fitting_ = false;
  bool namePending_ = false;
};

// Focus changes that are moves between the window's own controls, not the
// window losing or regaining activation (an error box opening, for one).
bool isMoveWithinWindow(Qt::FocusReason reason);

class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent);
  // Another text fires changed (also when the program sets it); the same
  // text does nothing and keeps the cursor and selection.
  void setTextIfChanged(const QString& text);
  void setTextColor(const QColor& c);
  QColor textColor() const;

 signals:
  void changed();
  void left();

 protected:
  void focusOutEvent(QFocusEvent* e) override;
};

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent);
 signals:
  void left();

 protected:
  void focusOutEvent(QFocusEvent* e) override;
};

class Button : public QPushButton {
  Q_OBJECT
 public:
  explicit Button(QWidget* parent);
 signals:
  void focusEntered();

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// A button with the close symbol above its caption.
class CloseButton : public QToolButton {
  Q_OBJECT
 public:
  explicit CloseButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// Horizontal scroll bar with separate large and small steps and three
// notifications: scrolled() before a step stores the position, changed()
// after it, and scrolled() once more when the scroll ends, with the final
// position stored.
class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(QWidget* parent);
  void setSteps(int small, int large);
  int largeStep() const { return large_; }
  // Ends a press or drag whose release will not come, as a modal box took
  // it: the bar stops repeating and keeps the position it has.
  void abortGesture();

 signals:
  void scrolled();
  void changed();

 private:
  void onAction(int action);
  void endScroll();
  int large_ = 1;
  bool endPending_ = false;
};

// The drawing area: its picture lives in an image that keeps its pixels
// between events, drawn with solid lines and no antialiasing. The image has
// the screen's device pixel ratio, lines round(ratio) pixels wide; a second
// one at ratio 1 serves copies of the window. Hiding it wipes the picture,
// as the window's background shows there meanwhile.
class PaintBox : public QWidget, public fm::Canvas {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent);
  void setColor(const QColor& c);
  QColor color() const { return color_; }
  // In device pixels, at ratio(); image().devicePixelRatio() says the same.
  const QImage& image() const { return fitImage(); }
  // The same picture at ratio 1 (one pixel per logical pixel).
  const QImage& flatImage() const { return ratio_ == 1 ? fitImage() : fitFlat(); }
  qreal ratio() const { return ratio_; }
  // While set, paints show the picture at ratio 1: for copies of the window
  // rendered at ratio 1, where scaling the fine picture down would thin or
  // break its lines.
  void setPaintFlat(bool flat) { paintFlat_ = flat; }

  int width() const override { return QWidget::width(); }
  int height() const override { return QWidget::height(); }
  void setPenColor(TFarbe c) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;

 signals:
  // The screen's pixel ratio changed: the picture is wiped and must be drawn
  // again.
  void pictureLost();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Follow the widget's size, keeping the pixels they have.
  QImage& fitImage() const;
  QImage& fitFlat() const;
  // Takes over the widget's current ratio; a new one wipes the picture.
  void followRatio();
  // Asks for the repaint of what the lines since the last call touched.
  void showDrawn();

  mutable QImage image_;
  mutable QImage flat_;  // only while the ratio is not 1
  qreal ratio_ = 1;
  QColor color_;
  QRgb pen_ = 0xFF000000u;
  QPoint pos_;
  // Logical pixels the lines touched since the last showDrawn().
  QRect dirty_;
  bool updatePending_ = false;
  bool paintFlat_ = false;
};

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent);
};

}  // namespace fm::ui
