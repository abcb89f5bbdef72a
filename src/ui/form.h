#pragma once
// The window base of our layer: it knows its components in creation order,
// routes Alt+letter to the first label in that order that claims the letter,
// and lets Enter in an edit, a check box or a scroll bar click the default
// button (Qt does that only inside dialogs).

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>
#include <vector>

namespace fm::ui {

class Label;
class PressWatch;

class Form : public QWidget, public QAccessible::ActivationObserver {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Every component, in creation order (controls and the timer).
  const std::vector<QObject*>& components() const { return components_; }
  void setDefaultButton(QAbstractButton* b) { default_ = b; }
  QAbstractButton* defaultButton() const { return default_; }
  // A modal box is opening: a gesture under way ends where it is. Bars stop
  // repeating, and a key still held repeats no further until it is released.
  void interruptGestures();

  // Qt moves the focus to the control under a press (or a double click or
  // the wheel) before the control sees it, and leaving a1 or entering the
  // button calculates. A box opened during that move ends the gesture: the
  // move's further focus triggers are muted, and the press and its release
  // reach no control (no step, no click). One press, one box.
  // Called by a control's focus trigger; false while muted.
  bool focusTrigger(Qt::FocusReason reason);

 protected:
  template <class T, class... A>
  T* create(const char* name, A&&... args) {
    T* c = new T(std::forward<A>(args)..., this);
    c->setObjectName(QString::fromLatin1(name));
    components_.push_back(c);
    adopt(c);
    return c;
  }
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Names for assistive technology cost start-up time and help nobody while
  // none listens: they are given when one starts listening (labels name
  // themselves), and kept up from then on.
  void accessibilityActiveChanged(bool active) override;
  // The labels, then the window's nameControls().
  void nameAll();
  virtual void nameControls() {}

 private:
  void adopt(QObject* c);
  void addAccelerator(QChar letter);
  void activateAccelerator(QChar letter);
  friend class PressWatch;
  // The press that moved the focus, seen wherever it lands in the window.
  bool followPress(QObject* receiver, QEvent* e);
  void stopFollowing();

  std::vector<QObject*> components_;
  QAbstractButton* default_ = nullptr;
  QString letters_;
  bool swallowRepeats_ = false;
  // Moving: a press moved the focus, its event is still to come. Muted: a
  // box opened meanwhile, so the event is dropped. Swallowing: it was, and
  // its moves and release go the same way.
  enum class Press { None, Moving, Muted, Swallowing };
  Press press_ = Press::None;
  PressWatch* pressWatch_ = nullptr;
};

}  // namespace fm::ui
