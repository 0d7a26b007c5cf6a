// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

using ca_context = struct ca_context;

namespace lumivar {

// The connection to the desktop's sound server through libcanberra. Every call may wait on the
// server, as long as its client library lets it, so it belongs on a thread of its own.
class SoundServer {
 public:
  SoundServer() = default;
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // True once the server has answered. Connects when there is no connection yet, so a server
  // that starts or restarts later is still found.
  bool Connect();
  // The alert sound from `theme`; true when the server took it. Call after Connect().
  bool PlayAlert(const std::string& theme);

 private:
  void Disconnect();

  ca_context* context_ = nullptr;
};

}  // namespace lumivar
