# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The protections a distribution's package build gets from its build flags, for release builds
# made with plain CMake: each one only where this compiler and linker offer it. The Debian
# package build brings its own through dpkg-buildflags (build type None, untouched here).
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release_configs "Release,RelWithDebInfo,MinSizeRel")

foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "lumivar_cxx_has${flag}" result)
  check_cxx_compiler_flag(${flag} ${result})
  if(${result})
    add_compile_options($<$<CONFIG:${release_configs}>:${flag}>)
  endif()
endforeach()

# Full RELRO: relocations read-only, and every symbol bound at start so none is left writable.
check_linker_flag(CXX "LINKER:-z,relro,-z,now" lumivar_linker_has_full_relro)
if(lumivar_linker_has_full_relro)
  add_link_options($<$<CONFIG:${release_configs}>:LINKER:-z,relro>
                   $<$<CONFIG:${release_configs}>:LINKER:-z,now>)
endif()

# Fortify needs optimisation, and it gets in the sanitizers' way; a definition already in the
# flags wins.
if(NOT LUMIVAR_SANITIZERS AND NOT "${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:${release_configs}>:_FORTIFY_SOURCE=2>)
endif()
