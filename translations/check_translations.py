#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that every shipped language translates every text of the sources.

Runs lupdate over the sources into a copy of each .ts file, so a text added to the sources
and not yet in the file counts as unfinished, and a text the sources lost counts as
vanished. Also checks that each translation keeps the source's place markers (%1, %n) and,
where the source has one, a shortcut letter (&), and that a plural text has as many forms
as its language has.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# Plural forms Qt's lrelease knows for each language; a new language adds its count here.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt": 2, "nl": 2}

MARKER = re.compile(r"%(?:n|L?\d+)")
SHORTCUT = re.compile(r"&(?!&)\S")


def problems_in(ts_file: Path, language: str):
    root = ET.parse(ts_file).getroot()
    if root.get("language", "").split("_")[0] != language:
        yield f"declares language {root.get('language')!r}, its name says {language!r}"
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                yield f"{where} is {kind}"
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [f.text or "" for f in translation.iter("numerusform")]
                wanted = PLURAL_FORMS.get(language)
                if wanted is None:
                    yield f"no plural rule known for {language!r}: add it to PLURAL_FORMS"
                elif len(forms) != wanted:
                    yield f"{where} has {len(forms)} plural forms, {language} needs {wanted}"
                if not any("%n" in form for form in forms):
                    yield f"{where}: no plural form shows the number %n"
            else:
                forms = [translation.text or ""]
            wanted_markers = set(MARKER.findall(source))
            for form in forms:
                if not form:
                    yield f"{where} has an empty form"
                    continue
                markers = set(MARKER.findall(form))
                # A plural form may say the number in words ("ein Würfel") instead of %n.
                if numerus:
                    markers.add("%n")
                if markers != wanted_markers | ({"%n"} if numerus else set()):
                    yield f"{where}: {form!r} does not keep the markers {sorted(wanted_markers)}"
                if bool(SHORTCUT.search(source)) != bool(SHORTCUT.search(form)):
                    yield f"{where}: {form!r} and the source differ in their shortcut letter"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    # The options the build's update_translations gives lupdate, one each.
    parser.add_argument("--lupdate-option", action="append", default=[])
    parser.add_argument("--sources", required=True, help="a file naming one source a line")
    parser.add_argument("ts_files", nargs="+", type=Path)
    args = parser.parse_args()

    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in args.ts_files:
            language = ts_file.stem.split("_", 1)[1]
            copy = Path(scratch) / ts_file.name
            if not ts_file.exists():
                print(f"{ts_file.name}: missing")
                failures += 1
                continue
            shutil.copyfile(ts_file, copy)
            subprocess.run([args.lupdate, "-silent", *args.lupdate_option, f"@{args.sources}",
                            "-ts", str(copy)], check=True)
            for problem in problems_in(copy, language):
                print(f"{ts_file.name}: {problem}")
                failures += 1
    if failures:
        print(f"{failures} problems; run the build's update_translations target, then "
              "translate in Qt Linguist (see README.md)")
        return 1
    print(f"{len(args.ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
