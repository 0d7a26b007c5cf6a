// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/calc_engine.h"

namespace lumivar {

// Lets a failed comparison of two engine states show the fields by name.
inline void PrintTo(const CalcState& s, std::ostream* os) {
  *os << "{ResultValue=" << s.ResultValue << " ErrorFlag=" << s.ErrorFlag
      << " OpenPos=" << s.OpenPos << " ClosePos=" << s.ClosePos << " FoundPos=" << s.FoundPos
      << " NextPos=" << s.NextPos << " ExprLen=" << s.ExprLen << " Values=" << s.ValueA << s.ValueB
      << s.ValueC << s.ValueD << " Inverses=" << s.InverseA << s.InverseB << s.InverseC
      << s.InverseD << " ExprText=" << ::testing::PrintToString(s.ExprText)
      << " HeadText=" << ::testing::PrintToString(s.HeadText)
      << " TailText=" << ::testing::PrintToString(s.TailText) << "}";
}

}  // namespace lumivar
