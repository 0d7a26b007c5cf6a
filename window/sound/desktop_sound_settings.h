// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

using GSettings = struct _GSettings;

namespace lumivar {

// The desktop's own choices for event sounds, read from GNOME's sound settings
// (org.gnome.desktop.sound: event-sounds and theme-name) where their schema is installed. Other
// desktops that keep these settings there are followed too; elsewhere sounds are on, from the
// freedesktop theme. Used on the thread that made it: GIO delivers its changes there.
class DesktopSoundSettings {
 public:
  DesktopSoundSettings();
  ~DesktopSoundSettings();
  DesktopSoundSettings(const DesktopSoundSettings&) = delete;
  DesktopSoundSettings& operator=(const DesktopSoundSettings&) = delete;

  bool EventSoundsOn() const;
  std::string ThemeName() const;

 private:
  GSettings* settings_ = nullptr;  // null where the schema is not installed
};

}  // namespace lumivar
