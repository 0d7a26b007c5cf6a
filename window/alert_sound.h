// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "window/desktop_sound_settings.h"

using ca_context = struct ca_context;

namespace lumivar {

// The desktop's alert sound: its sound theme's "bell-window-system" event (the theme's lookup
// falls back to "bell"), played through the desktop's sound server with libcanberra. A thread of
// its own talks to the server, so a slow or stuck server never holds up the window. Where no
// sound server or theme answers, `fallback` runs instead, on the thread that made this object.
class AlertSound {
 public:
  explicit AlertSound(std::function<void()> fallback);
  ~AlertSound();
  AlertSound(const AlertSound&) = delete;
  AlertSound& operator=(const AlertSound&) = delete;

  // One sound per call, none while the desktop has event sounds switched off. Returns at once.
  void Play();

 private:
  void PlayQueued(const std::stop_token& stop);
  bool PlayThemeSound(const std::string& theme);

  std::function<void()> fallback_;
  QObject fallback_receiver_;  // a fallback still queued when this object goes is dropped
  DesktopSoundSettings settings_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::string> themes_;  // one entry per sound still to play: the theme to take it from
  ca_context* context_ = nullptr;   // used by the player thread alone
  std::jthread player_;             // last, so it starts once everything it uses is in place
};

}  // namespace lumivar
