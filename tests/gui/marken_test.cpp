// The "&" marks of captions: one function strips them for what is shown,
// read aloud, copied and printed; "&&" is a literal "&".
#include <gtest/gtest.h>

#include "ui/controls.h"

namespace fm::test {
namespace {

TEST(Marken, StrippedWithADoubleAmpersandKeptAsOne) {
  struct Fall {
    const char* name;
    const char* caption;
    const char* gezeigt;
    char taste;  // the accelerator, 0 for none
  };
  const Fall faelle[] = {
      {"plain", "Volumen", "Volumen", 0},
      {"mark inside", "a&1", "a1", '1'},
      {"mark first", "&Netz …", "Netz …", 'n'},
      {"literal ampersand", "Maße && Netz", "Maße & Netz", 0},
      {"literal then mark", "A&&B &Drucken", "A&B Drucken", 'd'},
      {"three in a row", "&&&x", "&x", 'x'},
      {"four in a row", "a&&&&b", "a&&b", 0},
      {"mark at the end", "Ende&", "Ende", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString caption = QString::fromUtf8(f.caption);
    EXPECT_EQ(ui::withoutMarks(caption), QString::fromUtf8(f.gezeigt));
    EXPECT_EQ(ui::acceleratorOf(caption), f.taste ? QChar(f.taste) : QChar());
  }
}

}  // namespace
}  // namespace fm::test
