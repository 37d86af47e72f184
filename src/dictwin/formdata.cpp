// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/formdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QRegularExpression>

namespace nivra {

namespace {

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out + QLatin1Char('"');
}

// The text between the quotes that open `text` at `from`, unescaped, and
// where it ends; no value when the quotes do not close.
std::optional<QString> unquoted(const QString &text, qsizetype from, qsizetype *end)
{
    if (from >= text.size() || text.at(from) != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (qsizetype i = from + 1; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < text.size()) {
            out += text.at(++i);
        } else if (ch == QLatin1Char('"')) {
            *end = i + 1;
            return out;
        } else {
            out += ch;
        }
    }
    return std::nullopt;
}

} // namespace

QString FormData::valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::UInt:
        return QStringLiteral("&H%1&").arg(QString::number(value.toUInt(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 10);
    case QMetaType::QFont: {
        const QFont font = value.value<QFont>();
        QString text = QStringLiteral("Font(%1, %2").arg(quoted(font.family())).arg(font.pointSizeF(), 0, 'g', 6);
        if (font.bold())
            text += QStringLiteral(", Bold");
        if (font.italic())
            text += QStringLiteral(", Italic");
        return text + QLatin1Char(')');
    }
    case QMetaType::QString:
        return quoted(value.toString());
    default:
        if (value.canConvert<QString>())
            return quoted(value.toString());
        return QString();
    }
}

std::optional<QVariant> FormData::parseValue(const QString &raw, const QString &folder)
{
    const QString text = raw.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    static const QRegularExpression colour(QStringLiteral("^&H([0-9A-Fa-f]{1,8})&?$"));
    if (const QRegularExpressionMatch m = colour.match(text); m.hasMatch())
        return QVariant(m.captured(1).toUInt(nullptr, 16));
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return QVariant(int(whole));
    const double real = text.toDouble(&ok);
    if (ok)
        return QVariant(real);
    qsizetype end = 0;
    if (text.startsWith(QLatin1Char('"'))) {
        const std::optional<QString> s = unquoted(text, 0, &end);
        if (!s || end != text.size())
            return std::nullopt;
        return QVariant(*s);
    }
    if (text.startsWith(QLatin1String("Font("), Qt::CaseInsensitive) && text.endsWith(QLatin1Char(')'))) {
        const std::optional<QString> family = unquoted(text, 5, &end);
        if (!family)
            return std::nullopt;
        const QStringList rest = text.mid(end, text.size() - 1 - end).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (rest.isEmpty())
            return std::nullopt;
        const double points = rest.first().trimmed().toDouble(&ok);
        if (!ok || points <= 0)
            return std::nullopt;
        QFont font(*family);
        font.setPointSizeF(points);
        for (qsizetype i = 1; i < rest.size(); ++i) {
            const QString style = rest.at(i).trimmed();
            if (style.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0)
                font.setBold(true);
            else if (style.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0)
                font.setItalic(true);
            else
                return std::nullopt;
        }
        return QVariant(font);
    }
    if (text.startsWith(QLatin1String("Picture("), Qt::CaseInsensitive) && text.endsWith(QLatin1Char(')'))) {
        const std::optional<QString> file = unquoted(text, 8, &end);
        if (!file || end != text.size() - 1)
            return std::nullopt;
        // Only a file beside the form data, never a path that leads elsewhere.
        if (file->isEmpty() || file->contains(QLatin1Char('/')) || file->contains(QLatin1Char('\\')))
            return std::nullopt;
        const QImage image(QDir(folder).filePath(*file));
        if (image.isNull())
            return std::nullopt;
        return QVariant(image);
    }
    return std::nullopt;
}

std::optional<FormData> FormData::Parse(const QByteArray &text, const QString &folder, QString *error)
{
    const auto fail = [error](int line, const QString &why) -> std::optional<FormData> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    FormData data;
    Control *current = nullptr;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char('['))) {
            if (!t.endsWith(QLatin1Char(']')) || t.size() < 3)
                return fail(int(i + 1), QStringLiteral("a section name is not closed"));
            const QString name = t.mid(1, t.size() - 2).trimmed();
            data.m_controls.append({name, {}});
            current = &data.m_controls.last();
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return fail(int(i + 1), QStringLiteral("neither a section nor a value: %1").arg(t));
        if (!current)
            return fail(int(i + 1), QStringLiteral("a value before any section"));
        const QString key = t.left(eq).trimmed();
        const std::optional<QVariant> value = parseValue(t.mid(eq + 1), folder);
        if (!value)
            return fail(int(i + 1), QStringLiteral("%1 has no value this file can hold: %2").arg(key, t.mid(eq + 1).trimmed()));
        current->values.WriteProperty(key, *value);
    }
    return data;
}

std::optional<FormData> FormData::Read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return Parse(file.readAll(), QFileInfo(path).absolutePath(), error);
}

ListPropertyBag FormData::control(const QString &name) const
{
    for (const Control &c : m_controls) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c.values;
    }
    return {};
}

void FormData::setControl(const QString &name, const ListPropertyBag &bag)
{
    for (Control &c : m_controls) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
            c.values = bag;
            return;
        }
    }
    m_controls.append({name, bag});
}

QByteArray FormData::serialize(const QString &pictureFolder) const
{
    QString out;
    for (const Control &c : m_controls) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + c.name + QStringLiteral("]\n");
        for (const QString &key : c.values.names()) {
            const QVariant value = c.values.ReadProperty(key);
            QString text;
            if (value.typeId() == QMetaType::QImage) {
                // A picture goes into a file of its own beside the form data.
                const QString file = c.name + QLatin1Char('-') + key + QStringLiteral(".png");
                if (pictureFolder.isEmpty() || !value.value<QImage>().save(QDir(pictureFolder).filePath(file)))
                    continue;
                text = QStringLiteral("Picture(%1)").arg(quoted(file));
            } else {
                text = valueText(value);
            }
            out += key + QLatin1Char('=') + text + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

bool FormData::Write(const QString &path, QString *error) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(serialize(QFileInfo(path).absolutePath())) < 0
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace nivra
