#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the Debian package with Debian's own tools, each in brand-new roots of one Debian release
# made with mmdebstrap, as Debian's buildds and CI do:
#   build       dpkg-buildpackage (source and binary, tests at build time) with only the build
#               dependencies installed, then lintian and blhc on the result;
#   reprotest   two more builds, varied, compared;
#   piuparts    install and purge; install of a previous build, then upgrade to this one,
#               where one is at hand: PREVIOUS_DEB, or the package an earlier run checked if its
#               version is older;
#   autopkgtest debian/tests against the installed package, in a root of its own (virt-null);
#   cross       a cross build for arm64 (nocheck: its tests, emulated, take far longer than
#               the rest of the checks together) and blhc on it.
# Each step's verdict and time are printed, and the steps go on after a failure.
# Usage: check_package.sh OUT_DIR [SUITE] [STEP...]
#   SUITE: bookworm, trixie, sid...; default: this machine's release. Needs root.
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
checks=$project/packaging/check
((EUID == 0)) || {
  echo "run as root: mmdebstrap, chroot and piuparts need it" >&2
  exit 2
}
mkdir -p "$1"
out=$(cd "$1" && pwd)
suite=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
shift $(($# < 2 ? $# : 2))
steps=("$@")
((${#steps[@]} > 0)) || steps=(build reprotest piuparts autopkgtest cross)
mirror=http://deb.debian.org/debian
version=$(dpkg-parsechangelog --file "$project/debian/changelog" --show-field Version)
results=$out/$suite
cache=/var/cache/lumivar-check/$suite
mkdir -p "$results" "$cache"
# This machine's apt's leave to use a mirror older than its Release file's validity.
root_options=()
eval "$(apt-config shell valid_until Acquire::Check-Valid-Until)"
[[ ${valid_until:-} == false ]] && root_options=(--aptopt='Acquire::Check-Valid-Until "false"')

# The sources as git would commit them now, in the directory dpkg-source names.
tar_sources() {
  git -C "$project" ls-files -z --cached --others --exclude-standard \
    | (cd "$project" && while IFS= read -r -d '' file; do
      [[ -e "$file" || -L "$file" ]] && printf '%s\0' "$file"
    done) \
    | tar -C "$project" --null --files-from=- --transform "s|^|lumivar-$version/|" -cf "$1"
}
tar_sources "$results/sources.tar.$$" && mv "$results/sources.tar.$$" "$results/sources.tar"

# new_root VARIANT INCLUDES HOOK...: a new root of the suite, thrown away afterwards, with apt's
# downloads kept between runs. Each hook runs with the root as $1 and the checks' files in
# /check inside it.
new_root() {
  local variant=$1 include=$2 hook
  shift 2
  local hooks=()
  for hook in "$@"; do hooks+=(--customize-hook="$hook"); done
  mmdebstrap --variant="$variant" --include="$include" "${root_options[@]}" ${LUMIVAR_ROOT_OPTIONS:-} \
    --skip=essential/unlink --skip=download/empty \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
    --setup-hook="cp -a $cache/. \"\$1/var/cache/apt/archives/\"" \
    --essential-hook="mkdir -p \"\$1/check\" && cp -a $checks/. $results/sources.tar \"\$1/check/\"" \
    "${hooks[@]}" \
    --customize-hook="cp -a \"\$1\"/var/cache/apt/archives/*.deb $cache/ 2>/dev/null || true" \
    "$suite" /dev/null "$mirror"
}

declare -A verdict seconds
run_step() {
  local step=$1 started=$SECONDS log=$results/$1.log
  echo "== $step on $suite (log: $log)"
  if "step_$step" >"$log" 2>&1; then verdict[$step]=passed; else verdict[$step]=FAILED; fi
  seconds[$step]=$((SECONDS - started))
  grep -h '^\(verdict\|finding\): ' "$log" || true
  echo "== $step: ${verdict[$step]} in ${seconds[$step]} s"
}

step_build() {
  rm -rf "${results:?}/build" && mkdir "$results/build" &&
    new_root buildd fakeroot,lintian,blhc \
      'chroot "$1" /check/in_root_build.sh' \
      "cp -a \"\$1\"/check/out/. $results/build/" &&
    ! grep -q '^verdict: .*FAILED' "$results/build/verdicts"
}

step_reprotest() {
  new_root buildd fakeroot,reprotest,diffoscope-minimal,faketime \
    'chroot "$1" /check/in_root_reprotest.sh'
}

debs() { ls "$results"/build/lumivar_"$version"_*.deb; }

step_piuparts() {
  local base=/var/cache/lumivar-check/piuparts-$suite.tar.gz options=()
  [[ -s $base ]] || mmdebstrap --variant=minbase "${root_options[@]}" "$suite" "$base" "$mirror" ||
    return 1
  # The package a previous run checked, where its version is older.
  local kept
  kept=$(ls "$cache"/previous/lumivar_*.deb 2>/dev/null | head -n 1)
  if [[ -z ${PREVIOUS_DEB:-} && -n $kept ]] &&
    dpkg --compare-versions "$(dpkg-deb --field "$kept" Version)" lt "$version"; then
    PREVIOUS_DEB=$kept
  fi
  if [[ -n ${PREVIOUS_DEB:-} ]]; then
    # The previous build in a repository of its own, which apt installs first; piuparts then
    # upgrades it to this build.
    local repo=$results/previous-repo
    rm -rf "$repo" && mkdir -p "$repo" && cp "$PREVIOUS_DEB" "$repo/" &&
      (cd "$repo" && apt-ftparchive packages . >Packages) || return 1
    options=(--bindmount="$repo" --extra-repo="deb [trusted=yes] file://$repo ./")
  fi
  ((${#options[@]} > 0)) || echo "no previous build at hand: no upgrade tested"
  # Newer debconf leaves its scratch directory behind, which Debian 12's piuparts does not know.
  piuparts --basetgz="$base" --distribution="$suite" --mirror="$mirror" \
    --ignore=/var/cache/debconf/tmp.ci/ "${options[@]}" "$(debs)" &&
    rm -rf "$cache/previous" && mkdir -p "$cache/previous" && cp "$(debs)" "$cache/previous/"
}

step_autopkgtest() {
  rm -rf "${results:?}/autopkgtest" &&
    new_root apt autopkgtest \
      "cp $(debs) \"\$1/check/\"" \
      'chroot "$1" /check/in_root_autopkgtest.sh' \
      "cp -a \"\$1\"/check/autopkgtest $results/" &&
    sed 's/^/verdict: autopkgtest /' "$results/autopkgtest/summary" &&
    ! grep -qEv ' (PASS|SKIP)( |$)' "$results/autopkgtest/summary"
}

step_cross() {
  rm -rf "${results:?}/cross" && mkdir "$results/cross" &&
    LUMIVAR_ROOT_OPTIONS=--architectures=amd64,arm64 new_root buildd \
      fakeroot,crossbuild-essential-arm64,blhc \
      "chroot \"\$1\" /check/in_root_cross.sh arm64" \
      "cp -a \"\$1\"/check/out/. $results/cross/" &&
    ! grep -q '^verdict: .*FAILED' "$results/cross/verdicts"
}

for step in "${steps[@]}"; do run_step "$step"; done
echo "== lumivar $version on $suite:"
status=0
for step in "${steps[@]}"; do
  printf '  %-12s %-7s %5d s\n' "$step" "${verdict[$step]}" "${seconds[$step]}"
  [[ ${verdict[$step]} == passed ]] || status=1
done
exit $status
