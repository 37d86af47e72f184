# SPDX-License-Identifier: GPL-3.0-or-later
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


def rules(font, shaped):
    """The choice as an ordered list of (following glyph classes, length):
    the first rule whose classes match the glyphs after the sign wins."""
    halves, fulls = half_bytes(), consonant_bytes()
    single = {c: _chosen(shaped[CODES[c][1] + I_SIGN]) for c in fulls}
    with_stem = {h: _chosen(shaped[CODES[h][1] + I_SIGN]) for h in halves}
    pair = {(h, c): _chosen(shaped[CODES[h][1] + VIRAMA + CODES[c][1] + I_SIGN]) for h in halves for c in fulls}

    def grouped(lengths):
        by_length = {}
        for c in sorted(lengths):
            if lengths[c] is not None:
                by_length.setdefault(lengths[c], []).append(c)
        return sorted(by_length.items())

    # Two half forms and more make a cluster wider than any length but the longest.
    out = [((tuple(halves), tuple(halves)), 0)]
    for h in halves:
        for i, cs in grouped({c: pair[(h, c)] for c in fulls}):
            out.append((((h,), tuple(cs)), i))
        if with_stem[h] is not None:
            # A nukta sits between half and stem.
            out.append((((h,), (STEM,)), with_stem[h]))
            out.append((((h,), (NUKTA,), (STEM,)), with_stem[h]))
    for i, cs in grouped(single):
        out.append(((tuple(cs),), i))
    return out


def _classes(context):
    return " ".join(glyph_name(c[0]) if len(c) == 1 else "[%s]" % " ".join(glyph_name(b) for b in c)
                    for c in context)


def _length_lookups(font):
    lines = ["@ISIGN = [%s];" % " ".join(glyph_name(b) for b in I_FAMILY)]
    for i in range(LENGTHS):
        lines.append("lookup isign%02d { sub @ISIGN by [%s]; } isign%02d;"
                     % (i, " ".join(noto_variant(font, b, i) for b in I_FAMILY), i))
    return lines


def flat_feature_code(font, shaped):
    """The rules as one chained lookup, one rule after the other. HarfBuzz
    tries them in turn at every sign (about 200); kept as the plain form that
    feature_code() must shape exactly like (check_shaping.py)."""
    lines = _length_lookups(font) + ["lookup isign_context {"]
    for context, i in rules(font, shaped):
        lines.append("  sub @ISIGN' lookup isign%02d %s;" % (i, _classes(context)))
    lines.append("} isign_context;")
    return "\n".join(lines)


def feature_code(font, shaped):
    """Lookups choosing the length; the last one, `isign_context`, is the
    one the calt feature runs.

    The same rules as flat_feature_code(), split on the glyph after the
    sign so that a shaper tries few of them: `isign_context` has one rule
    per group of letters that take one length and one per half form; a half
    form's rule hands over to that half's own lookup, which looks one glyph
    further. The glyphs each rule tests are disjoint from those of its
    neighbours, so the order within a lookup does not change the result;
    the biggest groups go first, the half forms (rarer after the sign) last."""
    halves = set(half_bytes())
    after_half, direct = {}, []
    for context, i in rules(font, shaped):
        first = context[0]
        if len(first) == 1 and first[0] in halves:
            after_half.setdefault(first[0], []).append((context[1:], i))
        elif set(first) == halves:
            for h in sorted(halves):       # half + half: put first in every half's lookup
                after_half.setdefault(h, []).append((context[1:], i))
        else:
            if halves & set(first):
                raise ValueError("i-sign rule mixes half forms and letters: %r" % (context,))
            direct.append((context, i))

    lines = _length_lookups(font)
    for h, rest in sorted(after_half.items()):
        name = "isign_after_%s" % glyph_name(h)
        lines.append("lookup %s {" % name)
        for context, i in rest:
            lines.append("  sub @ISIGN' lookup isign%02d %s' %s;" % (i, glyph_name(h), _classes(context)))
        lines.append("} %s;" % name)
    lines.append("lookup isign_context {")
    for context, i in sorted(direct, key=lambda r: -len(r[0][0])):
        lines.append("  sub @ISIGN' lookup isign%02d %s;" % (i, _classes(context)))
    for h in sorted(after_half):
        lines.append("  sub @ISIGN' lookup isign_after_%s %s;" % (glyph_name(h), glyph_name(h)))
    lines.append("} isign_context;")
    return "\n".join(lines)
