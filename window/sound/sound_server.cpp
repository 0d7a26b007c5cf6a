// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sound/sound_server.h"

#include <canberra.h>

namespace lumivar {

SoundServer::~SoundServer() { Disconnect(); }

bool SoundServer::Connect() {
  if (context_) return true;
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "LUMIVAR", CA_PROP_APPLICATION_ID,
                          "lumivar", CA_PROP_APPLICATION_ICON_NAME, "lumivar", nullptr);
  if (ca_context_open(context_) == CA_SUCCESS) return true;
  Disconnect();
  return false;
}

bool SoundServer::PlayAlert(const std::string& theme) {
  // The theme's lookup falls back from "bell-window-system" to "bell".
  const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                     CA_PROP_EVENT_DESCRIPTION, "Alert",
                                     CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr);
  if (result == CA_SUCCESS) return true;
  // A theme without the sound needs no new connection; anything else may.
  if (result != CA_ERROR_NOTFOUND) Disconnect();
  return false;
}

void SoundServer::Disconnect() {
  if (context_) ca_context_destroy(context_);
  context_ = nullptr;
}

}  // namespace lumivar
