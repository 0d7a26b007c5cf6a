#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the copyright and licence header on every file of the project that has room for a
comment and lacks one, in that file's own comment syntax. Run it again after adding files or
merging branches; a file that already names its licence is left alone. Files with no room for a
comment (pictures, fuzzer inputs, debian/changelog) are covered by .reuse/dep5 instead; the
script lists those it did not touch. `reuse lint` checks the result.

Usage: tools/add_spdx_headers.py
"""

import subprocess
import sys
from pathlib import Path

HOLDER = "2026 The LUMIVAR developers"

# AppStream asks for metadata under a permissive licence; the metainfo file says CC0-1.0 itself.
LICENSE_BY_SUFFIX = {".metainfo.xml": "CC0-1.0"}
DEFAULT_LICENSE = "GPL-3.0-or-later"

# Comment opener and closer per kind of file.
HASH = ("# ", "")
STYLE_BY_SUFFIX = {
    ".cpp": ("// ", ""),
    ".h": ("// ", ""),
    ".sh": HASH,
    ".py": HASH,
    ".cmake": HASH,
    ".desktop": HASH,
    ".lintian-overrides": HASH,
    ".supp": HASH,
    ".md": ("<!-- ", " -->"),
    ".xml": ("<!-- ", " -->"),
    ".svg": ("<!-- ", " -->"),
    ".1": ('.\\" ', ""),
}
STYLE_BY_NAME = {
    "CMakeLists.txt": HASH,
    "Makefile": HASH,
    ".gitignore": HASH,
    ".clang-format": HASH,
}
STYLE_BY_PATH = {".ci/run": HASH, "debian/rules": HASH, "debian/control": HASH}

# Lines that must stay first: an interpreter line, an XML declaration.
KEEP_FIRST = ("#!", "<?xml")

# REUSE-IgnoreStart
TAG_LINES = ("SPDX-FileCopyrightText: " + HOLDER, "SPDX-License-Identifier: {license}")
LICENSE_TAG = "SPDX-License-Identifier:"
# REUSE-IgnoreEnd


def project_files(root):
    listing = subprocess.run(
        ["git", "-C", str(root), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout.decode()
    for name in sorted(set(filter(None, listing.split("\0")))):
        path = root / name
        if path.is_file() and not path.is_symlink() and not name.startswith(("LICENSE", ".reuse/")):
            yield name, path


def comment_style(name):
    if name in STYLE_BY_PATH:
        return STYLE_BY_PATH[name]
    base = Path(name).name
    if base in STYLE_BY_NAME:
        return STYLE_BY_NAME[base]
    return next((style for suffix, style in STYLE_BY_SUFFIX.items() if base.endswith(suffix)),
                None)


def license_of(name):
    return next((licence for suffix, licence in LICENSE_BY_SUFFIX.items()
                 if name.endswith(suffix)), DEFAULT_LICENSE)


def with_header(text, style, licence):
    opener, closer = style
    header = "".join(f"{opener}{line.format(license=licence)}{closer}\n" for line in TAG_LINES)
    lines = text.splitlines(keepends=True)
    kept = 1 if lines and lines[0].startswith(KEEP_FIRST) else 0
    return "".join(lines[:kept]) + header + "\n" + "".join(lines[kept:])


def main():
    root = Path(__file__).resolve().parent.parent
    no_room = []
    for name, path in project_files(root):
        style = comment_style(name)
        if style is None:
            no_room.append(name)
            continue
        text = path.read_text(encoding="utf-8")
        if LICENSE_TAG not in text:
            path.write_text(with_header(text, style, license_of(name)), encoding="utf-8")
            print(f"header added: {name}")
    for name in no_room:
        print(f"no room for a header (cover it in .reuse/dep5): {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
