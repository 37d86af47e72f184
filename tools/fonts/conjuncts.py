# SPDX-License-Identifier: GPL-3.0-or-later
"""Conjuncts Noto draws as one glyph, put in by a `calt` ligature.

Kruti text spells a conjunct as half forms followed by a letter (ष्ट as
half-SSA + TTA, श्च as half-SHA + CA), or as a letter, a virama and the next
letter where there is no half form (द्भ), and the original font draws those
pieces side by side. Noto draws many such clusters as one stacked or joined
glyph, the shape a reader of modern print expects; where it does, the
generated font swaps the pieces for Noto's glyph, so Kruti text and Unicode
text look the same.
"""

from kruti_codes import CODES
from glyphnames import (RAKAR, SHA_HALF, SHA_HALF_ALT, STEM, Ligature, consonant_bytes,
                        half_bytes)
from pieces import VIRAMA, ZWJ

RA_SIGN = "\u094dर"
STEMLESS_RAKAR = 170   # `ª`
TYPED_VIRAMA = 126     # `~`


def _halves():
    """Half forms and the Unicode they stand for; the second half-SHA shape is SHA."""
    return [(h, CODES[h][1]) for h in half_bytes()] + [(SHA_HALF_ALT, CODES[SHA_HALF][1])]


def _spellings():
    """(codes, Unicode text, ends in a full letter) of every cluster of two
    or three pieces that Kruti text can spell."""
    out = []
    fulls = [((c,), CODES[c][1]) for c in consonant_bytes()]
    fulls += [((h, STEM), CODES[h][1]) for h in half_bytes()]
    for c, text in fulls:
        for ra in (RAKAR, STEMLESS_RAKAR):
            out.append((c + (ra,), text + RA_SIGN, True))
    for h, ht in _halves():
        for c, text in fulls:
            out.append(((h,) + c, ht + VIRAMA + text, True))
            for ra in (RAKAR, STEMLESS_RAKAR):
                out.append(((h,) + c + (ra,), ht + VIRAMA + text + RA_SIGN, True))
        for h2 in half_bytes():
            out.append(((h, h2), ht + VIRAMA + CODES[h2][1] + VIRAMA + ZWJ, False))
    # Letters without a half form join the next one with a typed virama (ङ्ग, द्भ, ठ्ठ).
    for c in consonant_bytes():
        for c2, text in fulls:
            out.append(((c, TYPED_VIRAMA) + c2, CODES[c][1] + VIRAMA + text, True))
    return out


def texts_needed():
    return [text for _, text, _ in _spellings()]


def ligatures(shaped):
    found = {}
    for seq, text, full in _spellings():
        glyphs = shaped[text]
        if len(glyphs) == 1:
            found.setdefault(seq, Ligature(seq, glyphs[0], text, full))
    return list(found.values())
