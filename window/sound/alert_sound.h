// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "window/sound/desktop_sound_settings.h"

namespace lumivar {

struct AlertQueue;

// The desktop's alert sound: its sound theme's "bell-window-system" event, played through the
// desktop's sound server (window/sound/sound_server.h). A thread of its own talks to the server, so
// a slow or stuck server never holds up the window. A beep the server has not taken within a short
// limit, or that no server or theme answers, gets `fallback` instead, on the thread that made
// this object, and never later than the limit: an alert heard late belongs to no key.
class AlertSound {
 public:
  explicit AlertSound(std::function<void()> fallback);
  // Returns at once even while the server holds the player thread: that thread is then left to
  // end on its own, with nothing of this object's.
  ~AlertSound();
  AlertSound(const AlertSound&) = delete;
  AlertSound& operator=(const AlertSound&) = delete;

  // One sound per call, none while the desktop has event sounds switched off. Returns at once.
  void Play();

 private:
  void GiveUp(std::uint64_t beep);

  std::function<void()> fallback_;
  QObject receiver_;  // runs fallbacks and time limits here; whatever is still due goes with it
  DesktopSoundSettings settings_;
  std::uint64_t beeps_ = 0;
  std::shared_ptr<AlertQueue>
      queue_;  // shared with the player thread, which may outlive this object
  std::thread player_;
};

}  // namespace lumivar
