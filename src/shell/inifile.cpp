// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/inifile.h"

#include "shell/secretwipe.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace nivra {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// One logical line: where it starts after blanks and comments, how long it
// is, and where its first '=' outside quotes is (-1 when none). A quoted
// value may run over line breaks; ';' outside quotes starts a comment.
struct LogicalLine
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
    // How a line that runs to the end of the text ends: inside quotes, or
    // with a '\' that has nothing left to escape. Either would take in a
    // line added after it.
    bool openQuote = false;
    bool danglingEscape = false;
    bool escapedCrAtEnd = false; // a '\n' after it would be taken as the rest of the line break
};

bool readLine(QByteArrayView data, qsizetype &pos, LogicalLine &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.openQuote = false;
    line.danglingEscape = false;
    line.escapedCrAtEnd = false;
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                } else {
                    line.escapedCrAtEnd = escaped == '\r';
                }
            } else {
                line.danglingEscape = true;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    if (i >= size)
        line.openQuote = inQuotes;
    else
        line.danglingEscape = false;
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// A key or section name: '\' stands for '/', %XX and %UXXXX for characters.
QString unescapedKey(QByteArrayView bytes)
{
    const QString decoded = QString::fromUtf8(bytes);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const char16_t ch = decoded[i].unicode();
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == decoded.size() - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded[first] == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(QStringView key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex[ch / 16];
            result += hex[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// A value as Qt's INI reader reads it: blanks around it dropped unless
// quoted, C-style escapes, unquoted commas separating the items of a list
// (given back joined with ','). The text is decoded straight into one buffer
// of its final capacity, so a secret leaves no copies behind.
QString unescapedValue(QByteArrayView str)
{
    QString out(str.size(), Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *end = begin;
    // One decoder for the whole value, as Qt's reader has: a byte order mark
    // is dropped where the first run of plain text starts, and kept anywhere
    // after that. (escapedValue() writes U+FEFF as an escape, so no value
    // set here is lost to this.)
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype size = str.size();
    bool inQuotes = false;
    bool quoted = false; // the current item had quotes
    qsizetype chopLimit = 0;
    qsizetype i = 0;

    auto chopTrailingBlanks = [&] {
        while (end - begin > chopLimit && (end[-1] == QLatin1Char(' ') || end[-1] == QLatin1Char('\t')))
            --end;
    };
    auto skipBlanks = [&] {
        while (i < size && (str[i] == ' ' || str[i] == '\t'))
            ++i;
        chopLimit = end - begin;
    };

    bool chopAtEnd = true;
    skipBlanks();
    while (i < size) {
        const char ch = str[i];
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                chopAtEnd = false; // a lone '\\' at the end keeps the blanks before it
                break;
            }
            const char e = str[i++];
            char16_t simple = 0;
            switch (e) {
            case 'a': simple = '\a'; break;
            case 'b': simple = '\b'; break;
            case 'f': simple = '\f'; break;
            case 'n': simple = '\n'; break;
            case 'r': simple = '\r'; break;
            case 't': simple = '\t'; break;
            case 'v': simple = '\v'; break;
            case '"': case '?': case '\'': case '\\': simple = char16_t(e); break;
            default: break;
            }
            if (simple) {
                *end++ = QChar(simple);
            } else if (e == 'x' && i < size && isHexDigit(str[i])) {
                char16_t code = 0;
                while (i < size && isHexDigit(str[i]))
                    code = char16_t((code << 4) + hexValue(str[i++]));
                *end++ = QChar(code);
            } else if (e >= '0' && e <= '7') {
                char16_t code = char16_t(e - '0');
                while (i < size && str[i] >= '0' && str[i] <= '7')
                    code = char16_t((code << 3) + (str[i++] - '0'));
                *end++ = QChar(code);
            } else if (e == '\n' || e == '\r') {
                if (i < size && (str[i] == '\n' || str[i] == '\r') && str[i] != e)
                    ++i;
            }
            // Any other escaped character is dropped, as Qt does.
            chopLimit = end - begin;
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks();
            *end++ = QLatin1Char(',');
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < size && str[j] != '\\' && str[j] != '"' && (str[j] != ',' || inQuotes))
                ++j;
            end = utf8.appendToBuffer(end, str.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted && chopAtEnd)
        chopTrailingBlanks();
    qsizetype length = end - begin;

    // Text that starts with '@' is written with a second one; "@String(...)"
    // is text too, and "@Invalid()" none. Shifted in place, the character
    // left over cleared.
    QStringView text(begin, length);
    qsizetype drop = 0, chop = 0;
    if (text.startsWith(QLatin1String("@@")))
        drop = 1;
    else if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')')))
        drop = 8, chop = 1;
    else if (text == QLatin1String("@Invalid()"))
        drop = length;
    if (drop || chop) {
        const qsizetype kept = length - drop - chop;
        std::memmove(begin, begin + drop, size_t(kept) * sizeof(QChar));
        std::fill(begin + kept, begin + length, QChar());
        length = kept;
    }
    out.truncate(length);
    return out;
}

QByteArray escapedValue(const QString &text)
{
    QString value = text;
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    QByteArray result;
    result.reserve(value.size() * 3 + 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t ch = value[i].unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': result += "\\0"; escapeNextIfDigit = true; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch < 0x80) {
                result += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                result += QStringView(value).sliced(i, 2).toUtf8();
                ++i;
            } else if (ch == 0xFEFF) {
                result += "\\xfeff";
                escapeNextIfDigit = true;
            } else if (QChar::isSurrogate(ch)) {
                // A lone half of a pair has no UTF-8 form.
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += QStringView(value).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result.prepend('"');
        result.append('"');
    }
    return result;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString IniFile::normalizedName(QStringView name)
{
    QString out;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') && (out.isEmpty() || out.endsWith(QLatin1Char('/'))))
            continue;
        out += c;
    }
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

IniFile::~IniFile()
{
    for (Line &line : m_lines)
        wipeSecret(line.text);
}

IniFile::IniFile(IniFile &&other) noexcept
    : m_lines(std::move(other.m_lines))
{
    other.m_lines.clear();
}

IniFile &IniFile::operator=(IniFile &&other) noexcept
{
    if (this != &other) {
        for (Line &line : m_lines)
            wipeSecret(line.text);
        m_lines = std::move(other.m_lines);
        other.m_lines.clear();
    }
    return *this;
}

IniFile IniFile::parse(QByteArrayView data)
{
    IniFile file;
    QString section;
    qsizetype pos = 0;
    qsizetype chunkStart = 0;
    LogicalLine ll;
    while (readLine(data, pos, ll)) {
        Line line;
        // Each line carries the blanks and comments before it, so that the
        // lines put together give the file back byte for byte.
        line.text = data.sliced(chunkStart, pos - chunkStart).toByteArray();
        const qsizetype offset = chunkStart;
        chunkStart = pos;
        if (data[ll.start] == '[') {
            QByteArrayView name = data.sliced(ll.start + 1, ll.length - 1);
            const qsizetype close = name.indexOf(']');
            if (close >= 0)
                name = name.first(close);
            section = unescapedKey(name.trimmed());
            line.isSection = true;
            line.section = section;
        } else if (ll.equals >= 0) {
            qsizetype keyEnd = ll.equals;
            while (keyEnd > ll.start && (data[keyEnd - 1] == ' ' || data[keyEnd - 1] == '\t'))
                --keyEnd;
            line.section = section;
            line.key = unescapedKey(data.sliced(ll.start, keyEnd - ll.start));
            line.valueStart = int(ll.equals + 1 - offset);
        }
        file.m_lines.push_back(std::move(line));
    }
    if (chunkStart < data.size()) {
        Line tail;
        tail.text = data.sliced(chunkStart).toByteArray();
        file.m_lines.push_back(std::move(tail));
    }
    return file;
}

int IniFile::lastKeyLine(QStringView section, QStringView key) const
{
    for (int i = int(m_lines.size()) - 1; i >= 0; --i) {
        const Line &line = m_lines[size_t(i)];
        if (!line.isSection && !line.key.isEmpty() && sameName(line.key, key) && sameName(line.section, section))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const int i = lastKeyLine(normalizedName(section), normalizedName(key));
    if (i < 0)
        return std::nullopt;
    const Line &line = m_lines[size_t(i)];
    return unescapedValue(QByteArrayView(line.text).sliced(line.valueStart));
}

QByteArray IniFile::lineBreak() const
{
    for (const Line &line : m_lines) {
        if (line.text.contains("\r\n"))
            return QByteArrayLiteral("\r\n");
    }
    return QByteArrayLiteral("\n");
}

// A line that runs open to the end of its text (an unclosed quote, a '\'
// with nothing after it) or ends just after an escaped CR would take in a
// line added after it. It is closed so that its value reads as before: the
// '\' given a line break to escape (or the escaped CR its LF), which a value
// drops, and the quote its closing mark. Each line's text holds the whole of
// its logical line, so it is read on its own.
void IniFile::closeLineEnd(Line &line)
{
    qsizetype pos = 0;
    LogicalLine ll, last;
    while (readLine(line.text, pos, ll))
        last = ll;
    if (last.danglingEscape || last.escapedCrAtEnd)
        line.text += '\n';
    if (last.openQuote)
        line.text += '"';
}

void IniFile::setValue(QStringView sectionName, QStringView keyName, const QString &value)
{
    // Qt's reader drops slashes at the ends of a name and doubled ones.
    const QString section = normalizedName(sectionName);
    const QString key = normalizedName(keyName);
    const int existing = lastKeyLine(section, key);
    if (existing >= 0) {
        Line &line = m_lines[size_t(existing)];
        QByteArray text = line.text.left(line.valueStart) + escapedValue(value);
        wipeSecret(line.text);
        line.text = text;
        return;
    }
    const QByteArray eol = lineBreak();
    Line added;
    added.section = section;
    added.key = key;
    added.text = eol + escapedKey(key) + '=';
    added.valueStart = int(added.text.size());
    added.text += escapedValue(value);

    // After the last line of the section's last block.
    int after = -1;
    bool inSection = false;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const Line &line = m_lines[size_t(i)];
        if (line.isSection)
            inSection = sameName(line.section, section);
        if (inSection && (line.isSection || !line.key.isEmpty()))
            after = i;
    }
    if (after >= 0) {
        // Lines that run on (a quote left open across line breaks, a header
        // open to the end that closing would rename) can make the file's
        // sections other than they look line by line; the key is kept under
        // its section only where it reads back from there.
        // The copies share their text with the lines until one is changed.
        std::vector<Line> before = m_lines;
        Line kept = added;
        closeLineEnd(m_lines[size_t(after)]);
        m_lines.insert(m_lines.begin() + after + 1, std::move(added));
        QByteArray written = serialize();
        const bool readsBack = IniFile::parse(written).value(section, key) == value;
        wipeSecret(written);
        const auto wipeIfOwn = [](QByteArray &text, const QByteArray &other) {
            if (text.constData() != other.constData())
                wipeSecret(text);
        };
        if (readsBack) {
            wipeIfOwn(before[size_t(after)].text, m_lines[size_t(after)].text);
            return;
        }
        wipeIfOwn(m_lines[size_t(after)].text, before[size_t(after)].text);
        m_lines.erase(m_lines.begin() + after + 1);
        m_lines[size_t(after)] = std::move(before[size_t(after)]);
        added = std::move(kept);
    }
    if (!m_lines.empty())
        closeLineEnd(m_lines.back());

    // A new section at the end, a blank line before it.
    QByteArray lead;
    if (!m_lines.empty()) {
        const QByteArray all = serialize();
        lead = all.endsWith('\n') || all.endsWith('\r') ? eol : eol + eol;
    }
    Line header;
    header.isSection = true;
    header.section = section;
    header.text = lead + '[' + escapedKey(section) + ']';
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(added));
    Line tail;
    tail.text = eol;
    m_lines.push_back(std::move(tail));
}

QByteArray IniFile::serialize() const
{
    QByteArray all;
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.text.size();
    all.reserve(size);
    for (const Line &line : m_lines)
        all += line.text;
    return all;
}

} // namespace nivra
