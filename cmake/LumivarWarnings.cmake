# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings-as-errors only where asked for (the Makefile's targets and CI ask): a newer compiler's
# new warning must not fail a contributor's or a distribution's plain build.
option(LUMIVAR_WERROR "Treat the project's own warnings as errors" OFF)

# Strict warnings on the project's own targets only; third-party headers come in as SYSTEM.
function(lumivar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${LUMIVAR_WERROR}>:-Werror>)
endfunction()
