// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace lumivar {

enum class ControlKind {
  BorderlessFrame,
  Frame,
  Label,
  SpokenLabel,
  ResultLabel,
  OptionButton,
  TextBox,
  PushButton
};

// The window's default font, or one of the two sizes of the labels' face.
enum class ControlFont { Default, Large, Small };

// One control of the main window. Places and sizes are in twips, relative to the container.
struct ControlRow {
  const char* name;
  ControlKind kind;
  const char* container;  // nullptr: the window itself
  const char* caption;
  int left;
  int top;
  int width;
  int height;
  ControlFont font;
  int tab_index;
  // Spoken by screen readers in place of a bare caption; frames, which they see through, have
  // none.
  const char* accessible_name;
};

inline constexpr int kTwipsPerPixel = 15;

// Twips to Qt's device-independent pixels, which Qt scales on high-density screens.
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline constexpr int kClientWidthTwips = 6600;
inline constexpr int kClientHeightTwips = 2400;

// Containers come before the controls they hold.
extern const std::array<ControlRow, 23> kControls;

}  // namespace lumivar
