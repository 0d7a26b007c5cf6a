// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace lumivar::testing {

// Something the machine has installed (a widget style, say), with the name its test cases go by.
struct Installed {
  QString key;
  std::string name;
};

inline void PrintTo(const Installed& installed, std::ostream* out) { *out << installed.name; }

// GoogleTest takes letters, digits and underscores in a name, and aborts the whole test program
// on anything else, while installed names hold what their makers chose ("qt6ct-style",
// "Adwaita-Dark"). Every other character becomes an underscore, and a name that then repeats an
// earlier one gets its place in the list appended.
std::vector<Installed> NamedForTests(const QStringList& keys);

}  // namespace lumivar::testing
