#include "ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>

#include "ui/controls.h"

namespace fm::ui {

// Watches the whole application while a press is followed: the press comes
// after its focus change, to whichever widget of the window lies under it
// (the viewport of a text, for one), before any filter of that widget.
class PressWatch : public QObject {
 public:
  explicit PressWatch(Form& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override { return form_.followPress(receiver, e); }

 private:
  Form& form_;
};

Form::Form(QWidget* parent) : QWidget(parent), pressWatch_(new PressWatch(*this)) {
  QAccessible::installActivationObserver(this);
}

Form::~Form() {
  stopFollowing();
  QAccessible::removeActivationObserver(this);
}

void Form::accessibilityActiveChanged(bool active) {
  if (active) nameAll();
}

void Form::nameAll() {
  for (QObject* c : components_)
    if (auto* label = qobject_cast<Label*>(c)) label->nameNow();
  nameControls();
}

void Form::adopt(QObject* c) {
  if (qobject_cast<QLineEdit*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QScrollBar*>(c))
    c->installEventFilter(this);
  if (auto* label = qobject_cast<Label*>(c)) {
    connect(label, &Label::captionChanged, this, [this, label] {
      const QChar letter = acceleratorOf(label->caption());
      if (!letter.isNull()) addAccelerator(letter);
    });
  }
}

// One shortcut per letter, so Qt never sees two claims and never cycles.
void Form::addAccelerator(QChar letter) {
  if (letters_.contains(letter)) return;
  letters_ += letter;
  auto* sc = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter.toUpper()), this);
  sc->setContext(Qt::WindowShortcut);
  connect(sc, &QShortcut::activated, this, [this, letter] { activateAccelerator(letter); });
}

void Form::activateAccelerator(QChar letter) {
  for (QObject* c : components_) {
    auto* label = qobject_cast<Label*>(c);
    if (!label || acceleratorOf(label->caption()) != letter) continue;
    if (QWidget* target = label->focusTarget(); target && target->isEnabled())
      target->setFocus(Qt::ShortcutFocusReason);
    return;
  }
}

void Form::interruptGestures() {
  for (QObject* c : components_)
    if (auto* bar = qobject_cast<ScrollBar*>(c)) bar->abortGesture();
  swallowRepeats_ = true;
  if (press_ == Press::Moving) press_ = Press::Muted;
}

bool Form::focusTrigger(Qt::FocusReason reason) {
  if (reason == Qt::MouseFocusReason && press_ != Press::Muted) {
    if (press_ == Press::None) qApp->installEventFilter(pressWatch_);
    press_ = Press::Moving;
  }
  return press_ != Press::Muted;
}

void Form::stopFollowing() {
  if (press_ == Press::None) return;
  press_ = Press::None;
  qApp->removeEventFilter(pressWatch_);
}

bool Form::followPress(QObject* receiver, QEvent* e) {
  const QEvent::Type type = e->type();
  const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                      type == QEvent::Wheel;
  if (!starts && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::KeyPress)
    return false;
  // The window's own platform window sees the press first; it is handed on
  // to the widget under it.
  auto* w = qobject_cast<QWidget*>(receiver);
  if (!w || w->window() != this) return false;
  if (starts || type == QEvent::KeyPress) {
    // The event that moved the focus, or a later one that starts anew.
    const bool drop = starts && press_ == Press::Muted;
    stopFollowing();
    if (drop && type != QEvent::Wheel) {
      press_ = Press::Swallowing;
      qApp->installEventFilter(pressWatch_);
    }
    return drop;
  }
  if (press_ != Press::Swallowing) return false;
  if (type == QEvent::MouseButtonRelease) {
    stopFollowing();
    return true;
  }
  return static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (swallowRepeats_ && key->isAutoRepeat()) return true;
    swallowRepeats_ = false;
  }
  if (e->type() == QEvent::KeyPress && default_) {
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & ~Qt::KeypadModifier)) {
      if (default_->isEnabled() && default_->isVisible()) default_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace fm::ui
