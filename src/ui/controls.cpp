#include "ui/controls.h"

#include <sys/mman.h>

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/form.h"

namespace fm::ui {

QChar acceleratorOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

bool isMoveWithinWindow(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

namespace {
// A focus trigger of a control runs unless its window muted the rest of
// the press that moved the focus (see Form::focusTrigger).
bool triggers(QWidget* w, Qt::FocusReason reason) {
  if (!isMoveWithinWindow(reason)) return false;
  auto* form = qobject_cast<Form*>(w->window());
  return !form || form->focusTrigger(reason);
}
}  // namespace

QString withoutMarks(const QString& caption) {
  QString shown = caption;
  return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(u'&')
      .replace(u'\x01', u'&');
}

void setAccessibleNameIfNew(QWidget* w, const QString& name) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

void setAccessibleDescriptionIfNew(QWidget* w, const QString& description) {
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  nameAfterCaption();
  fitText();
  update();
  emit captionChanged();
}

// Drawn as plain text with the accelerator underlined: cheaper than the
// rich text a QLabel would need for that without a buddy.
void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const int flags =
      static_cast<int>(alignment()) | Qt::TextShowMnemonic | (wordWrap() ? Qt::TextWordWrap : 0);
  p.drawText(contentsRect(), flags, caption_);
}

// The caption is painted here, not by QLabel, so assistive technology learns
// it from the name, and Qt announces a new name. A pass sets the status
// several times; only the caption it ends with is announced, once the window
// shows it.
void Label::nameAfterCaption() {
  if (!QAccessible::isActive()) return;
  if (!isVisible()) {
    nameNow();
    return;
  }
  if (namePending_) return;
  namePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        namePending_ = false;
        nameNow();
      },
      Qt::QueuedConnection);
}

void Label::nameNow() {
  setAccessibleNameIfNew(this, withoutMarks(caption_));
}

void Label::startFitting() {
  fitting_ = true;
  fitText();
}

void Label::fitText() {
  if (fixed_ || !fitting_) return;
  const QString shown = withoutMarks(caption_);
  const QFontMetrics fm(font());
  int need = 0;
  if (wordWrap()) {
    for (const QString& word : shown.split(u' ', Qt::SkipEmptyParts))
      need = std::max(need, fm.horizontalAdvance(word));
  } else {
    need = fm.horizontalAdvance(shown);
  }
  need += 2 * margin() + 1;
  if (need > width()) resize(need, height());
}

void Label::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit clicked();
}

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

void Edit::setTextIfChanged(const QString& t) {
  if (t != text()) setText(t);
}

void Edit::setTextColor(const QColor& c) {
  QPalette p = palette();
  if (p.color(QPalette::Text) == c) return;
  p.setColor(QPalette::Text, c);
  setPalette(p);
}

QColor Edit::textColor() const {
  return palette().color(QPalette::Text);
}

void Edit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (triggers(this, e->reason())) emit left();
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::focusOutEvent(QFocusEvent* e) {
  QCheckBox::focusOutEvent(e);
  if (triggers(this, e->reason())) emit left();
}

Button::Button(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(true);
}

void Button::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  if (triggers(this, e->reason())) emit focusEntered();
}

namespace {
// A close cross drawn here: the style's standard icon searches the icon
// theme on disk, which cost more than the rest of the window's start.
QIcon closeGlyph() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x80, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(8, 8, 24, 24);
  p.drawLine(24, 8, 8, 24);
  return QIcon(pm);
}
}  // namespace

CloseButton::CloseButton(QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIcon(closeGlyph());
  setIconSize(QSize(24, 24));
  setFocusPolicy(Qt::StrongFocus);
}

void CloseButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QToolButton::keyPressEvent(e);
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // Qt's page step also sizes the thumb; the large step is applied here so
  // the thumb keeps its small size whatever the step.
  QScrollBar::setPageStep(1);
  connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::onAction);
  connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::changed);
  connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::endScroll);
}

void ScrollBar::setSteps(int small, int large) {
  setSingleStep(small);
  large_ = large;
}

void ScrollBar::onAction(int action) {
  // The position is not stored yet: value() is still the old one.
  emit scrolled();
  if (action == SliderPageStepAdd || action == SliderPageStepSub) {
    const int step = action == SliderPageStepAdd ? large_ : -large_;
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
  }
  if (!isSliderDown() && !endPending_) {
    // Steps by arrow, track, key or wheel end once the step is stored; a
    // drag ends when the thumb is released.
    endPending_ = true;
    QTimer::singleShot(0, this, [this] {
      if (!endPending_) return;  // ended already, by abortGesture()
      endPending_ = false;
      if (!isSliderDown()) endScroll();
    });
  }
}

void ScrollBar::endScroll() {
  emit scrolled();
}

void ScrollBar::abortGesture() {
  // A step's end, still to come, comes now: under the box, where it asks
  // for no pass.
  if (endPending_) {
    endPending_ = false;
    endScroll();
  }
  if (!isSliderDown() && repeatAction() == SliderNoAction) return;
  // The release the bar waits for; it stops the repeat and ends a drag.
  const QPointF at(-1, -1);
  QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QScrollBar::mouseReleaseEvent(&release);
  setRepeatAction(SliderNoAction);
  if (isSliderDown()) setSliderDown(false);
}

namespace {
// The drawing area is a picture to assistive technology, not a pane.
QAccessibleInterface* paintBoxAccessible(const QString&, QObject* o) {
  auto* box = qobject_cast<PaintBox*>(o);
  return box ? new QAccessibleWidget(box, QAccessible::Graphic) : nullptr;
}
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  static const bool factory = (QAccessible::installFactory(paintBoxAccessible), true);
  Q_UNUSED(factory);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ratio_ = devicePixelRatio();
}

namespace {
// Memory the process has not used yet costs a page fault per page at its
// first touch; mapped in one call with its pages populated, about half as
// much. The drawing's image is the largest such block at start-up.
QImage freshImage(QSize size) {
  const qsizetype stride = size.width() * qsizetype(sizeof(QRgb));
  const std::size_t bytes = std::size_t(stride) * std::size_t(std::max(size.height(), 0));
  if (bytes < (std::size_t(1) << 20)) return QImage(size, QImage::Format_RGB32);
  void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (mem == MAP_FAILED) return QImage(size, QImage::Format_RGB32);
  struct Mapping {
    void* mem;
    std::size_t bytes;
  };
  return QImage(
      static_cast<uchar*>(mem), size.width(), size.height(), stride, QImage::Format_RGB32,
      [](void* info) {
        auto* m = static_cast<Mapping*>(info);
        munmap(m->mem, m->bytes);
        delete m;
      },
      new Mapping{mem, bytes});
}

// An image of the given size in device pixels, in the background colour,
// with what `old` showed in its top-left corner.
QImage refit(const QImage& old, QSize size, qreal ratio, const QColor& background) {
  QImage next = freshImage(size);
  next.setDevicePixelRatio(ratio);
  next.fill(background);
  if (old.isNull()) return next;
  QPainter p(&next);
  p.drawImage(0, 0, old);
  p.end();
  return next;
}
}  // namespace

QImage& PaintBox::fitImage() const {
  const QSize want = ratio_ == 1 ? size()
                                 : QSize(static_cast<int>(std::ceil(QWidget::width() * ratio_)),
                                         static_cast<int>(std::ceil(QWidget::height() * ratio_)));
  // followRatio() empties the image, so its size alone tells a refit.
  if (image_.size() != want) image_ = refit(image_, want, ratio_, color_);
  return image_;
}

QImage& PaintBox::fitFlat() const {
  if (flat_.size() != size()) flat_ = refit(flat_, size(), 1, color_);
  return flat_;
}

void PaintBox::followRatio() {
  const qreal r = devicePixelRatio();
  if (r == ratio_) return;
  ratio_ = r;
  image_ = QImage();
  flat_ = QImage();
  fitImage();
  update();
  emit pictureLost();
}

// The ratio is looked at on showing, on a move to another screen and on
// painting (a ratio changed in place), never per line: asking for it costs
// more than a short line.
bool PaintBox::event(QEvent* e) {
  if (e->type() == QEvent::ScreenChangeInternal) followRatio();
  return QWidget::event(e);
}

void PaintBox::showEvent(QShowEvent* e) {
  followRatio();
  QWidget::showEvent(e);
}

void PaintBox::setColor(const QColor& c) {
  color_ = c;
  // An image is made in this colour when first needed: the controls get
  // their colour before the window is scaled, and an image of the designed
  // size would be made and filled only to be replaced.
  if (!image_.isNull()) image_.fill(c);
  if (!flat_.isNull()) flat_.fill(c);
  update();
}

void PaintBox::setPenColor(TFarbe c) {
  pen_ = static_cast<QRgb>(c) | 0xFF000000u;
}

void PaintBox::moveTo(int x, int y) {
  pos_ = QPoint(x, y);
}

namespace {
// Cuts the segment to the box [0, w) x [0, h) widened by `pad` pixels up and
// left (a line's width), so that far-away ends (huge bodies at a large
// scale) cost nothing.
bool clipLine(double& x0, double& y0, double& x1, double& y1, int w, int h, int pad) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + pad, w - x0, y0 + pad, h - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = ax;
  y0 = ay;
  return true;
}

// Our own rasteriser: a solid line between the logical points a and b, both
// ends included, in an image of the given ratio; round(ratio) pixels wide,
// centred on the logical pixels. The same pixels every time for the same two
// ends, so drawing a line again in the background colour removes it. A
// QPainter per line cost more than the line.
void rasterise(QImage& image, qreal ratio, QPoint a, QPoint b, QRgb pen) {
  const int w = image.width(), h = image.height();
  if (w <= 0 || h <= 0) return;
  const int s = ratio == 1 ? 1 : std::max(1, static_cast<int>(std::lround(ratio)));
  const double lead = (ratio - s) / 2;
  // Whole numbers, exact in a double: no rounding needed unless clipped.
  auto device = [ratio, lead](int v) { return std::floor(v * ratio + lead + 0.5); };
  double fx0 = device(a.x()), fy0 = device(a.y()), fx1 = device(b.x()), fy1 = device(b.y());
  auto inside = [w, h](double x, double y) { return x >= 0 && x < w && y >= 0 && y < h; };
  long long x0, y0, x1, y1;
  const bool clipped = !(inside(fx0, fy0) && inside(fx1, fy1));
  if (!clipped) {
    x0 = static_cast<long long>(fx0);
    y0 = static_cast<long long>(fy0);
    x1 = static_cast<long long>(fx1);
    y1 = static_cast<long long>(fy1);
  } else {
    if (!clipLine(fx0, fy0, fx1, fy1, w, h, s)) return;
    x0 = std::llround(fx0);
    y0 = std::llround(fy0);
    x1 = std::llround(fx1);
    y1 = std::llround(fy1);
  }
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Captures by value: a pixel store could otherwise alias them for the
  // compiler and reload them every step.
  auto walk = [x0, y0, x1, y1, dx, dy, sx, sy](auto plot) mutable {
    long long err = dx + dy;
    for (;;) {
      plot(x0, y0);
      if (x0 == x1 && y0 == y1) break;
      // Both steps decided on the same e2 and taken without branches: the
      // steps of a steep or flat line's minor axis come at no pattern the
      // processor could predict.
      const long long e2 = 2 * err;
      const bool schrittX = e2 >= dy, schrittY = e2 <= dx;
      err += (schrittX ? dy : 0) + (schrittY ? dx : 0);
      x0 += schrittX ? sx : 0;
      y0 += schrittY ? sy : 0;
    }
  };
  // One pixel per step at ratio 1 is the common case and the hot loop; a
  // line with both ends inside needs no test per pixel.
  if (s == 1 && !clipped) {
    walk([bits, stride, pen](long long x, long long y) {
      reinterpret_cast<QRgb*>(bits + y * stride)[x] = pen;
    });
    return;
  }
  if (s == 1) {
    walk([bits, stride, w, h, pen](long long x, long long y) {
      if (x >= 0 && x < w && y >= 0 && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = pen;
    });
    return;
  }
  walk([bits, stride, s, W = static_cast<long long>(w), H = static_cast<long long>(h), pen](
           long long x, long long y) {
    for (long long row = std::max(y, 0LL); row < std::min(y + s, H); ++row) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
      for (long long col = std::max(x, 0LL); col < std::min(x + s, W); ++col) line[col] = pen;
    }
  });
}
}  // namespace

void PaintBox::lineTo(int x, int y) {
  const QPoint from = pos_;
  pos_ = QPoint(x, y);
  rasterise(fitImage(), ratio_, from, pos_, pen_);
  if (ratio_ != 1) rasterise(fitFlat(), 1, from, pos_, pen_);
  // Only the box round what was drawn is shown again, once after the whole
  // drawing: copying the whole picture to the screen cost as much as
  // drawing its lines. The ends are held to the widget (a line's part
  // inside lies within them), with a pixel more for a line's width.
  const int w = QWidget::width(), h = QWidget::height();
  auto held = [](int v, int hi) { return std::clamp(v, -2, hi + 2); };
  const int x0 = held(std::min(from.x(), x), w), x1 = held(std::max(from.x(), x), w);
  const int y0 = held(std::min(from.y(), y), h), y1 = held(std::max(from.y(), y), h);
  if (!updatePending_) {
    updatePending_ = true;
    dirty_ = QRect(QPoint(x0 - 1, y0 - 1), QPoint(x1 + 1, y1 + 1));
    QMetaObject::invokeMethod(this, &PaintBox::showDrawn, Qt::QueuedConnection);
    return;
  }
  dirty_.setLeft(std::min(dirty_.left(), x0 - 1));
  dirty_.setTop(std::min(dirty_.top(), y0 - 1));
  dirty_.setRight(std::max(dirty_.right(), x1 + 1));
  dirty_.setBottom(std::max(dirty_.bottom(), y1 + 1));
}

void PaintBox::showDrawn() {
  updatePending_ = false;
  update(dirty_);
}

void PaintBox::paintEvent(QPaintEvent* e) {
  followRatio();
  QPainter p(this);
  const QImage& bild = paintFlat_ ? flatImage() : fitImage();
  // At ratio 1 only the part asked for is copied.
  if (bild.devicePixelRatio() == 1) {
    const QRect r = e->rect() & rect();
    p.drawImage(r.topLeft(), bild, r);
  } else {
    p.drawImage(0, 0, bild);
  }
}

void PaintBox::hideEvent(QHideEvent* e) {
  // Minimising the window is no hiding of the drawing.
  if (!e->spontaneous()) {
    fitImage().fill(color_);
    if (!flat_.isNull()) flat_.fill(color_);
  }
  QWidget::hideEvent(e);
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setReadOnly(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace fm::ui
