// SPDX-License-Identifier: GPL-3.0-or-later
// nivra-fontquality: how closely Kruti Dev text drawn in the program's font
// matches the same words drawn from Unicode by Noto Sans Devanagari.
//
// Reads Unicode Hindi words, one a line, on standard input; spells each in
// Kruti Dev with the program's converter; draws both at one pixel height and
// compares their ink (inkcompare.h). Prints the median overlap, the share of
// words at or above 0.75, and a control: each Kruti word against another
// word's Unicode drawing, which a working measure keeps far below.
// --sheet writes the worst 20 words side by side as a PNG, --list every
// word's figure as tab-separated text.

#include "inkcompare.h"
#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"
#include "shell/appfonts.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kGoodEnough = 0.75;
constexpr int kSheetRows = 20;

struct Result {
    QString unicode;
    QString kruti;
    double overlap;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Ink of both drawings in one box: black where they agree, red where only the
// Unicode drawing has ink, blue where only the Kruti drawing has.
QImage overlay(const QImage &unicode, const QImage &kruti)
{
    const int w = std::max(unicode.width(), kruti.width());
    const int h = std::max(unicode.height(), kruti.height());
    const QImage a = unicode.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = kruti.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool ia = a.constScanLine(y)[x] < 128, ib = b.constScanLine(y)[x] < 128;
            out.setPixel(x, y, ia && ib ? 0xff000000 : ia ? 0xffe02020 : ib ? 0xff2040e0 : 0xffffffff);
        }
    }
    return out;
}

void writeSheet(const QString &path, const std::vector<Result> &worst, const QFont &unicodeFont,
                const QFont &krutiFont)
{
    const int rowHeight = unicodeFont.pixelSize() * 2;
    const int column = unicodeFont.pixelSize() * 8;
    QImage sheet(120 + 3 * column, rowHeight * (int(worst.size()) + 1), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(14);
    p.setFont(label);
    p.drawText(QPoint(10, 24), QStringLiteral("IoU"));
    p.drawText(QPoint(120, 24), QStringLiteral("Unicode, Noto Sans Devanagari"));
    p.drawText(QPoint(120 + column, 24), QStringLiteral("Kruti Dev spelling, our font"));
    p.drawText(QPoint(120 + 2 * column, 24), QStringLiteral("both: black, only Unicode: red, only Kruti: blue"));
    for (size_t i = 0; i < worst.size(); ++i) {
        const int top = rowHeight * int(i + 1);
        const QImage u = nivra::ink::draw(worst[i].unicode, unicodeFont);
        const QImage k = nivra::ink::draw(worst[i].kruti, krutiFont);
        p.setFont(label);
        p.drawText(QPoint(10, top + rowHeight / 2 + 5), QString::number(worst[i].overlap, 'f', 3));
        const auto centred = [&](int left, const QImage &img) {
            p.drawImage(QPoint(left, top + (rowHeight - img.height()) / 2), img);
        };
        centred(120, u);
        centred(120 + column, k);
        if (!u.isNull() && !k.isNull())
            centred(120 + 2 * column, overlay(u, k));
    }
    p.end();
    sheet.save(path);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Compares Kruti Dev text in the program's font with Unicode in Noto."));
    cli.addHelpOption();
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("pixel height (default 48)"),
                                     QStringLiteral("px"), QStringLiteral("48"));
    const QCommandLineOption sheetOpt(QStringLiteral("sheet"), QStringLiteral("write the worst 20 words to this PNG"),
                                      QStringLiteral("file"));
    const QCommandLineOption boldOpt(QStringLiteral("bold"), QStringLiteral("compare the bold weights"));
    const QCommandLineOption unshapedOpt(
        QStringLiteral("unshaped"),
        QStringLiteral("draw the Kruti text without kerning or shaping (no calt, no kern), as a caller may"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("write every word's IoU to this TSV file"),
                                     QStringLiteral("file"));
    cli.addOptions({sizeOpt, sheetOpt, boldOpt, unshapedOpt, listOpt});
    cli.process(app);

    nivra::installApplicationFonts();
    QFont krutiFont(QStringLiteral("Kruti Dev 010"));
    QFont unicodeFont(QStringLiteral("Noto Sans Devanagari"));
    if (cli.isSet(unshapedOpt)) {
        krutiFont.setKerning(false);
        krutiFont.setStyleStrategy(QFont::PreferNoShaping);
    }
    for (QFont *f : {&krutiFont, &unicodeFont}) {
        f->setPixelSize(cli.value(sizeOpt).toInt());
        f->setBold(cli.isSet(boldOpt));
    }

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read standard input\n");
        return 1;
    }
    QTextStream words(&in);
    std::vector<Result> results;
    std::vector<QImage> unicodeInk;
    int skipped = 0;
    QString word;
    while (words.readLineInto(&word)) {
        word = word.trimmed();
        if (word.isEmpty())
            continue;
        const QString kruti = UnicodeToKrutiDev(word);
        if (KrutiDevText::firstForeignChar(kruti) >= 0) {
            ++skipped;   // a character Kruti Dev cannot hold (s.8 of the Kruti note)
            continue;
        }
        const QImage u = nivra::ink::draw(word, unicodeFont);
        results.push_back({word, kruti, nivra::ink::overlap(nivra::ink::draw(kruti, krutiFont), u)});
        unicodeInk.push_back(u);
    }
    if (results.empty()) {
        std::fprintf(stderr, "no words on standard input\n");
        return 1;
    }

    std::vector<double> overlaps, controls;
    const size_t n = results.size();
    for (size_t i = 0; i < n; ++i) {
        overlaps.push_back(results[i].overlap);
        // Another word from far away in the list, so neighbours that share a
        // stem do not flatter the control.
        const QImage k = nivra::ink::draw(results[i].kruti, krutiFont);
        controls.push_back(nivra::ink::overlap(k, unicodeInk[(i + n / 2) % n]));
    }
    const auto good = std::count_if(overlaps.begin(), overlaps.end(), [](double v) { return v >= kGoodEnough; });

    std::printf("words compared:            %zu (%d left out: no Kruti Dev spelling)\n", n, skipped);
    std::printf("pixel height:              %d%s%s\n", krutiFont.pixelSize(), krutiFont.bold() ? ", bold" : "",
                cli.isSet(unshapedOpt) ? ", Kruti text unshaped" : "");
    std::printf("median IoU:                %.3f\n", median(overlaps));
    std::printf("share with IoU >= %.2f:     %.1f%%\n", kGoodEnough, 100.0 * double(good) / double(n));
    std::printf("control median IoU:        %.3f (each word against another word)\n", median(controls));

    if (cli.isSet(listOpt)) {
        QFile list(cli.value(listOpt));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cli.value(listOpt)));
            return 1;
        }
        QTextStream out(&list);
        for (const Result &r : results)
            out << QString::number(r.overlap, 'f', 3) << '\t' << r.unicode << '\t' << r.kruti << '\n';
    }
    if (cli.isSet(sheetOpt)) {
        std::vector<Result> worst = results;
        std::sort(worst.begin(), worst.end(), [](const Result &a, const Result &b) { return a.overlap < b.overlap; });
        worst.resize(std::min<size_t>(worst.size(), kSheetRows));
        writeSheet(cli.value(sheetOpt), worst, unicodeFont, krutiFont);
        for (const Result &r : worst)
            std::printf("  %.3f  %s  %s\n", r.overlap, qPrintable(r.unicode), qPrintable(r.kruti));
    }
    return 0;
}
