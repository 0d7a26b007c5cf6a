// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace lumivar {

namespace {

// The Motif window manager hints: flags for which of the fields that follow are given, the
// functions the window manager may offer, and the decorations it may draw.
constexpr std::uint32_t kGivesFunctions = 1U << 0;
constexpr std::uint32_t kGivesDecorations = 1U << 1;
// Functions.
constexpr std::uint32_t kMove = 1U << 2;
constexpr std::uint32_t kMinimise = 1U << 3;
constexpr std::uint32_t kClose = 1U << 5;
// Decorations.
constexpr std::uint32_t kBorder = 1U << 1;
constexpr std::uint32_t kTitle = 1U << 3;
constexpr std::uint32_t kMenu = 1U << 4;
constexpr std::uint32_t kMinimiseButton = 1U << 5;

// flags, functions, decorations, input mode, status
std::array<std::uint32_t, 5> FixedSizeHints(Minimise minimise) {
  if (minimise == Minimise::NotOffered) {
    return {kGivesFunctions | kGivesDecorations, kMove | kClose, kBorder | kTitle | kMenu, 0, 0};
  }
  return {kGivesFunctions | kGivesDecorations, kMove | kMinimise | kClose,
          kBorder | kTitle | kMenu | kMinimiseButton, 0, 0};
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void OfferNoResizeOrMaximise(const QWindow& window, Minimise minimise) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Qt's offscreen platform answers as X11 too, without a connection.
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const xcb_atom_t motif_hints = InternAtom(connection, "_MOTIF_WM_HINTS");
  if (motif_hints == XCB_ATOM_NONE) return;
  const std::array<std::uint32_t, 5> hints = FixedSizeHints(minimise);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      motif_hints, motif_hints, 32, hints.size(), hints.data());
}

}  // namespace lumivar
