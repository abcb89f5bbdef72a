#include "ui/fehlerbox.h"

#include <QMessageBox>

#include "calc/fehler.h"
#include "ui/form.h"

namespace fm::ui {

void Fehlerbox::show(QWidget* parent, const QString& message) {
  if (open_) return;
  const QString text = QString::fromStdString(FehlerboxText(message.toStdString()));
  open_ = true;
  // The box takes the release of a press and the rest of a held key: what
  // was under way must not go on by itself and raise the box again.
  if (auto* form = parent ? qobject_cast<Form*>(parent->window()) : nullptr)
    form->interruptGestures();
  if (handler_) {
    handler_(text);
  } else {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fundamira"), text, QMessageBox::Ok,
                    parent);
    // Without it the box showed the window through its background on X11
    // without a window manager.
    box.setAutoFillBackground(true);
    box.exec();
  }
  open_ = false;
}

}  // namespace fm::ui
