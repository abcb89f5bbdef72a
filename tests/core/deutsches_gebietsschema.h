#pragma once
// Switches the C library to a German locale (decimal comma) for one scope, if
// the machine has one, and back to "C" afterwards. The window does the same
// by creating its application object, and the core must not notice.

#include <clocale>

namespace fm::test {

class DeutschesGebietsschema {
 public:
  DeutschesGebietsschema() {
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "de_AT.UTF-8", "de_CH.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
        aktiv_ = true;
        return;
      }
    }
  }
  ~DeutschesGebietsschema() { std::setlocale(LC_ALL, "C"); }
  DeutschesGebietsschema(const DeutschesGebietsschema&) = delete;
  DeutschesGebietsschema& operator=(const DeutschesGebietsschema&) = delete;

  bool aktiv() const { return aktiv_; }

 private:
  bool aktiv_ = false;
};

}  // namespace fm::test
