#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that two builds of the Kruti Dev font shape text exactly alike.

    check_shaping.py [--words FILE]... OLD.ttf NEW.ttf
    check_shaping.py --plain-from NOTO.ttf [--words FILE]... NEW.ttf

Shapes the same texts with both fonts through hb-shape and compares glyph
names, clusters, advances and offsets line by line. The texts: every
i-sign followed by every two codes, every i-sign before a half form and
two more codes (half forms, nukta), every cluster spelling the generator
knows, each alone and after an i-sign, and the words of each --words file
(one Kruti Dev word a line, or the words-iou.tsv of the font_quality
target, whose last column is the Kruti spelling).

--plain-from builds the reference itself: the font from NOTO with its
lookups in their plain form (build_font.py --plain-lookups: the i-sign rules
as one list, the ligatures without their gate), which the quick form in the
generated font must match.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import conjuncts
from glyphnames import I_FAMILY, NUKTA, half_bytes
from kruti_codes import CODES, code_points, resolve


def _char(byte):
    return chr(code_points(byte)[0])


def generated_texts():
    drawn = sorted(b for b in CODES if resolve(b) == b)
    texts = []
    for i in I_FAMILY:
        for x in drawn:
            texts += [_char(i) + _char(x) + _char(y) for y in drawn]
    after_half = half_bytes() + [NUKTA]
    n = 0
    for h in half_bytes():
        for y in after_half:
            for z in drawn:
                # One i-sign of the family a text; the rules treat them alike.
                texts.append(_char(I_FAMILY[n % len(I_FAMILY)]) + _char(h) + _char(y) + _char(z))
                n += 1
    for seq, _, _ in conjuncts._spellings():
        spelling = "".join(_char(b) for b in seq)
        texts.append(spelling)
        texts.append(_char(I_FAMILY[n % len(I_FAMILY)]) + spelling)
        n += 1
    return texts


def read_words(path):
    with open(path, encoding="utf-8") as f:
        return [w for w in (line.rstrip("\n").split("\t")[-1] for line in f) if w]


def shape(hb_shape, font, text_file):
    out = subprocess.run([hb_shape, "--text-file=" + text_file, font],
                         check=True, capture_output=True, text=True).stdout
    return out.splitlines()


def compare(hb_shape, old, new, texts):
    """The texts the two fonts shape differently, with both results."""
    with tempfile.TemporaryDirectory() as tmp:
        text_file = os.path.join(tmp, "texts.txt")
        with open(text_file, "w", encoding="utf-8") as f:
            f.write("".join(t + "\n" for t in texts))
        a, b = shape(hb_shape, old, text_file), shape(hb_shape, new, text_file)
    if len(a) != len(texts) or len(b) != len(texts):
        raise RuntimeError("hb-shape answered %d and %d lines for %d texts" % (len(a), len(b), len(texts)))
    return [(t, x, y) for t, x, y in zip(texts, a, b) if x != y]


def plain_reference(noto, folder, hb_shape):
    import build_font
    path = os.path.join(folder, "plain.ttf")
    build_font.build(noto, path, "Plain", hb_shape, plain_lookups=True)
    return path


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("fonts", nargs="+", help="OLD NEW, or NEW with --plain-from")
    ap.add_argument("--plain-from", metavar="NOTO")
    ap.add_argument("--words", action="append", default=[])
    ap.add_argument("--hb-shape", default="hb-shape")
    args = ap.parse_args()
    if len(args.fonts) != (1 if args.plain_from else 2):
        ap.error("give OLD and NEW, or --plain-from NOTO and NEW")

    generated = generated_texts()
    words = [w for path in args.words for w in read_words(path)]
    with tempfile.TemporaryDirectory() as tmp:
        fonts = [plain_reference(args.plain_from, tmp, args.hb_shape)] + args.fonts if args.plain_from else args.fonts
        differ = compare(args.hb_shape, fonts[0], fonts[1], generated + words)
    print("%d generated texts and %d words shaped with both fonts: %d differ"
          % (len(generated), len(words), len(differ)))
    for text, a, b in differ[:20]:
        print("  %s\n    %s\n    %s" % (" ".join("%d" % ord(c) for c in text), a, b))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
