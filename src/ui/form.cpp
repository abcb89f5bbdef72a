#include "ui/form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>

#include "ui/controls.h"

namespace fm::ui {

Form::Form(QWidget* parent) : QWidget(parent) {
  QAccessible::installActivationObserver(this);
}

Form::~Form() {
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
