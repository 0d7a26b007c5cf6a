// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/test_names.h"

#include <cstddef>
#include <set>

namespace lumivar::testing {

namespace {

// Turns installed names into test names: each character other than an ASCII letter or digit
// becomes an underscore, and a name already taken gets a number.
bool AllowedInName(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::vector<Installed> NamedForTests(const QStringList& keys) {
  std::vector<Installed> named;
  std::set<std::string> taken;
  for (const QString& key : keys) {
    std::string base;
    for (const char32_t c : key.toStdU32String()) base += AllowedInName(c) ? char(c) : '_';
    if (base.empty()) base = "_";
    std::string name = base;
    // Counting starts at the key's own index: after "a-b" and "a_b_1", "a.b" finds a_b taken and
    // becomes a_b_2. A number already taken is passed over for the next.
    for (std::size_t place = named.size(); !taken.insert(name).second; ++place) {
      name = base + "_" + std::to_string(place);
    }
    named.push_back({key, name});
  }
  return named;
}

}  // namespace lumivar::testing
