# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns each Kruti Dev byte into a glyph piece built from Noto's glyphs.

A piece is a list of Noto glyphs with offsets (a TrueType composite) and an
advance, or, for the two pieces Noto only draws fused to a letter, an outline
cut out of that letter. Offsets are relative to the pen position at which the
piece is drawn, so a sign hanging over the previous letter has a negative x.
"""

from fontTools.pens.ttGlyphPen import TTGlyphPen

from kruti_codes import CODES, PA, TTA
import outline_cut
from shaping import advance

VIRAMA = "\u094d"
ZWJ = "\u200d"
REPH = "र" + VIRAMA
# How far into TTA the cut for a fused sign starts, so the piece overlaps
# the letter's head line instead of leaving a hairline gap.
FUSED_OVERLAP = 14


class Piece:
    def __init__(self, advance, components=None, outline=None):
        self.advance = advance
        self.components = components or []   # [(noto glyph, dx, dy)]
        self.outline = outline                # a TrueType glyph, when cut


def sign_text(text):
    """The text whose shaping puts the sign on PA (a reph is logically first)."""
    if text.startswith(REPH):
        return REPH + PA + text[len(REPH):]
    return PA + text


def shaping_text(kind, text):
    if kind == "full":
        return text
    if kind == "half":
        return text + VIRAMA + ZWJ
    if kind in ("sign", "pre"):
        return sign_text(text)
    if kind == "stemless":
        return TTA + text
    return None


def texts_needed():
    texts = [PA, TTA, "प्र"]
    for kind, arg in CODES.values():
        t = shaping_text(kind, arg)
        if t:
            texts.append(t)
    return texts


def _without_base(glyphs, base, base_advance, glyf):
    """The glyphs Noto added to a base letter, relative to the base's end,
    looking inside a composite when Noto fused sign and letter into one."""
    rest = []
    found = False
    for g in glyphs:
        if not found and g.name == base:
            found = True
            continue
        if not found and glyf[g.name].isComposite() and glyf[g.name].components[0].glyphName == base:
            found = True
            for c in glyf[g.name].components[1:]:
                rest.append((c.glyphName, g.x + c.x - base_advance, g.y + c.y, 0))
            rest.append((None, 0, 0, g.advance - base_advance))
            continue
        rest.append((g.name, g.x - (base_advance if found else 0), g.y, g.advance))
    if not found:
        return None
    return rest


def build_pieces(font, shaped):
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    glyphset = font.getGlyphSet()
    pa = shaped[PA][0]
    tta = shaped[TTA][0]
    pieces = {}
    for byte, (kind, arg) in sorted(CODES.items()):
        if kind == "alias":
            continue
        if kind in ("full", "half"):
            glyphs = shaped[shaping_text(kind, arg)]
            pieces[byte] = Piece(advance(glyphs), [(g.name, g.x, g.y) for g in glyphs])
        elif kind in ("sign", "pre"):
            glyphs = shaped[sign_text(arg)]
            rest = _without_base(glyphs, pa.name, pa.advance if kind == "sign" else 0, glyf)
            if rest is None:
                raise RuntimeError("byte %d: Noto does not draw %r over PA" % (byte, arg))
            comps = [(n, x, y) for n, x, y, _ in rest if n]
            pieces[byte] = Piece(sum(a for _, _, _, a in rest), comps)
        elif kind == "stemless":
            glyphs = shaped[TTA + arg]
            rest = _without_base(glyphs, tta.name, tta.advance, glyf)
            if rest is not None:
                comps = [(n, x, y) for n, x, y, _ in rest if n]
                pieces[byte] = Piece(sum(a for _, _, _, a in rest), comps)
            else:
                (lig,) = glyphs
                outline = outline_cut.cut(glyphset, lig.name, [("x>=", tta.advance - FUSED_OVERLAP)],
                                          shift_x=-tta.advance)
                pieces[byte] = Piece(lig.advance - tta.advance, outline=outline)
        elif kind == "rakar":
            (pra,) = shaped["प्र"]
            pieces[byte] = Piece(0, outline=_rakar_stroke(font, pra.name, pa.name, -pa.advance))
        elif kind == "glyph":
            pieces[byte] = Piece(hmtx[arg][0], [(arg, 0, 0)])
        elif kind == "bullet":
            pieces[byte] = _bullet(font)
        else:
            raise ValueError(kind)
    return pieces


def _rakar_stroke(font, pra_name, pa_name, shift_x):
    """The RA-phala stroke of PRA as a glyph of its own.

    PRA is PA's outline with a detour for the stroke: from the stem down to
    the stroke's tip and back up into the bowl. The stroke's two long edges
    are that detour's first and last lines; both are carried on to just
    inside the stem, so the stroke meets a stem wherever it hangs.
    """
    glyf = font["glyf"]
    pa_points = set(map(tuple, glyf[pa_name].getCoordinates(glyf)[0]))
    coords, ends, flags = glyf[pra_name].getCoordinates(glyf)
    start = 0
    for end in ends:
        contour = [tuple(coords[i]) for i in range(start, end + 1) if flags[i] & 1]
        start = end + 1
        new = [p for p in contour if p not in pa_points]
        if len(new) >= 3:
            break
    else:
        raise RuntimeError("no RA-phala detour in " + pra_name)
    tip = min(new)                         # the stroke's leftmost corner
    i = contour.index(tip)
    low, from_stem, upper = contour[i - 1], contour[i - 2], contour[(i + 1) % len(contour)]
    x = stem_left(font, pa_name) + FUSED_OVERLAP

    def carried(a, b):
        return (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    pen = TTGlyphPen(None)
    for n, (px, py) in enumerate([carried(low, from_stem), low, tip, carried(tip, upper)]):
        point = (round(px + shift_x), round(py))
        pen.moveTo(point) if n == 0 else pen.lineTo(point)
    pen.closePath()
    return pen.glyph()


def stem_left(font, name):
    """Left edge of a letter's stem where it stands on the base line, or None
    for a letter without a stem reaching it. The RA-phala stroke meets it there."""
    glyf = font["glyf"]
    coords, _, flags = glyf[name].getCoordinates(glyf)
    on_line = sorted({x for (x, y), f in zip(coords, flags) if y == 0 and f & 1})
    if len(on_line) < 2:
        return None
    right = on_line[-1]
    left = [x for x in on_line if x < right - 20]
    return left[-1] if left and right - left[-1] < 200 else None


def _bullet(font):
    """A large round dot: Noto's full stop, doubled, at mid-letter height."""
    glyf = font["glyf"]
    dot = glyf["period.deva"]
    dot.recalcBounds(glyf)
    adv = font["hmtx"]["period.deva"][0]
    scale = 2
    mid = (dot.yMin + dot.yMax) / 2
    dy = round(300 - mid * scale)
    dx = round(adv * scale / 2 - (dot.xMin + dot.xMax) / 2 * scale)
    return Piece(adv * scale, [("period.deva", dx, dy, scale)])
