#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints each distinct Hindi word of the FreeDict English-Hindi data, one a line.

    freedict_words.py [/usr/share/dictd/freedict-eng-hin.dict.dz]

Hindi appears in the numbered sense lines; "~" joins the words of one
expression, so words are the runs of Devanagari (with nukta, joiners) between
anything else.
"""

import gzip
import re
import sys

WORD = re.compile("[\u0900-\u097f\u200c\u200d]+")
SENSE = re.compile(r"^\s*\d+\.\s")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dictd/freedict-eng-hin.dict.dz"
    seen = {}
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if SENSE.match(line):
                for w in WORD.findall(line):
                    seen.setdefault(w, None)
    sys.stdout.write("".join(w + "\n" for w in seen))


if __name__ == "__main__":
    main()
