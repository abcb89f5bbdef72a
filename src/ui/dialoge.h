#pragma once
// The file and print dialogs the commands ask. Tests replace them, as a modal
// dialog would stop the test.

#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace fm::ui {

class Dialoge {
 public:
  // Returns the chosen path, empty when cancelled. filters: "Name (*.ext)",
  // the first one selected; a name without extension gets the one of the
  // selected filter.
  using Dateiwahl = std::function<QString(QWidget* parent, const QString& titel,
                                          const QString& vorschlag, const QStringList& filter)>;
  // Lets the user set up the printer (one made by ui::Drucker); false when
  // cancelled.
  using Druckerwahl = std::function<bool(QWidget* parent, QPagedPaintDevice& drucker)>;

  static QString speichernUnter(QWidget* parent, const QString& titel, const QString& vorschlag,
                                const QStringList& filter);
  static bool drucker(QWidget* parent, QPagedPaintDevice& drucker);

  static void setDateiwahl(Dateiwahl d) { dateiwahl_ = std::move(d); }
  static void setDruckerwahl(Druckerwahl d) { druckerwahl_ = std::move(d); }

 private:
  static inline Dateiwahl dateiwahl_;
  static inline Druckerwahl druckerwahl_;
};

}  // namespace fm::ui
