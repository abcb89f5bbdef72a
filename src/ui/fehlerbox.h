#pragma once
// The one error box of the program. Tests replace what it does by a recorder.

#include <QString>
#include <functional>

class QWidget;

namespace fm::ui {

class Fehlerbox {
 public:
  using Handler = std::function<void(const QString& text)>;

  // Shows text (with the full-stop rule applied) modally; at most one at a time.
  static void show(QWidget* parent, const QString& message);
  static bool isOpen() { return open_; }
  static void setHandler(Handler h) { handler_ = std::move(h); }

 private:
  static inline Handler handler_;
  static inline bool open_ = false;
};

}  // namespace fm::ui
