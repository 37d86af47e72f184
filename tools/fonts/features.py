"""The generated font's only layout: `calt` for the i-sign length and `kern`
for half forms and for signs on letters whose stem is not at the right.

Kruti text is Latin text to the shaper, so no Indic shaping runs; `calt` and
`kern` are applied to Latin text by every shaper, which is why the layout the
font needs is expressed with these two features alone. Every number is read
from Noto's own shaping of the same Unicode text.
"""

from kruti_codes import CODES, HALF_BYTES, resolve
from pieces import VIRAMA, ZWJ, REPH, sign_text, shaping_text
from shaping import advance

I_SIGN = "\u093f"
STEM = 107            # `k`: the AA-sign, also the stem that completes a half form
I_FAMILY = (102, 198, 199, 201)   # i-sign alone, with reph, anusvara, both
I_GLYPH_STEMS = {102: "ivowelsign", 198: "ivowelsignreph",
                 199: "ivowelsignanusvara", 201: "ivowelsignrephanusvara"}
MIN_ADJUST = 5        # font units; smaller differences are not visible


def glyph_name(byte):
    return "kd%03d" % resolve(byte)


def variant_glyph_name(byte, index):
    return "kd%03d.i%02d" % (byte, index)


def noto_variant(font, byte, index):
    """Noto's i-sign glyph of a given length: index 0 is the longest."""
    stem = I_GLYPH_STEMS[byte]
    if index == 0:
        name = stem + "00deva"
        return name if name in font["glyf"].keys() else stem + "deva"
    return "%s%02ddeva" % (stem, index)


def variant_index(name):
    """Inverse of noto_variant for the plain i-sign."""
    digits = name[len("ivowelsign"):-len("deva")]
    return int(digits) if digits else 3


def _letters(byte):
    kind, text = CODES[byte]
    return kind == "full" and any("\u0915" <= c <= "\u0939" or "\u0958" <= c <= "\u095f" for c in text)


def consonant_bytes():
    return sorted(b for b in CODES if resolve(b) == b and _letters(b))


def zero_width_signs():
    return sorted(b for b, (k, _) in CODES.items() if k == "sign" and resolve(b) == b)


def texts_needed():
    texts = []
    halves = HALF_BYTES
    for c in consonant_bytes():
        texts.append(CODES[c][1] + I_SIGN)
        for s in zero_width_signs():
            sign = CODES[s][1]
            texts.append(REPH + CODES[c][1] + sign[len(REPH):] if sign.startswith(REPH) else CODES[c][1] + sign)
    for h in halves:
        ht = CODES[h][1]
        texts.append(ht)
        texts.append(ht + I_SIGN)
        for c in consonant_bytes():
            texts.append(ht + VIRAMA + CODES[c][1])
            texts.append(ht + VIRAMA + CODES[c][1] + I_SIGN)
        for h2 in halves:
            texts.append(ht + VIRAMA + CODES[h2][1] + VIRAMA + ZWJ)
    return texts


def _chosen_index(glyphs):
    first = glyphs[0].name if glyphs else ""
    if not first.startswith("ivowelsign"):
        return None
    return variant_index(first)


def build(font, shaped, pieces):
    """Returns the feature file text."""
    halves = HALF_BYTES
    fulls = consonant_bytes()
    adv = {b: pieces[b].advance for b in pieces}

    # kern: half form + what follows it, spaced as Noto spaces the cluster.
    # Where Noto fuses the pair into a ligature, its width says nothing about
    # the half form; such pairs get the half form's usual tightening.
    kern_pairs = []
    for h in halves:
        ht = CODES[h][1]
        half_glyph = pieces[h].components[0][0] if len(pieces[h].components) == 1 else None
        found, fused = [], []
        for x in fulls:
            found.append((x, shaped[ht + VIRAMA + CODES[x][1]]))
        for x in halves:
            found.append((x, shaped[ht + VIRAMA + CODES[x][1] + VIRAMA + ZWJ]))
        for x, glyphs in found:
            if half_glyph and len(glyphs) >= 2 and glyphs[0].name == half_glyph:
                kern_pairs.append((h, x, glyphs[0].advance - adv[h]))
            else:
                fused.append(x)
        usual = sorted(d for hh, _, d in kern_pairs if hh == h)
        usual = usual[len(usual) // 2] if usual else 0
        kern_pairs += [(h, x, usual) for x in fused]
        kern_pairs.append((h, STEM, advance(shaped[ht]) - adv[h] - adv[STEM]))

    # Signs on letters whose stem is not at the right end: shift as Noto does.
    mark_pairs = []
    for c in fulls:
        base_advance = advance(shaped[CODES[c][1]])
        for s in zero_width_signs():
            if pieces[s].advance != 0 or not pieces[s].components:
                continue
            sign = CODES[s][1]
            text = REPH + CODES[c][1] + sign[len(REPH):] if sign.startswith(REPH) else CODES[c][1] + sign
            mark, mx, my = pieces[s].components[0][:3]
            at = _find(font, shaped[text], mark)
            if at is None:
                continue
            dx = at[0] - base_advance - mx
            dy = at[1] - my
            if abs(dx) >= MIN_ADJUST or abs(dy) >= MIN_ADJUST:
                mark_pairs.append((c, s, dx, dy))

    # calt: the i-sign as long as Noto makes it for the cluster that follows.
    single = {}
    for c in fulls:
        i = _chosen_index(shaped[CODES[c][1] + I_SIGN])
        if i is not None:
            single[c] = i
    with_stem = {}
    for h in halves:
        i = _chosen_index(shaped[CODES[h][1] + I_SIGN])
        if i is not None:
            with_stem[h] = i
    pair = {}
    for h in halves:
        for c in fulls:
            i = _chosen_index(shaped[CODES[h][1] + VIRAMA + CODES[c][1] + I_SIGN])
            if i is not None:
                pair[(h, c)] = i

    lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;", ""]
    lines.append("@HALF = [%s];" % " ".join(glyph_name(h) for h in halves))
    lines.append("@ISIGN = [%s];" % " ".join(glyph_name(b) for b in I_FAMILY))
    used = sorted(set(single.values()) | set(with_stem.values()) | set(pair.values()) | {0})
    for i in used:
        lines.append("lookup isign%02d {" % i)
        lines.append("  sub @ISIGN by [%s];" % " ".join(variant_glyph_name(b, i) for b in I_FAMILY))
        lines.append("} isign%02d;" % i)
    lines.append("")
    lines.append("feature calt {")
    # Longest contexts first: the first rule that matches wins.
    lines.append("  sub @ISIGN' lookup isign00 @HALF @HALF;")
    for h in halves:
        by_index = {}
        for (hh, c), i in pair.items():
            if hh == h:
                by_index.setdefault(i, []).append(c)
        for i, cs in sorted(by_index.items()):
            lines.append("  sub @ISIGN' lookup isign%02d %s [%s];" % (i, glyph_name(h), " ".join(glyph_name(c) for c in cs)))
        if h in with_stem:
            lines.append("  sub @ISIGN' lookup isign%02d %s %s;" % (with_stem[h], glyph_name(h), glyph_name(STEM)))
    by_index = {}
    for c, i in single.items():
        by_index.setdefault(i, []).append(c)
    for i, cs in sorted(by_index.items()):
        lines.append("  sub @ISIGN' lookup isign%02d [%s];" % (i, " ".join(glyph_name(c) for c in cs)))
    lines.append("} calt;")
    lines.append("")
    lines.append("feature kern {")
    for h, x, d in kern_pairs:
        if abs(d) >= MIN_ADJUST:
            lines.append("  pos %s %s %d;" % (glyph_name(h), glyph_name(x), d))
    for c, s, dx, dy in mark_pairs:
        lines.append("  pos %s <0 0 0 0> %s <%d %d 0 0>;" % (glyph_name(c), glyph_name(s), dx, dy))
    lines.append("} kern;")
    return "\n".join(lines) + "\n"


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
