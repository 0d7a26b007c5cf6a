// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

namespace lumivar {

// Whether a window's frame offers to minimise it: a main window's does, a box's does not, since
// a box minimised alone would leave its window blocked with nothing on screen to answer.
enum class Minimise { Offered, NotOffered };

// On X11, tells window managers through the Motif hints that `window` can be moved and closed,
// and minimised where `minimise` says so, but neither resized nor maximised. Qt offers resizing
// there for every window, fixed size or not, and some window managers act on that offer.
// Elsewhere it does nothing. Call it before the window is mapped: window managers read the hints
// when they take the window on.
void OfferNoResizeOrMaximise(const QWindow& window, Minimise minimise);

}  // namespace lumivar
