# SPDX-License-Identifier: GPL-3.0-or-later
"""Half forms spaced as Noto spaces them, as `kern` pairs.

Noto tightens a half form against the letter after it, by an amount that
depends on both; Kruti text gets the same spacing from pair kerning. Where
Noto fuses the pair into a ligature, its width says nothing about the half
form, and the pair gets the half form's usual tightening.
"""

from kruti_codes import CODES
from glyphnames import (NUKTA, SHA_HALF, SHA_HALF_ALT, STEM, consonant_bytes, glyph_name,
                        half_bytes)
from pieces import VIRAMA, ZWJ
from shaping import advance

MIN_KERN = 5          # font units
# The half forms whose full letter the canonical spelling types as half + stem.
STEM_COMPLETED = (91, 63, 46, 70, 47, 72, 39, 34, 123, 217)   # ख घ ण थ ध भ श ष क्ष त्त
# Text may use the original font's second half-SHA shape before these letters.
SHA_ALT_BEFORE = (112, 111, 117, 121)   # CA, VA, NA, LA


def texts_needed():
    texts = []
    for h in half_bytes():
        ht = CODES[h][1]
        texts.append(ht)
        texts += [ht + VIRAMA + CODES[c][1] for c in consonant_bytes()]
        texts += [ht + VIRAMA + CODES[h2][1] + VIRAMA + ZWJ for h2 in half_bytes()]
    return texts


def _noto_half_advances(shaped, pieces, h):
    """How wide Noto makes half form h before each letter or half form x
    that it does not fuse with it: {x: advance}, and the fused ones."""
    ht = CODES[h][1]
    half_glyph = pieces[h].components[0][0] if len(pieces[h].components) == 1 else None
    following = [(x, shaped[ht + VIRAMA + CODES[x][1]]) for x in consonant_bytes()]
    following += [(x, shaped[ht + VIRAMA + CODES[x][1] + VIRAMA + ZWJ]) for x in half_bytes()]
    widths, fused = {}, []
    for x, glyphs in following:
        if half_glyph and len(glyphs) >= 2 and glyphs[0].name == half_glyph:
            widths[x] = glyphs[0].advance
        else:
            fused.append(x)
    return widths, fused


def settle_half_advances(shaped, pieces):
    """Gives each half form the width it mostly needs, so that text drawn
    without kerning (a caller may turn shaping off) still spaces well: for
    the half forms whose full letter is typed half + stem, the width that
    makes that letter exactly Noto's; for the others Noto's usual width in
    a cluster. Kerning then only corrects the rarer pairs."""
    for h in half_bytes():
        if h in STEM_COMPLETED:
            pieces[h].advance = advance(shaped[CODES[h][1]]) - pieces[STEM].advance
        else:
            widths = sorted(_noto_half_advances(shaped, pieces, h)[0].values())
            if widths:
                pieces[h].advance = widths[len(widths) // 2]


def kern_pairs(shaped, pieces, ligs):
    """[(first glyph, second glyph, advance change of the first)]"""
    adv = {b: p.advance for b, p in pieces.items()}
    by_pair = {}
    for h in half_bytes():
        widths, fused = _noto_half_advances(shaped, pieces, h)
        for x, width in widths.items():
            by_pair[(h, x)] = width - adv[h]
        usual = sorted(by_pair[(h, x)] for x in widths)
        usual = usual[len(usual) // 2] if usual else 0
        for x in fused:
            by_pair[(h, x)] = usual
        by_pair[(h, STEM)] = advance(shaped[CODES[h][1]]) - adv[h] - adv[STEM]
    for x in SHA_ALT_BEFORE:
        by_pair[(SHA_HALF_ALT, x)] = by_pair[(SHA_HALF, x)] + adv[SHA_HALF] - adv[SHA_HALF_ALT]

    pairs = [(glyph_name(a), glyph_name(b), d) for (a, b), d in by_pair.items() if abs(d) >= MIN_KERN]
    before, after = {}, {}
    for (a, b), d in by_pair.items():
        before.setdefault(b, []).append((a, d))
        after.setdefault(a, []).append((b, d))
    # A letter fused with its nukta or sign keeps the letter's spacing.
    for lig in ligs:
        first = lig.seq[0]
        pairs += [(glyph_name(a), lig.name, d) for a, d in before.get(first, []) if abs(d) >= MIN_KERN]
        if lig.seq[1:] == (NUKTA,) and first in half_bytes():
            for b, d in after.get(first, []):
                d2 = d + adv[first] - lig.advance
                if abs(d2) >= MIN_KERN:
                    pairs.append((lig.name, glyph_name(b), d2))
    return pairs
