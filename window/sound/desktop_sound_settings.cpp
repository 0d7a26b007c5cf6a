// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sound/desktop_sound_settings.h"

#include <gio/gio.h>

namespace lumivar {

namespace {

// Looks the schema up once at construction and keeps one settings object, which each query reads
// afresh; without it, the queries answer with fixed defaults.
constexpr char kSchema[] = "org.gnome.desktop.sound";
constexpr char kDefaultTheme[] = "freedesktop";

}  // namespace

DesktopSoundSettings::DesktopSoundSettings() {
  // g_settings_new() aborts the program on a missing schema, so look it up first.
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  // The default source is itself null where no schemas are installed at all.
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, kSchema, TRUE) : nullptr;
  if (!schema) return;
  settings_ = g_settings_new_full(schema, nullptr, nullptr);
  // The settings object holds its own reference to the schema.
  g_settings_schema_unref(schema);
}

DesktopSoundSettings::~DesktopSoundSettings() {
  if (settings_) g_object_unref(settings_);
}

bool DesktopSoundSettings::EventSoundsOn() const {
  return !settings_ || g_settings_get_boolean(settings_, "event-sounds");
}

std::string DesktopSoundSettings::ThemeName() const {
  if (!settings_) return kDefaultTheme;
  gchar* name = g_settings_get_string(settings_, "theme-name");
  // An empty name also gives the default; the string copies the buffer before it is freed.
  std::string theme = *name ? name : kDefaultTheme;
  g_free(name);
  return theme;
}

}  // namespace lumivar
