# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs HarfBuzz's hb-shape over many texts in one process.

Noto's own shaping is the reference for every piece and every position the
generated font needs, so everything is asked of hb-shape at once: starting a
process per text would cost more than the rest of the build.
"""

import json
import os
import subprocess
import tempfile


class Glyph:
    __slots__ = ("name", "x", "y", "advance")

    def __init__(self, name, x, y, advance):
        self.name, self.x, self.y, self.advance = name, x, y, advance

    def __repr__(self):
        return "%s@%d,%d+%d" % (self.name, self.x, self.y, self.advance)


def shape_all(font_path, texts, hb_shape="hb-shape"):
    """Maps each text to its shaped glyphs with absolute pen positions
    (x = pen + offset), in visual order. Invisible joiners are dropped."""
    texts = list(dict.fromkeys(texts))
    for t in texts:
        if "\n" in t or not t:
            raise ValueError("cannot shape %r" % t)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("\n".join(texts) + "\n")
        name = f.name
    try:
        out = subprocess.run([hb_shape, "-O", "json", "--text-file=" + name, font_path],
                             check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(name)
    lines = out.splitlines()
    if len(lines) != len(texts):
        raise RuntimeError("hb-shape answered %d lines for %d texts" % (len(lines), len(texts)))
    result = {}
    for text, line in zip(texts, lines):
        pen = 0
        glyphs = []
        for g in json.loads(line):
            # ZWJ comes back as a blank "space"; Noto's dummy mark carries nothing.
            if not (g["ax"] == 0 and g["g"] in ("space", "dummymarkdeva", "uni200D")):
                glyphs.append(Glyph(g["g"], pen + g["dx"], g["dy"], g["ax"]))
            pen += g["ax"]
        result[text] = glyphs
    return result


def advance(glyphs):
    return sum(g.advance for g in glyphs)
