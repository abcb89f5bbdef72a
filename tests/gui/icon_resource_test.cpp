// The window takes its icon from the resources built into fundamira_gui; a
// resource object that the linker drops leaves the window without an icon and
// no error anywhere, so check that every size is really there.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

namespace {

class IconResource : public ::testing::TestWithParam<int> {};

TEST_P(IconResource, PngHasItsSize) {
  const int size = GetParam();
  const QString path = QStringLiteral(":/icons/fundamira-%1.png").arg(size);
  QImage image(path);
  ASSERT_FALSE(image.isNull()) << path.toStdString();
  EXPECT_EQ(image.width(), size);
  EXPECT_EQ(image.height(), size);
  // The corners are transparent and the centre is not: a rendered icon, not an empty canvas.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconResource, ::testing::Values(16, 32, 48, 64, 128, 256),
                         [](const auto& info) { return "px" + std::to_string(info.param); });

TEST(IconResource, SvgIsThere) {
  QFile svg(QStringLiteral(":/icons/fundamira.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
}

}  // namespace
