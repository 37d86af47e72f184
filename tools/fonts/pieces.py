"""Turns each Kruti Dev byte into a glyph piece built from Noto's glyphs.

A piece is a list of Noto glyphs with offsets (a TrueType composite) and an
advance, or, for the two pieces Noto only draws fused to a letter, an outline
cut out of that letter. Offsets are relative to the pen position at which the
piece is drawn, so a sign hanging over the previous letter has a negative x.
"""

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
                outline = outline_cut.cut(glyphset, lig.name, ("x>=", tta.advance - FUSED_OVERLAP),
                                          shift_x=-tta.advance)
                pieces[byte] = Piece(lig.advance - tta.advance, outline=outline)
        elif kind == "rakar":
            (pra,) = shaped["प्र"]
            pieces[byte] = Piece(0, outline=outline_cut.cut(
                glyphset, pra.name, ("y<=", _bowl_bottom(font, pa.name)), shift_x=-pa.advance))
        elif kind == "glyph":
            pieces[byte] = Piece(hmtx[arg][0], [(arg, 0, 0)])
        elif kind == "bullet":
            pieces[byte] = _bullet(font)
        else:
            raise ValueError(kind)
    return pieces


def _bowl_bottom(font, pa_name):
    """The lowest point of PA above the base line: the RA-phala stroke of PRA
    lies below it, the letter above it."""
    coords, _, _ = font["glyf"][pa_name].getCoordinates(font["glyf"])
    return min(y for _, y in coords if y > 0)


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
