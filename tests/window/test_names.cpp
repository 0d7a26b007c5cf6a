// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/test_names.h"

#include <algorithm>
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
    // One character for each of the key's, and an empty key's name is one underscore.
    const std::u32string text = key.toStdU32String();
    std::string base(std::max<std::size_t>(text.size(), 1), '_');
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (AllowedInName(text[at])) base[at] = char(text[at]);
    }
    std::string name = base;
    for (std::size_t place = named.size(); !taken.insert(name).second; ++place) {
      name = base + "_" + std::to_string(place);
    }
    named.push_back({key, name});
  }
  return named;
}

}  // namespace lumivar::testing
