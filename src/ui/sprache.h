#pragma once
class QCoreApplication;

namespace fm::ui {

// The program speaks German whatever the system locale, and so should Qt's
// own texts (edit context menus, standard buttons). Returns whether the
// translations were found.
bool deutscheQtTexte(QCoreApplication& app);

}  // namespace fm::ui
