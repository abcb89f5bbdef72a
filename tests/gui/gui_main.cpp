// Test main for the window tests: one QApplication on the offscreen platform,
// and any modal dialog that opens unexpectedly fails the test at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "gui/form_fixture.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fm::test::failOnDialogs();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
