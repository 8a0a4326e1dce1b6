#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies a Qt Linguist file with only some of its contexts, or without them.

Each program carries only the texts it shows: the installation disk has no room for
both programs to carry every text.
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree


def main():
    parser = argparse.ArgumentParser()
    choice = parser.add_mutually_exclusive_group(required=True)
    choice.add_argument("--keep", help="the contexts to keep, by commas")
    choice.add_argument("--drop", help="the contexts to leave out, by commas")
    parser.add_argument("source")
    parser.add_argument("target")
    args = parser.parse_args()
    tree = ElementTree.parse(args.source)
    root = tree.getroot()
    names = set((args.keep or args.drop).split(","))
    for context in list(root.findall("context")):
        listed = context.findtext("name") in names
        if listed != bool(args.keep):
            root.remove(context)
    tree.write(args.target, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
