"""Vowel signs placed as Noto places them.

The sign glyphs are cut from Noto's PA, whose stem is at the right end; on a
letter whose stem is elsewhere (KA, PHA, TTA, DA, HA, CHA ...) Noto moves the
sign, and `kern` pairs here move it the same way. Where Noto draws a letter
and its sign as one glyph of their own (HA + U, DA + U ...), a `calt`
ligature puts that glyph in.
"""

from kruti_codes import CODES
from glyphnames import (NUKTA, RAKAR, STEM, consonant_bytes, glyph_name, half_bytes, hanging_signs,
                        ligature_glyph_name, sign_signs, with_sign)
from pieces import stem_left
from shaping import advance

MIN_SHIFT = 5         # font units; smaller shifts are not visible


def texts_needed():
    texts = []
    for c in consonant_bytes():
        texts.append(CODES[c][1])
        texts += [with_sign(CODES[c][1], CODES[s][1]) for s in sign_signs()]
    texts += [CODES[h][1] + CODES[NUKTA][1] for h in half_bytes()]
    return texts


def ligatures(font, shaped, pieces):
    """[(letter byte, sign byte, Noto glyph, advance)] for each letter + sign
    that Noto draws as one glyph not built from the letter's own."""
    glyf = font["glyf"]
    found = []
    for c in consonant_bytes():
        base = shaped[CODES[c][1]]
        if len(base) != 1:
            continue
        for s in hanging_signs(pieces):
            glyphs = shaped[with_sign(CODES[c][1], CODES[s][1])]
            if len(glyphs) != 1 or glyphs[0].name == base[0].name:
                continue
            g = glyf[glyphs[0].name]
            if g.isComposite() and g.components[0].glyphName == base[0].name:
                continue
            found.append((c, s, glyphs[0].name, glyphs[0].advance))
    return found


def _find(font, glyphs, name):
    """Where Noto put glyph `name` in a shaped run, also inside a composite."""
    glyf = font["glyf"]
    for g in glyphs:
        if g.name == name:
            return g.x, g.y
        gl = glyf[g.name]
        if gl.isComposite():
            for c in gl.components:
                if c.glyphName == name:
                    return g.x + c.x, g.y + c.y
    return None


def _shift(font, glyphs, piece, base_end):
    mark, mx, my = piece.components[0][:3]
    at = _find(font, glyphs, mark)
    if at is None:
        return None
    dx, dy = at[0] - base_end - mx, at[1] - my
    return (dx, dy) if abs(dx) >= MIN_SHIFT or abs(dy) >= MIN_SHIFT else None


def mark_pairs(font, shaped, pieces, ligs):
    """[(first glyph, sign glyph, dx, dy)]: where the sign must move after
    the first glyph to sit where Noto puts it."""
    fused = {(c, s) for c, s, _, _ in ligs}
    pairs = []
    for c in consonant_bytes():
        base_end = advance(shaped[CODES[c][1]])
        for s in hanging_signs(pieces):
            if (c, s) in fused:
                continue
            shift = _shift(font, shaped[with_sign(CODES[c][1], CODES[s][1])], pieces[s], base_end)
            if shift:
                pairs.append((glyph_name(c), glyph_name(s), *shift))
    pairs += _rakar_pairs(font, pieces)
    # A nukta on a letter made of half form + stem is typed between the two.
    for h in half_bytes():
        shift = _shift(font, shaped[CODES[h][1] + CODES[NUKTA][1]], pieces[NUKTA], pieces[h].advance)
        if shift:
            pairs.append((glyph_name(h), glyph_name(NUKTA), *shift))
    return pairs


def _stem_from_end(font, piece):
    """Where a one-glyph piece's stem starts, measured back from its advance."""
    if len(piece.components) != 1:
        return None
    name, dx = piece.components[0][:2]
    left = stem_left(font, name)
    return None if left is None else left + dx - piece.advance


def _rakar_pairs(font, pieces):
    """The RA-phala stroke is cut to meet PA's stem; other letters have their
    stem a little elsewhere."""
    pa = _stem_from_end(font, pieces[105])
    pairs = []
    for b in consonant_bytes() + [STEM]:
        at = _stem_from_end(font, pieces[b])
        if at is not None and abs(at - pa) >= MIN_SHIFT:
            pairs.append((glyph_name(b), glyph_name(RAKAR), at - pa, 0))
    return pairs


def ligature_code(ligs):
    rules = ["  sub %s %s by %s;" % (glyph_name(c), glyph_name(s), ligature_glyph_name(c, s))
             for c, s, _, _ in ligs]
    return "lookup sign_ligatures {\n%s\n} sign_ligatures;" % "\n".join(rules)
