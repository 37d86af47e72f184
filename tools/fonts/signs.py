# SPDX-License-Identifier: GPL-3.0-or-later
"""Vowel signs placed as Noto places them.

The sign glyphs are cut from Noto's PA, whose stem is at the right end; on a
letter whose stem is elsewhere (KA, PHA, TTA, DA, HA, CHA ...) Noto moves the
sign, and `kern` pairs here move it the same way. Where Noto draws a letter
and its nukta or sign as one glyph of their own (KHA + nukta, HA + U, DA + U
...), a `calt` ligature puts that glyph in, and signs after a letter with a
nukta are placed on that glyph.
"""

from kruti_codes import CODES
from glyphnames import (NUKTA, RAKAR, STEM, Ligature, consonant_bytes, glyph_name, half_bytes,
                        hanging_signs, sign_bytes, with_sign)
from pieces import VIRAMA, ZWJ, stem_left
from shaping import advance

MIN_SHIFT = 5         # font units; smaller shifts are not visible


def _nukta_half_text(h):
    return CODES[h][1] + CODES[NUKTA][1] + VIRAMA + ZWJ


def texts_needed():
    nukta = CODES[NUKTA][1]
    texts = []
    for c in consonant_bytes():
        for base in (CODES[c][1], CODES[c][1] + nukta):
            texts.append(base)
            texts += [with_sign(base, CODES[s][1]) for s in sign_bytes()]
    for h in half_bytes():
        texts += [CODES[h][1] + nukta, _nukta_half_text(h)]
    return texts


def texts_on(clusters):
    """Texts that place each sign on each fused cluster; known only once the
    clusters are."""
    return [with_sign(lig.text, CODES[s][1]) for lig in clusters if lig.full for s in sign_bytes()]


def _bases(shaped, ligs):
    """Letters signs are put on: (codes, text, glyph name, Noto glyph, advance).
    A ligature that ends in a full letter is one too."""
    bases = []
    for c in consonant_bytes():
        text = CODES[c][1]
        glyphs = shaped[text]
        bases.append(((c,), text, glyph_name(c), glyphs[0].name if len(glyphs) == 1 else None, advance(glyphs)))
    for lig in ligs:
        if lig.full:
            bases.append((lig.seq, lig.text, lig.name, lig.name, lig.advance))
    return bases


def nukta_ligatures(shaped):
    """Letters and half forms with a nukta that Noto draws as one glyph."""
    nukta = CODES[NUKTA][1]
    found = []
    for c in consonant_bytes():
        glyphs = shaped[CODES[c][1] + nukta]
        if len(glyphs) == 1:
            found.append(Ligature((c, NUKTA), glyphs[0], CODES[c][1] + nukta))
    for h in half_bytes():
        glyphs = shaped[_nukta_half_text(h)]
        if len(glyphs) == 1:
            found.append(Ligature((h, NUKTA), glyphs[0], _nukta_half_text(h), full=False))
    return found


def sign_ligatures(font, shaped, pieces, ligs):
    """Letters + sign that Noto draws as one glyph of its own (not a
    composite of the letter's glyph and the sign)."""
    glyf = font["glyf"]
    found = []
    for seq, text, _, base, _ in _bases(shaped, ligs):
        if base is None:
            continue
        for s in hanging_signs(pieces):
            if s == NUKTA:
                continue
            glyphs = shaped[with_sign(text, CODES[s][1])]
            if len(glyphs) != 1 or glyphs[0].name == base:
                continue
            g = glyf[glyphs[0].name]
            if g.isComposite() and g.components[0].glyphName == base:
                continue
            found.append(Ligature(seq + (s,), glyphs[0], with_sign(text, CODES[s][1])))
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


def mark_pairs(font, shaped, pieces, clusters, fused_signs):
    """[(first glyph, sign glyph, dx, dy)]: where the sign must move after
    the first glyph to sit where Noto puts it."""
    fused = {lig.seq for lig in clusters + fused_signs}
    pairs = []
    for seq, text, name, _, base_end in _bases(shaped, clusters):
        for s in hanging_signs(pieces):
            if seq + (s,) in fused:
                continue
            shift = _shift(font, shaped[with_sign(text, CODES[s][1])], pieces[s], base_end)
            if shift:
                pairs.append((name, glyph_name(s), *shift))
    pairs += _rakar_pairs(font, pieces)
    # A nukta on a letter made of half form + stem is typed between the two;
    # Noto may have no nukta form of the half to put in instead.
    for h in half_bytes():
        if (h, NUKTA) in fused:
            continue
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


def ligature_code(name, ligs):
    rules = ["  sub %s by %s;" % (" ".join(glyph_name(b) for b in lig.seq), lig.name) for lig in ligs]
    return "lookup %s {\n%s\n} %s;" % (name, "\n".join(rules), name)


def gate_code(name, ligs):
    """Lookup `name`_gate, which runs the ligature lookup `name` only where
    the glyph after a first piece is one that some ligature of that piece
    goes on with; the feature runs the gate.

    HarfBuzz tries every ligature of the piece under it in turn (nearly 40
    for DA), each try costing about as much as a contextual rule, and most
    letters in a word start none. The gate asks one question per letter:
    first pieces are grouped by the set of second pieces their ligatures
    have, one rule each (their sets overlap, so one subtable each; the
    biggest group, plain letters, first). Where the gate lets a piece
    through, the ligature lookup takes its longest match as before, also
    where that reaches past the glyph the gate looked at; the ligature
    glyphs are Noto's, never a first piece, so the gate does nothing more
    with them."""
    seconds = {}
    for lig in ligs:
        if len(lig.seq) < 2:
            raise ValueError("one-piece ligature %r" % (lig.seq,))
        seconds.setdefault(glyph_name(lig.seq[0]), set()).add(glyph_name(lig.seq[1]))
    starting = sorted({lig.name for lig in ligs} & set(seconds))
    if starting:
        raise ValueError("ligature glyphs that start ligatures themselves: %s" % " ".join(starting))
    groups = {}
    for first, seconds_of in sorted(seconds.items()):
        groups.setdefault(frozenset(seconds_of), []).append(first)
    order = sorted(groups, key=lambda k: (-len(groups[k]), groups[k]))
    lines = ["lookup %s_gate {" % name]
    for n, k in enumerate(order):
        if n:
            lines.append("  subtable;")
        lines.append("  sub [%s]' lookup %s [%s];" % (" ".join(groups[k]), name, " ".join(sorted(k))))
    lines.append("} %s_gate;" % name)
    return "\n".join(lines)
