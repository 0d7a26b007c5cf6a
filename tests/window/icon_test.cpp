// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QtEndian>
#include <tuple>
#include <vector>

namespace lumivar::testing {
namespace {

// Width, height and bits per pixel of each image, as its own bitmap header gives them.
using ImageShape = std::tuple<int, int, int>;

std::vector<ImageShape> ImagesIn(const QByteArray& icon) {
  const auto* bytes = reinterpret_cast<const uchar*>(icon.constData());
  std::vector<ImageShape> images;
  const int count = qFromLittleEndian<quint16>(bytes + 4);
  for (int entry = 0; entry < count; ++entry) {
    const auto offset = qFromLittleEndian<quint32>(bytes + 6 + 16 * entry + 12);
    const uchar* header = bytes + offset;
    images.emplace_back(qFromLittleEndian<qint32>(header + 4),
                        qFromLittleEndian<qint32>(header + 8) / 2,  // image and mask
                        qFromLittleEndian<quint16>(header + 14));
  }
  return images;
}

TEST(ProgramIcon, HoldsTheThreeImagesInTwoAndSixteenColours) {
  QFile file(LUMIVAR_ICON_FILE);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray icon = file.readAll();
  const std::vector<ImageShape> expected = {{32, 32, 1}, {32, 32, 4}, {16, 16, 4}};
  EXPECT_EQ(ImagesIn(icon), expected);
  EXPECT_EQ(QIcon(LUMIVAR_ICON_FILE).availableSizes(), QList<QSize>({{32, 32}, {16, 16}}));
}

}  // namespace
}  // namespace lumivar::testing
