# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Distribution builds turn warnings-as-errors off: a newer compiler's new warning must not fail a
# rebuild of a release that built before.
option(LUMIVAR_WERROR "Treat the project's own warnings as errors" ON)

# Strict warnings on the project's own targets only; third-party headers come in as SYSTEM.
function(lumivar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVAR_WERROR}>:-Werror>)
endfunction()
