#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times HarfBuzz shaping of Kruti Dev words with one or more fonts.

    shaping_bench.py [--passes 20] [--runs 7] WORDS FONT...

WORDS is one Kruti Dev word a line (UTF-8), or the words-iou.tsv that the
font_quality target writes (its last column is the Kruti spelling). Each run
shapes every word once and PASSES+1 times with hb-shape (--num-iterations);
the difference, divided by PASSES, is one shaping pass over the list without
process start, font loading and output. Prints the median of RUNS such runs
per font, in ms per pass and microseconds per word.

A font with its GSUB or all layout removed gives the floor:
    shaping_bench.py --strip words-iou.tsv NivraLegacyDeva-Regular.ttf

--instructions counts the instructions of one pass under valgrind
(callgrind) instead of timing it: slow, but the same on every run, so it
tells small differences apart on a busy machine.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time


def read_words(path):
    with open(path, encoding="utf-8") as f:
        words = [line.rstrip("\n").split("\t")[-1] for line in f]
    return [w for w in words if w]


def _time(hb_shape, font, text_file, iterations):
    start = time.perf_counter()
    subprocess.run([hb_shape, "-n", str(iterations), "--text-file=" + text_file, font],
                   check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def _instructions(hb_shape, font, text_file, iterations):
    err = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          hb_shape, "-n", str(iterations), "--text-file=" + text_file, font],
                         check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    for line in err.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    raise RuntimeError("no instruction count from valgrind:\n" + err)


def pass_instructions(hb_shape, font, text_file):
    return (_instructions(hb_shape, font, text_file, 3) - _instructions(hb_shape, font, text_file, 1)) // 2


def pass_times(hb_shape, font, text_file, passes, runs):
    """Seconds for one shaping pass over the file, one figure per run."""
    out = []
    for _ in range(runs):
        once = _time(hb_shape, font, text_file, 1)
        many = _time(hb_shape, font, text_file, passes + 1)
        out.append((many - once) / passes)
    return out


def stripped(font, folder):
    """The font without GSUB, and without any layout: the floor to compare
    with. Returns [(path, label)]."""
    from fontTools.ttLib import TTFont
    paths = []
    for label, tags in (("no-GSUB", ("GSUB",)), ("no-layout", ("GSUB", "GPOS", "GDEF"))):
        f = TTFont(font)
        for tag in tags:
            if tag in f:
                del f[tag]
        path = os.path.join(folder, "%d.ttf" % len(os.listdir(folder)))
        f.save(path)
        paths.append((path, "%s, %s" % (font, label)))
    return paths


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("words")
    ap.add_argument("fonts", nargs="+")
    ap.add_argument("--passes", type=int, default=20)
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--strip", action="store_true", help="also time each font without GSUB / without layout")
    ap.add_argument("--instructions", action="store_true", help="count instructions (valgrind) instead of timing")
    ap.add_argument("--hb-shape", default="hb-shape")
    args = ap.parse_args()

    words = read_words(args.words)
    with tempfile.TemporaryDirectory() as tmp:
        text_file = os.path.join(tmp, "words.txt")
        with open(text_file, "w", encoding="utf-8") as f:
            f.write("".join(w + "\n" for w in words))
        labels = {font: font for font in args.fonts}
        if args.strip:
            for font in args.fonts:
                labels.update(stripped(font, tmp))
        fonts = list(labels)
        if args.instructions:
            print("%d words, instructions of one pass" % len(words))
            for font in fonts:
                n = pass_instructions(args.hb_shape, font, text_file)
                print("%-48s %7.1f M a pass  %6d a word" % (labels[font], n / 1e6, n // len(words)))
            return
        print("%d words, %d passes a run, median of %d runs" % (len(words), args.passes, args.runs))
        # The fonts take turns within each run, so that load from other work
        # on the machine falls on all of them alike.
        times = {font: [] for font in fonts}
        for _ in range(args.runs):
            for font in fonts:
                times[font] += pass_times(args.hb_shape, font, text_file, args.passes, 1)
        for font in fonts:
            med = statistics.median(times[font])
            print("%-48s %7.1f ms a pass  %5.2f us a word  (runs %s)"
                  % (labels[font], med * 1e3, med * 1e6 / len(words),
                     " ".join("%.1f" % (t * 1e3) for t in times[font])))

if __name__ == "__main__":
    main()
