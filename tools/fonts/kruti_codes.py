# SPDX-License-Identifier: GPL-3.0-or-later
"""What each Kruti Dev 010 byte draws, written as the Unicode text whose
Noto Sans Devanagari shaping yields that piece.

Kinds:
  full   the text as Noto draws it (letter, ligature, digit, punctuation)
  half   the text + virama + ZWJ: the letter without its stem
  sign   the glyphs Noto adds when the text follows PA (hangs over the previous glyph)
  stemless  the glyphs Noto adds when the text follows TTA (signs for letters
         without a stem, which Noto fuses with TTA: cut out of the ligature)
  pre    the i-sign family: the glyph Noto puts in front of PA
  rakar  the RA-phala stroke, cut out of PRA
  bullet a large round dot
  alias  draws what another byte draws
"""

PA = "\u092a"
TTA = "\u091f"

CODES = {
    32: ("full", " "),
    33: ("full", "!"),
    34: ("half", "ष"),
    35: ("full", "रु"),
    36: ("full", "+"),
    37: ("sign", "\u0903"),
    38: ("full", "-"),
    39: ("half", "श"),
    40: ("full", ";"),
    41: ("full", "द्ध"),
    42: ("full", "\u2019"),
    43: ("sign", "\u093c"),
    44: ("full", "ए"),
    45: ("full", "."),
    46: ("half", "ण"),
    47: ("half", "ध"),
    **{48 + d: ("full", str(d)) for d in range(10)},
    58: ("full", "रू"),
    59: ("full", "य"),
    60: ("full", "ढ"),
    61: ("full", "त्र"),
    62: ("full", "झ"),
    63: ("half", "घ"),
    64: ("full", "/"),
    65: ("full", "।"),
    66: ("full", "ठ"),
    67: ("half", "ब"),
    68: ("half", "क"),
    69: ("half", "म"),
    70: ("half", "थ"),
    71: ("full", "ळ"),
    72: ("half", "भ"),
    73: ("half", "प"),
    74: ("full", "श्र"),
    75: ("full", "ज्ञ"),
    76: ("half", "स"),
    77: ("full", "ड"),
    78: ("full", "छ"),
    79: ("half", "व"),
    80: ("half", "च"),
    81: ("full", "फ"),
    82: ("half", "त"),
    83: ("sign", "\u0948"),
    84: ("half", "ज"),
    85: ("half", "न"),
    86: ("full", "ट"),
    87: ("sign", "\u0945"),
    88: ("half", "ग"),
    89: ("half", "ल"),
    90: ("sign", "र्"),          # reph: shaped as र् + PA, it is what Noto adds to PA
    91: ("half", "ख"),
    92: ("full", "?"),
    93: ("full", ","),
    94: ("full", "\u2018"),
    95: ("full", "ऋ"),
    96: ("sign", "\u0943"),
    97: ("sign", "\u0902"),
    98: ("full", "इ"),
    99: ("full", "ब"),
    100: ("full", "क"),
    101: ("full", "म"),
    102: ("pre", "\u093f"),
    103: ("full", "ह"),
    104: ("sign", "\u0940"),
    105: ("full", "प"),
    106: ("full", "र"),
    107: ("sign", "\u093e"),
    108: ("full", "स"),
    109: ("full", "उ"),
    110: ("full", "द"),
    111: ("full", "व"),
    112: ("full", "च"),
    113: ("sign", "\u0941"),
    114: ("full", "त"),
    115: ("sign", "\u0947"),
    116: ("full", "ज"),
    117: ("full", "न"),
    118: ("full", "अ"),
    119: ("sign", "\u0942"),
    120: ("full", "ग"),
    121: ("full", "ल"),
    122: ("rakar", None),
    123: ("half", "क्ष"),
    124: ("full", "द्य"),
    125: ("full", "द्व"),
    126: ("sign", "\u094d"),
    130: ("sign", "\u0949"),
    **{131 + d: ("full", chr(0x0967 + d)) for d in range(9)},
    140: ("alias", 229),
    144: ("full", "भ"),
    145: ("alias", 34),
    146: ("alias", 34),
    147: ("alias", 39),
    148: ("alias", 39),
    150: ("full", "दृ"),
    151: ("full", "कृ"),
    152: ("full", "द्ग"),
    153: ("half", "न्न"),
    155: ("sign", "\u0948\u0902"),
    159: ("alias", 217),
    160: ("full", "\u00a0"),
    161: ("sign", "\u0901"),
    162: ("alias", 115),
    163: ("full", "ख्र"),
    # 164/167 (a small hook below the line) and 218 (a small mark at head
    # height) have no established reading; these are the nearest Noto marks.
    164: ("sign", "\u094d"),
    165: ("full", "ञ"),
    167: ("alias", 164),
    168: ("sign", "\u094b"),
    169: ("sign", "\u094c"),
    170: ("stemless", "\u094dर"),
    171: ("half", "त्र"),
    174: ("alias", 168),
    177: ("sign", "र्\u0902"),
    179: ("full", "ङ"),
    180: ("alias", 165),
    182: ("half", "फ"),
    183: ("full", "ऽ"),
    184: ("half", "य"),
    186: ("half", "ह"),
    187: ("full", "÷"),
    188: ("full", "("),
    189: ("full", ")"),
    190: ("full", "="),
    191: ("full", "{"),
    192: ("full", "}"),
    193: ("alias", 231),
    195: ("full", "ई"),
    196: ("full", "घ"),
    197: ("full", "ऊ"),
    198: ("pre", "र्\u093f"),
    199: ("pre", "\u093f\u0902"),
    200: ("sign", "\u0940\u0902"),
    201: ("pre", "र्\u093f\u0902"),
    202: ("sign", "र्\u0940"),
    203: ("alias", 47),
    204: ("alias", 237),
    205: ("alias", 234),
    206: ("alias", 235),
    207: ("alias", 236),
    209: ("alias", 151),
    210: ("alias", 144),
    211: ("alias", 238),
    212: ("alias", 239),
    214: ("alias", 247),
    216: ("full", "क्र"),
    217: ("half", "त्त"),
    218: ("full", "\u0971"),
    219: ("bullet", None),
    # The font's second half-SHA shape is Noto's alternate half form.
    220: ("glyph", "shaprehalfaltdeva"),
    221: ("full", "फ्र"),
    222: ("full", "\u201d"),
    223: ("full", "\u201c"),
    224: ("full", "ह्न"),
    225: ("full", "ह्य"),
    226: ("full", "हृ"),
    227: ("full", "ह्म"),
    228: ("full", "त्त"),
    229: ("full", "०"),
    230: ("full", "द्र"),
    231: ("full", "प्र"),
    232: ("alias", 47),
    233: ("full", "न्न"),
    234: ("full", "ट्ट"),
    235: ("full", "ट्ठ"),
    236: ("full", "ड्ड"),
    237: ("full", "द्द"),
    238: ("stemless", "\u094dय"),
    239: ("full", "ड्ढ"),
    240: ("alias", 235),
    241: ("full", "॰"),
    243: ("full", "स्त्र"),
    244: ("full", "क्क"),
    245: ("alias", 155),
    246: ("alias", 152),
    247: ("half", "झ"),
    248: ("alias", 191),
    249: ("full", "द्म"),
}


def code_points(byte):
    """The characters a byte arrives as: its Windows-1252 character, and for
    bytes 128-159 also the C1 control of the same value (text decoded as
    Latin-1). The five bytes Windows-1252 leaves undefined travel as C1."""
    try:
        cp1252 = bytes([byte]).decode("cp1252")
    except UnicodeDecodeError:
        cp1252 = chr(byte)
    points = [ord(cp1252)]
    if 128 <= byte <= 159 and byte not in points:
        points.append(byte)
    return points


def resolve(byte):
    """Follows aliases to the byte whose piece is drawn."""
    seen = set()
    while CODES[byte][0] == "alias":
        if byte in seen:
            raise ValueError("alias loop at %d" % byte)
        seen.add(byte)
        byte = CODES[byte][1]
    return byte


HALF_BYTES = sorted(b for b, (k, _) in CODES.items() if k == "half")
