// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storekey.h"

#include "store/sha1rounds.h"

#include <QFile>

// The low-level SHA-1 calls are the fast ones (they use the processor's SHA
// instructions); OpenSSL 3 marks them deprecated but keeps them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cstdint>
#include <cstring>

namespace nivra::store {

namespace {

// The engine's defaults for a store keyed with a password.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kKeyRounds = 64000;

constexpr int kBlockBytes = SHA_CBLOCK;          // 64
constexpr int kDigestBytes = SHA_DIGEST_LENGTH;  // 20

void putBigEndian(unsigned char *p, SHA_LONG v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

SHA_LONG readBigEndian(const unsigned char *p)
{
    return (static_cast<SHA_LONG>(p[0]) << 24) | (static_cast<SHA_LONG>(p[1]) << 16) | (static_cast<SHA_LONG>(p[2]) << 8)
        | static_cast<SHA_LONG>(p[3]);
}

void stateDigest(const SHA_CTX &state, unsigned char *out)
{
    putBigEndian(out, state.h0);
    putBigEndian(out + 4, state.h1);
    putBigEndian(out + 8, state.h2);
    putBigEndian(out + 12, state.h3);
    putBigEndian(out + 16, state.h4);
}

void wipeBytes(void *p, size_t n)
{
    volatile unsigned char *b = static_cast<unsigned char *>(p);
    while (n--)
        *b++ = 0;
}

} // namespace

void wipe(QByteArray &secret)
{
    wipeBytes(secret.data(), static_cast<size_t>(secret.size()));
    secret.clear();
}

QByteArray storeSalt(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

QByteArray pbkdf2HmacSha1(const QByteArray &password, const QByteArray &salt, int rounds, int length)
{
    unsigned char key[kBlockBytes] = {};
    if (password.size() > kBlockBytes)
        SHA1(reinterpret_cast<const unsigned char *>(password.constData()), static_cast<size_t>(password.size()), key);
    else
        std::memcpy(key, password.constData(), static_cast<size_t>(password.size()));
    unsigned char pad[kBlockBytes];
    SHA_CTX inner;
    SHA_CTX outer;
    for (int i = 0; i < kBlockBytes; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, kBlockBytes);
    for (int i = 0; i < kBlockBytes; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, kBlockBytes);

    // Every round after the first hashes one 20-byte digest, which fills a
    // single padded block: the padding and the bit count (one block of pad
    // plus the digest) never change.
    unsigned char block[kBlockBytes] = {};
    block[kDigestBytes] = 0x80;
    const unsigned bits = (kBlockBytes + kDigestBytes) * 8;
    block[kBlockBytes - 2] = static_cast<unsigned char>(bits >> 8);
    block[kBlockBytes - 1] = static_cast<unsigned char>(bits);

    QByteArray out(length, Qt::Uninitialized);
    unsigned char u[kDigestBytes];
    unsigned char t[kDigestBytes];
    const bool shaInstructions = shaInstructionsAvailable();
    const std::uint32_t innerWords[5] = {inner.h0, inner.h1, inner.h2, inner.h3, inner.h4};
    const std::uint32_t outerWords[5] = {outer.h0, outer.h1, outer.h2, outer.h3, outer.h4};
    Pbkdf2Block pair[2];
    for (int offset = 0, index = 1; offset < length; offset += kDigestBytes, ++index) {
        unsigned char counter[4];
        putBigEndian(counter, static_cast<SHA_LONG>(index));
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), static_cast<size_t>(salt.size()));
        SHA1_Update(&c, counter, sizeof counter);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, kDigestBytes);
        SHA1_Final(u, &c);
        std::memcpy(t, u, kDigestBytes);
        if (shaInstructions) {
            // Blocks go through the rounds in twos: this one waits for the
            // next unless it is the last.
            Pbkdf2Block &block = pair[(index - 1) % 2];
            for (int w = 0; w < 5; ++w)
                block.u[w] = block.t[w] = readBigEndian(u + 4 * w);
            const bool last = offset + kDigestBytes >= length;
            if (index % 2 == 1 && !last)
                continue;
            const int count = index % 2 == 0 ? 2 : 1;
            hmacSha1Rounds(innerWords, outerWords, count == 2 ? pair : &block, count, rounds - 1);
            for (int k = 0; k < count; ++k) {
                const Pbkdf2Block &done = count == 2 ? pair[k] : block;
                const int at = offset - (count - 1 - k) * kDigestBytes;
                unsigned char bytes[kDigestBytes];
                for (int w = 0; w < 5; ++w)
                    putBigEndian(bytes + 4 * w, done.t[w]);
                std::memcpy(out.data() + at, bytes, static_cast<size_t>(std::min(kDigestBytes, length - at)));
                wipeBytes(bytes, sizeof bytes);
            }
            wipeBytes(pair, sizeof pair);
            continue;
        }
        for (int r = 1; r < rounds; ++r) {
            std::memcpy(block, u, kDigestBytes);
            c = inner;
            SHA1_Transform(&c, block);
            stateDigest(c, block);
            c = outer;
            SHA1_Transform(&c, block);
            stateDigest(c, u);
            for (int j = 0; j < kDigestBytes; ++j)
                t[j] ^= u[j];
        }
        std::memcpy(out.data() + offset, t, static_cast<size_t>(std::min(kDigestBytes, length - offset)));
        wipeBytes(&c, sizeof c);
    }
    wipeBytes(key, sizeof key);
    wipeBytes(pad, sizeof pad);
    wipeBytes(block, sizeof block);
    wipeBytes(u, sizeof u);
    wipeBytes(t, sizeof t);
    wipeBytes(pair, sizeof pair);
    wipeBytes(&inner, sizeof inner);
    wipeBytes(&outer, sizeof outer);
    return out;
}

QByteArray rawStoreKey(const QByteArray &password, const QByteArray &salt)
{
    QByteArray key = pbkdf2HmacSha1(password, salt, kKeyRounds, kKeyBytes);
    QByteArray raw;
    raw.reserve(kKeyBytes * 2 + 3);
    raw += "x'";
    static const char digits[] = "0123456789ABCDEF";
    for (const char byte : key) {
        const auto b = static_cast<unsigned char>(byte);
        raw += digits[b >> 4];
        raw += digits[b & 15];
    }
    raw += '\'';
    wipe(key);
    return raw;
}

} // namespace nivra::store
