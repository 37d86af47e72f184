// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/stampblend.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace nivra {

namespace {

// x * a / 255 for each 8-bit channel of x, rounded as Qt's BYTE_MUL.
inline quint32 ByteMul(quint32 x, quint32 a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

inline void BlendPixel(quint32& d, quint32 s)
{
    if (s >= 0xff000000u)
        d = s;
    else if (s != 0)
        d = s + ByteMul(d, 255 - (s >> 24));
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time while at least eight are left; returns how many
// were done. The same arithmetic as the four-pixel loop below.
__attribute__((target("avx2"))) int BlendEights(quint32* d, const quint32* s, int n)
{
    const __m256i colourMask = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i full = _mm256_set1_epi16(0xff);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(src, _mm256_setzero_si256())) == -1)
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(src, opaque), opaque)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), src);
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i alpha = _mm256_srli_epi32(src, 24);
        alpha = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
        alpha = _mm256_sub_epi16(full, alpha);
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(dst, 8), alpha);
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(dst, colourMask), alpha);
        rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
        ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
        rb = _mm256_srli_epi16(rb, 8);
        ag = _mm256_andnot_si256(colourMask, ag);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_add_epi32(src, _mm256_or_si256(ag, rb)));
    }
    return i;
}

bool HasEights()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}
#endif

// Source-over of premultiplied pixels, as Qt's own blend computes it.
void BlendLine(quint32* d, const quint32* s, int n, bool eights)
{
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (eights && n >= 8)
        i = BlendEights(d, s, n);
#else
    Q_UNUSED(eights);
#endif
#if defined(__SSE2__)
    const __m128i colourMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(src, _mm_setzero_si128()));
        if (clear == 0xffff)
            continue;
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaque), opaque));
        if (solid == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i alpha = _mm_srli_epi32(src, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        alpha = _mm_sub_epi16(full, alpha);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dst, 8), alpha);
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(dst, colourMask), alpha);
        rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half);
        ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
        rb = _mm_srli_epi16(rb, 8);
        ag = _mm_andnot_si128(colourMask, ag);
        const __m128i result = _mm_add_epi32(src, _mm_or_si128(ag, rb));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), result);
    }
#endif
    for (; i < n; ++i)
        BlendPixel(d[i], s[i]);
}

} // namespace

bool StampTarget::Open(QPainter& painter, const QRectF* clip)
{
    bits_ = nullptr;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage* image = static_cast<const QImage*>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
        return false;
    device_ = painter.deviceTransform();
    const qreal ratio = image->devicePixelRatio();
    if (device_.type() > QTransform::TxScale || device_.m11() != ratio || device_.m22() != ratio
        || ratio != qreal(int(ratio)))
        return false;
    bounds_ = image->rect();
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return false;
        bounds_ &= system.boundingRect();
    }
    if (clip)
        bounds_ &= device_.mapRect(*clip).toAlignedRect();
    // The very pixels the engine paints: no copy is made of a shared image.
    bits_ = const_cast<uchar*>(image->constBits());
    bytesPerLine_ = image->bytesPerLine();
    return true;
}

void StampTarget::Blend(const QImage& stamp, QPoint at) const
{
    const QRect area = QRect(at, stamp.size()) & bounds_;
    if (area.isEmpty())
        return;
#if defined(__x86_64__) && defined(__GNUC__)
    const bool eights = HasEights();
#else
    const bool eights = false;
#endif
    const qsizetype stampLine = stamp.bytesPerLine();
    const uchar* from = stamp.constBits() + (area.top() - at.y()) * stampLine + (area.left() - at.x()) * 4;
    uchar* to = bits_ + area.top() * bytesPerLine_ + area.left() * 4;
    for (int rows = area.height(); rows > 0; --rows) {
        BlendLine(reinterpret_cast<quint32*>(to), reinterpret_cast<const quint32*>(from), area.width(), eights);
        from += stampLine;
        to += bytesPerLine_;
    }
}

} // namespace nivra
