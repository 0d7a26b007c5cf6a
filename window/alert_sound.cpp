// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/alert_sound.h"

#include <canberra.h>

#include <QMetaObject>
#include <utility>

namespace lumivar {

AlertSound::AlertSound(std::function<void()> fallback)
    : fallback_(std::move(fallback)),
      player_([this](const std::stop_token& stop) { PlayQueued(stop); }) {}

AlertSound::~AlertSound() {
  player_.request_stop();
  player_.join();
  if (context_) ca_context_destroy(context_);
}

void AlertSound::Play() {
  if (!settings_.EventSoundsOn()) return;
  {
    std::lock_guard lock(mutex_);
    themes_.push_back(settings_.ThemeName());
  }
  queued_.notify_one();
}

void AlertSound::PlayQueued(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [this] { return !themes_.empty(); }) && !stop.stop_requested()) {
    const std::string theme = std::move(themes_.front());
    themes_.pop_front();
    lock.unlock();
    if (!PlayThemeSound(theme)) {
      QMetaObject::invokeMethod(&fallback_receiver_, fallback_, Qt::QueuedConnection);
    }
    lock.lock();
  }
}

// True when the sound server took the sound. The server is connected to on the first sound, and
// again after a failure, so a server that starts or restarts later is still found.
bool AlertSound::PlayThemeSound(const std::string& theme) {
  if (!context_) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "LUMIVAR", CA_PROP_APPLICATION_ID,
                            "lumivar", CA_PROP_APPLICATION_ICON_NAME, "lumivar", nullptr);
  }
  const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                     CA_PROP_EVENT_DESCRIPTION, "Alert",
                                     CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr);
  if (result == CA_SUCCESS) return true;
  if (result != CA_ERROR_NOTFOUND) {  // no theme sound needs no new connection; anything else may
    ca_context_destroy(context_);
    context_ = nullptr;
  }
  return false;
}

}  // namespace lumivar
