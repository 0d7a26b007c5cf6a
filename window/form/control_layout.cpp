// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/control_layout.h"

namespace lumivar {

namespace {
using enum ControlKind;
using enum ControlFont;
}  // namespace

// Each row becomes one widget through CreateControl, with its place counted from its container:
// Label1 at 240, 120 sits 16 pixels right of and 8 below Frame1's corner. Keep measures multiples
// of 15, since TwipsToPixels drops the remainder. Row order and tab order are separate: tab
// indexes run from 0 to 22 without repeats, starting at Text1, then the two push buttons, then the
// options. Each pair of options needs its own frame, because Qt makes radio buttons exclusive
// among those sharing a parent; in one container, choosing a value for B would clear A's. A new
// row also needs the array size raised here and in the header.
const std::array<ControlRow, 23> kControls = {{
    {"Frame1", BorderlessFrame, nullptr, "", 0, 120, 1935, 495, Default, 11, nullptr},
    {"Label1", Label, "Frame1", "A =", 240, 120, 495, 255, Large, 12, "A ="},
    {"Option1", OptionButton, "Frame1", "1", 720, 120, 375, 375, Default, 3, "A = 1"},
    {"Option2", OptionButton, "Frame1", "0", 1200, 120, 495, 375, Default, 4, "A = 0"},
    {"Frame2", BorderlessFrame, nullptr, "", 0, 600, 1935, 495, Default, 13, nullptr},
    {"Label2", Label, "Frame2", "B =", 240, 120, 375, 255, Large, 14, "B ="},
    {"Option3", OptionButton, "Frame2", "1", 720, 120, 375, 375, Default, 5, "B = 1"},
    {"Option4", OptionButton, "Frame2", "0", 1200, 120, 495, 375, Default, 6, "B = 0"},
    {"Frame3", BorderlessFrame, nullptr, "", 0, 1080, 1935, 495, Default, 15, nullptr},
    {"Label3", Label, "Frame3", "C =", 240, 120, 375, 255, Large, 16, "C ="},
    {"Option5", OptionButton, "Frame3", "1", 720, 120, 375, 375, Default, 7, "C = 1"},
    {"Option6", OptionButton, "Frame3", "0", 1200, 120, 495, 375, Default, 8, "C = 0"},
    {"Frame4", BorderlessFrame, nullptr, "", 0, 1560, 1935, 495, Default, 17, nullptr},
    {"Label4", Label, "Frame4", "D =", 240, 120, 375, 255, Large, 18, "D ="},
    {"Option7", OptionButton, "Frame4", "1", 720, 120, 375, 375, Default, 9, "D = 1"},
    {"Option8", OptionButton, "Frame4", "0", 1200, 120, 495, 375, Default, 10, "D = 0"},
    {"Frame5", Frame, nullptr, "Expression", 2040, 120, 4335, 1335, Small, 19, nullptr},
    {"Text1", TextBox, "Frame5", "", 240, 360, 3855, 375, Small, 0, "Expression"},
    {"Label5", SpokenLabel, "Frame5", "F1= Calculate, F10= Info, ESC= End", 240, 840, 3855, 375,
     Small, 20, "Substituted expression"},
    {"Frame6", Frame, nullptr, "Result", 4920, 1560, 1455, 615, Small, 21, nullptr},
    {"Label6", ResultLabel, "Frame6", "", 120, 240, 1095, 255, Small, 22, "Result"},
    {"Command1", PushButton, nullptr, "CALCULATE", 2040, 1800, 1335, 375, Default, 1, "Calculate"},
    {"Command2", PushButton, nullptr, "END", 3600, 1800, 1095, 375, Default, 2, "End program"},
}};

}  // namespace lumivar
