"""The short-i sign's length, as a `calt` rule set.

Kruti text types the i-sign before its cluster, and one glyph cannot fit
every cluster: Noto picks one of twelve lengths so the hook reaches the stem
of the cluster's last letter. The rules here make the same choice from the
glyphs that follow the sign, as Noto makes it for the same Unicode text.
"""

from kruti_codes import CODES
from glyphnames import I_FAMILY, NUKTA, STEM, consonant_bytes, glyph_name, half_bytes
from pieces import VIRAMA

I_SIGN = "\u093f"
I_GLYPH_STEMS = {102: "ivowelsign", 198: "ivowelsignreph",
                 199: "ivowelsignanusvara", 201: "ivowelsignrephanusvara"}
LENGTHS = 12


def noto_variant(font, byte, index):
    """Noto's i-sign glyph of a given length: index 0 is the longest."""
    stem = I_GLYPH_STEMS[byte]
    if index == 0:
        name = stem + "00deva"
        return name if name in font["glyf"].keys() else stem + "deva"
    return "%s%02ddeva" % (stem, index)


def texts_needed():
    texts = [CODES[c][1] + I_SIGN for c in consonant_bytes()]
    for h in half_bytes():
        texts.append(CODES[h][1] + I_SIGN)
        texts += [CODES[h][1] + VIRAMA + CODES[c][1] + I_SIGN for c in consonant_bytes()]
    return texts


def _chosen(glyphs):
    name = glyphs[0].name if glyphs else ""
    if not name.startswith("ivowelsign"):
        return None
    digits = name[len("ivowelsign"):-len("deva")]
    return int(digits) if digits else 3   # Noto's unnumbered i-sign is length 3


def feature_code(font, shaped):
    """Lookups choosing the length; the last one, `isign_context`, is the
    one the calt feature runs."""
    halves, fulls = half_bytes(), consonant_bytes()
    single = {c: _chosen(shaped[CODES[c][1] + I_SIGN]) for c in fulls}
    with_stem = {h: _chosen(shaped[CODES[h][1] + I_SIGN]) for h in halves}
    pair = {(h, c): _chosen(shaped[CODES[h][1] + VIRAMA + CODES[c][1] + I_SIGN]) for h in halves for c in fulls}

    lines = ["@HALF = [%s];" % " ".join(glyph_name(h) for h in halves),
             "@ISIGN = [%s];" % " ".join(glyph_name(b) for b in I_FAMILY)]
    for i in range(LENGTHS):
        lines.append("lookup isign%02d { sub @ISIGN by [%s]; } isign%02d;"
                     % (i, " ".join(noto_variant(font, b, i) for b in I_FAMILY), i))
    lines.append("lookup isign_context {")
    # Longest contexts first: the first rule that matches wins. Two half
    # forms and more make a cluster wider than any length but the longest.
    lines.append("  sub @ISIGN' lookup isign00 @HALF @HALF;")
    for h in halves:
        by_length = {}
        for (hh, c), i in pair.items():
            if hh == h and i is not None:
                by_length.setdefault(i, []).append(c)
        for i, cs in sorted(by_length.items()):
            lines.append("  sub @ISIGN' lookup isign%02d %s [%s];"
                         % (i, glyph_name(h), " ".join(glyph_name(c) for c in cs)))
        if with_stem[h] is not None:
            for nukta in ("", " " + glyph_name(NUKTA)):   # a nukta sits between half and stem
                lines.append("  sub @ISIGN' lookup isign%02d %s%s %s;"
                             % (with_stem[h], glyph_name(h), nukta, glyph_name(STEM)))
    by_length = {}
    for c, i in single.items():
        if i is not None:
            by_length.setdefault(i, []).append(c)
    for i, cs in sorted(by_length.items()):
        lines.append("  sub @ISIGN' lookup isign%02d [%s];" % (i, " ".join(glyph_name(c) for c in cs)))
    lines.append("} isign_context;")
    return "\n".join(lines)
