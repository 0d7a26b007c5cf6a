// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/test_names.h"

#include <gtest/gtest.h>

namespace lumivar::testing {
namespace {

// Feeds lists of installed names to NamedForTests and compares the resulting names, in order, with
// those expected for each list.
std::vector<std::string> NamesOf(const QStringList& keys) {
  std::vector<std::string> names;
  for (const Installed& installed : NamedForTests(keys)) names.push_back(installed.name);
  return names;
}

// In the last row "" becomes "_"; "ü" also becomes "_", which is taken, so its index 2 is appended
// and gives "__2". In the row before, "a_b_1" stands as an installed name of its own.
TEST(NamedForTests, MakesEveryInstalledNameAValidUniqueTestName) {
  const struct {
    QStringList keys;
    std::vector<std::string> names;
  } cases[] = {
      {{"Fusion", "Windows"}, {"Fusion", "Windows"}},
      {{"qt6ct-style", "Adwaita-Dark", "kvantum-dark"},
       {"qt6ct_style", "Adwaita_Dark", "kvantum_dark"}},
      {{"Adwaita-Dark", "Adwaita_Dark", "Adwaita Dark"},
       {"Adwaita_Dark", "Adwaita_Dark_1", "Adwaita_Dark_2"}},
      {{"a-b", "a_b_1", "a.b"}, {"a_b", "a_b_1", "a_b_2"}},
      {{"", "Thème", "ü"}, {"_", "Th_me", "__2"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.keys.join(',').toStdString());
    EXPECT_EQ(NamesOf(row.keys), row.names);
  }
}

}  // namespace
}  // namespace lumivar::testing
