// SPDX-License-Identifier: GPL-3.0-or-later
// The searches that forgive, timed per typed key on a real store:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_forgivingsearch <store folder> [words] [rounds]
//
// Starts the dictionary windows on the store as the program does, waits for
// every row and for the headword indexes (timing how long they take to build
// off the interface thread, and what they hold), then types key by key into
// the search box, each key through the box's own handling and then painted:
//   - Hindi by its Roman spelling (the first six letters of each sampled
//     headword's spelling), in the Hindi window;
//   - Roman spellings with one letter wrong, so that keys end in no match and
//     "did you mean";
//   - in the designed Hindi mode, headwords with one code wrong (no match,
//     suggestions compared in Unicode);
//   - in the English window, English headwords with two letters swapped.
// Prints the median and p90 of each kind of key over the rounds, the no-match
// keys on their own.
#include "dictwin/dictcontrols.h"
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "dictwin/headwordindexes.h"
#include "dictwin/suggestionpopup.h"
#include "gradientlist/gradientlistbox.h"
#include "input/krutidevconvert.h"
#include "input/romankey.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "store/erpstore.h"

#include "../benchclock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

using namespace nivra;

namespace {

double rssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void waitFor(const std::function<bool()> &done, int timeoutMs = 120000)
{
    const double until = nowMs() + timeoutMs;
    while (!done() && nowMs() < until)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

struct Keys
{
    std::vector<double> all, noMatch;
};

// Clears the box, then types `text` one key at a time, each through the
// box's own key handling and painted.
void typeWord(DictWindow &w, const QString &text, Keys &keys)
{
    QLineEdit *search = w.controls().txtsearch;
    search->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    for (QChar ch : text) {
        const QChar upper = ch.toUpper();
        const int code = upper.unicode() < 0x100 ? upper.unicode() : int(Qt::Key_unknown);
        const double t = nowMs();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(search, &press);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const double ms = nowMs() - t;
        keys.all.push_back(ms);
        if (w.suggestionPopup() && w.suggestionPopup()->isShown())
            keys.noMatch.push_back(ms);
    }
}

void report(const char *what, const std::vector<double> &v)
{
    if (v.empty()) {
        std::printf("%-48s      -\n", what);
        return;
    }
    std::printf("%-48s %7.3f ms median, %7.3f ms p90, %zu keys\n", what, quantile(v, 0.5), quantile(v, 0.9), v.size());
}

// A letter changed in the middle, so that the word matches nothing.
QString misspelt(const QString &word)
{
    QString out = word;
    const int at = int(out.size()) / 2;
    if (at > 0 && at < out.size())
        out[at] = out.at(at) == QLatin1Char('q') ? QLatin1Char('x') : QLatin1Char('q');
    return out;
}

QString swapped(const QString &word)
{
    QString out = word;
    const int at = int(out.size()) / 2;
    if (at > 0 && at + 1 < out.size())
        std::swap(out[at], out[at + 1]);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <store folder> [words] [rounds]\n", argv[0]);
        return 2;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("NIVRA_STORE_DIR", argv[1]);
    const int words = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setQuitOnLastWindowClosed(false);
    PrewarmStore(DictForms::firstListQuery());
    installApplicationStyle();
    installApplicationFonts();
    DictForms forms;
    forms.start();
    DictWindow &hindi = forms.frmdict();
    waitFor([&] { return hindi.activated() && hindi.listComplete(); });
    const double before = rssMiB();

    const double t0 = nowMs();
    hindi.headwordIndexes()->want(HeadwordIndexes::Suggestions);
    hindi.headwordIndexes()->want(HeadwordIndexes::Roman);
    waitFor([&] {
        return hindi.headwordIndexes()->index(HeadwordIndexes::Suggestions)
            && hindi.headwordIndexes()->index(HeadwordIndexes::Roman);
    });
    const double built = nowMs() - t0;
    const auto *sugg = hindi.headwordIndexes()->index(HeadwordIndexes::Suggestions);
    const auto *roman = hindi.headwordIndexes()->index(HeadwordIndexes::Roman);
    if (!sugg || !roman) {
        std::fprintf(stderr, "the indexes were not built\n");
        return 1;
    }
    GradientListBox *list = hindi.controls().cmbmain;
    const int count = list->ListCount();
    std::printf("Hindi headwords: %d\n", count);
    std::printf("both Hindi indexes built in %.0f ms (off the interface thread); suggestions %.2f MiB, "
                "Roman %.2f MiB; RSS %.1f -> %.1f MiB\n",
                built, sugg->bytesUsed() / 1048576.0, roman->bytesUsed() / 1048576.0, before, rssMiB());

    QStringList heads;
    for (int i = 0; i < words && count > 0; ++i)
        heads << list->List(int((qint64(i) * 7919) % count));

    Keys designedNoMatch, romanKeys, romanNoMatch, englishNoMatch;
    hindi.controls().txtsearch->setFocus();
    for (int r = 0; r < rounds; ++r) {
        for (const QString &h : std::as_const(heads))
            typeWord(hindi, misspelt(h.left(6)), designedNoMatch);
    }
    hindi.mnuslroman_Click();
    for (int r = 0; r < rounds; ++r) {
        for (const QString &h : std::as_const(heads)) {
            const QString spelt = QString::fromLatin1(RomanKey(KrutiDevToUnicode(h))).left(6);
            typeWord(hindi, spelt, romanKeys);
            typeWord(hindi, misspelt(spelt), romanNoMatch);
        }
    }
    hindi.mnuslphonetic_Click();

    DictWindow &english = forms.frmengdict();
    hindi.mnuenglish_Click();
    waitFor([&] { return english.activated() && english.listComplete(); });
    const int englishCount = english.controls().cmbmain->ListCount();
    if (englishCount > 0) {
        english.headwordIndexes()->want(HeadwordIndexes::Suggestions);
        const double t1 = nowMs();
        waitFor([&] { return english.headwordIndexes()->index(HeadwordIndexes::Suggestions) != nullptr; });
        std::printf("English headwords: %d; index built in %.0f ms, %.2f MiB\n", englishCount, nowMs() - t1,
                    english.headwordIndexes()->index(HeadwordIndexes::Suggestions)->bytesUsed() / 1048576.0);
        QStringList englishHeads;
        for (int i = 0; i < words; ++i)
            englishHeads << english.controls().cmbmain->List(int((qint64(i) * 7919) % englishCount));
        english.controls().txtsearch->setFocus();
        for (int r = 0; r < rounds; ++r) {
            for (const QString &h : std::as_const(englishHeads))
                typeWord(english, swapped(h), englishNoMatch);
        }
    }

    std::printf("\nper key, to the translation shown and painted (%d words x %d rounds):\n", words, rounds);
    report("Roman spelling, every key", romanKeys.all);
    report("Roman spelling misspelt, keys with no match", romanNoMatch.noMatch);
    report("Hindi (Kruti Dev) misspelt, keys with no match", designedNoMatch.noMatch);
    report("English letters swapped, keys with no match", englishNoMatch.noMatch);
    report("English letters swapped, every key", englishNoMatch.all);
    std::fflush(stdout);
    CloseStore();
    std::_Exit(0);
}
