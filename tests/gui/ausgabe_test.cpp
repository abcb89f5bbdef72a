// Qt Svg and Qt Print Support are not loaded at start-up, only with the
// first SVG picture or worksheet, from the module built beside the program.
#include "ui/ausgabe.h"

#include <QBuffer>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>

#include "gui/form_fixture.h"

namespace fm::test {
namespace {

bool geladen(const char* bibliothek) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(bibliothek);
}

TEST(Ausgabe, LoadedOnFirstUseNotAtStartUp) {
  const auto f = startForm();
  EXPECT_FALSE(geladen("libQt6Svg.so"));
  EXPECT_FALSE(geladen("libQt6PrintSupport.so"));
  EXPECT_FALSE(geladen("fundamira-ausgabe.so"));

  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    const auto svg = ui::SvgGeraet(puffer, {40, 30}, QStringLiteral("T"), QStringLiteral("B"));
    QPainter p(svg.get());
    p.drawLine(0, 0, 40, 30);
  }
  EXPECT_TRUE(geladen("libQt6Svg.so"));
  EXPECT_TRUE(puffer.data().contains("<svg")) << puffer.data().left(200).toStdString();
  EXPECT_TRUE(puffer.data().contains("viewBox=\"0 0 40 30\""));

  const auto drucker = ui::Drucker(QStringLiteral("Blatt"));
  ASSERT_NE(drucker, nullptr);
  EXPECT_TRUE(geladen("libQt6PrintSupport.so"));
  EXPECT_TRUE(drucker->setPageSize(QPageSize(QPageSize::A4)));
  EXPECT_EQ(drucker->pageLayout().pageSize().id(), QPageSize::A4);
}

}  // namespace
}  // namespace fm::test
