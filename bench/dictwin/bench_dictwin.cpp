// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, typing and memory of the dictionary window on a given store.
//
//   build/bench/bench_dictwin <store folder> [runs]
//
// Each run is a fresh process (this program started again in child mode),
// timed from just before it is started to the first paint of its word list
// with the list filled. In the same child: the cipher's key derivation on
// its own, every typed character in the search box to the translation shown
// and painted (typed at once after start, and again after the window has
// settled), and the peak resident memory. Then as many runs again of typing
// from the first paint at a person's pace, a key every 100 ms (the list
// shapes rows ahead in the pauses, as it does for a person). Prints the
// median of the runs, and for comparison the same typing in a bare Qt
// window.
//
// With NIVRA_BENCH_IME=1 the typing is Hindi through an input method
// instead: the headword's first five Unicode letters, each an input method
// commit of one code point (क, ि, ...), timed to the translation shown.
// With NIVRA_BENCH_KEYBOARD=1 the headword's first codes are clicked on the
// lookup keyboard instead, as far as a key writes each code alone; with
// NIVRA_BENCH_KEYBOARD=2 the same codes are typed, for comparison.
#include "firstpaint.h"

#include "dictwin/dictcontrols.h"
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "gradientlist/gradientlistbox.h"
#include "input/krutidevconvert.h"
#include "input/onscreenkeyboard.h"
#include "input/unicodepaste.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "shell/windowsettings.h"
#include "store/erpstore.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

// Hindi typed through an input method, as Unicode commits.
const bool kInputMethod = qEnvironmentVariableIntValue("NIVRA_BENCH_IME") != 0;

// Hindi clicked on the on-screen lookup keyboard.
const bool kClickable = qEnvironmentVariableIntValue("NIVRA_BENCH_KEYBOARD") != 0;
const bool kOnScreen = qEnvironmentVariableIntValue("NIVRA_BENCH_KEYBOARD") == 1;

// The lookup keyboard's key that writes a code alone, or 0.
int keyWriting(QChar ch)
{
    for (const nivra::OnScreenKey &key : nivra::onScreenKeys(nivra::KeyboardLayout::Lookup)) {
        if (key.action == nivra::OnScreenKey::Write && key.text == QString(ch))
            return key.number;
    }
    return 0;
}

// The headword's beginning as far as keys write it, code by code.
QString clickable(const QString &headword)
{
    QString typed;
    for (QChar ch : headword.left(5)) {
        if (!keyWriting(ch))
            break;
        typed += ch;
    }
    return typed;
}

// A quick typist's pace: a key every tenth of a second.
constexpr int kPaceMs = 100;

// With NIVRA_BENCH_BREAKDOWN set: the time each widget spends painting, and
// the key handling on its own, summed over the typing, printed to stderr.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool timing = false;
    std::map<QString, double> paintMs;
    std::map<QString, int> paints;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!timing || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const double t = nowMs();
        const bool r = QApplication::notify(receiver, event);
        const QString name = QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char(' ')
            + (receiver->objectName().isEmpty() && receiver->parent() ? receiver->parent()->objectName() + QLatin1Char('/')
                                                                       : QString())
            + receiver->objectName();
        paintMs[name] += nowMs() - t;
        ++paints[name];
        return r;
    }
};

// Types a word into the search box one character at a time, each through
// the box's own key handling and then painted, noting each key's time. Kept
// out of line so that a profiler can be told to look at typing alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*typeWord*').
// With `paceMs`, the event loop runs that long before each key, untimed.
[[gnu::noinline]] void typeWord(nivra::DictWindow &w, const QString &typed, std::vector<double> &keys,
                                std::vector<int> &moves, double &sendMs, int paceMs = 0)
{
    QLineEdit *search = w.controls().txtsearch;
    for (QChar ch : typed) {
        if (paceMs > 0) {
            QEventLoop pause;
            QTimer::singleShot(paceMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        const int top = w.controls().cmbmain->TopIndex();
        const double t = nowMs();
        // As a keyboard sends it: the key's code (Latin-1 keys are coded by
        // their capital) along with the character.
        if (kOnScreen) {
            OnScreenKeyboard *keyboard = w.controls().frakeyboard;
            const QPointF at = keyboard->keyRect(keyWriting(ch)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, keyboard->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(keyboard, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, keyboard->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(keyboard, &release);
        } else if (kInputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QCoreApplication::sendEvent(search, &commit);
        } else {
            const QChar upper = ch.toUpper();
            const int code = upper.unicode() < 0x100 ? upper.unicode() : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(search, &press);
        }
        sendMs += nowMs() - t;
        // Everything the key left to repaint, painted now, each widget once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        keys.push_back(nowMs() - t);
        moves.push_back(w.controls().cmbmain->TopIndex() - top);
    }
}

// The settled typing, out of line for the same reason
// (--toggle-collect='*typeSettled*' counts it alone).
template <typename TypeWords>
[[gnu::noinline]] void typeSettled(TypeWords &typeWords, std::vector<double> &times)
{
    typeWords(0.5, times);
}

int child(int argc, char **argv, double startedAt)
{
    TimedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program starts: the store opens on a worker while the fonts load
    // and the windows are built.
    nivra::PrewarmStore(nivra::DictForms::firstListQuery());
    nivra::installApplicationStyle();
    nivra::installApplicationFonts();
    nivra::DictForms forms;
    FirstPaint firstPaint;
    nivra::DictWindow &w = forms.frmdict();
    firstPaint.list = w.controls().cmbmain;
    firstPaint.list->installEventFilter(&firstPaint);
    forms.start();
    app.exec();
    const double startup = firstPaint.at - startedAt;

    // Typing: each character through the search box's own key handling, then
    // the list and the translation painted.
    QLineEdit *search = w.controls().txtsearch;
    search->setFocus();
    search->clear();
    std::vector<double> keys;
    const bool breakdown = qEnvironmentVariableIsSet("NIVRA_BENCH_BREAKDOWN");
    double sendMs = 0;
    // The first characters of headwords spread over the whole list, typed
    // with neither input mode on so that each key reaches the box as the
    // code itself: each word scrolls the list to rows it has not shown yet.
    // Once at once after start, before the list has had a quiet moment to
    // shape its rows ahead; then, after the window has settled, other words
    // (as a user who starts typing a moment after the window appears).
    for (auto *option : w.controls().options)
        nivra::setOptionValue(*option, false);
    nivra::GradientListBox *list = w.controls().cmbmain;
    // Fewer words at a person's pace: each takes half a second.
    const int paceMs = qEnvironmentVariableIntValue("NIVRA_BENCH_PACE_MS");
    const int words = qEnvironmentVariableIntValue("NIVRA_BENCH_WORDS") > 0 ? qEnvironmentVariableIntValue("NIVRA_BENCH_WORDS")
        : paceMs > 0                                                        ? 10
                                                                            : 40;
    std::vector<int> moves;
    auto typeWords = [&](double offset, std::vector<double> &times, int paceMs = 0) {
        moves.clear();
        for (int word = 0; word < words; ++word) {
            const QString headword = list->List(int(qint64(list->ListCount()) * (word + offset) / words));
            const QString typed = kInputMethod ? KrutiDevToUnicode(headword).left(5)
                                  : kClickable ? clickable(headword)
                                               : headword.left(5);
            typeWord(w, typed, times, moves, sendMs, paceMs);
            // What was committed must be what the box holds, or the figure
            // would time something else.
            const QString expected = kInputMethod ? UnicodePaste::textForHindiBox(typed) : typed;
            if ((kInputMethod || kClickable) && search->text() != expected) {
                std::fprintf(stderr, "the search box holds %s after %s\n", qPrintable(search->text()), qPrintable(typed));
                std::_Exit(1);
            }
            search->clear();
        }
    };
    // At a person's pace from the first paint: this child measures that alone.
    if (paceMs > 0) {
        std::vector<double> paced;
        typeWords(0, paced, paceMs);
        std::vector<double> sorted = paced;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%.4f %.4f\n", median(paced), sorted.empty() ? 0.0 : sorted[sorted.size() * 9 / 10]);
        std::fflush(stdout);
        std::_Exit(0);
    }
    // The breakdown, when asked for, is of the second, settled typing.
    typeWords(0, keys);
    std::vector<double> settledKeys;
    // Ten seconds at most, or NIVRA_BENCH_SETTLE_SECONDS (under valgrind the
    // list needs longer to shape its rows ahead).
    const double settleFrom = nowMs();
    const int settleSeconds = qEnvironmentVariableIntValue("NIVRA_BENCH_SETTLE_SECONDS") > 0
        ? qEnvironmentVariableIntValue("NIVRA_BENCH_SETTLE_SECONDS")
        : 10;
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while ((list->ShapingAhead() || nowMs() - settleFrom < 200) && nowMs() - settleFrom < settleSeconds * 1000.0);
    sendMs = 0;
    app.timing = breakdown;
    typeSettled(typeWords, settledKeys);
    if (breakdown) {
        app.timing = false;
        const double n = double(settledKeys.size());
        std::fprintf(stderr, "per key after the window settles: handling %.4f ms\n", sendMs / n);
        for (const auto &p : app.paintMs)
            std::fprintf(stderr, "  paint %-50s %.4f ms (%d paints)\n", qPrintable(p.first), p.second / n,
                         app.paints[p.first]);
        // Keys by how far they moved the list: a key that leaves the top word
        // where it was repaints no rows; one that moves it a screenful or
        // more brings in rows never shown before.
        const int rows = list->VisibleRowCount();
        const char *kinds[] = {"leave the top word", "move it less than a screenful", "move it a screenful or more"};
        std::vector<double> byKind[3];
        for (std::size_t i = 0; i < settledKeys.size() && i < moves.size(); ++i) {
            const int move = std::abs(moves[i]);
            byKind[move == 0 ? 0 : move < rows ? 1 : 2].push_back(settledKeys[i]);
        }
        for (int k = 0; k < 3; ++k)
            std::fprintf(stderr, "  keys that %-30s %3zu, median %.4f ms\n", kinds[k], byKind[k].size(),
                         median(byKind[k]));
    }

    nivra::CloseStore();
    const double k0 = nowMs();
    nivra::OpenStore();
    {
        const auto &q = nivra::store::hindiToEnglishQueries();
        nivra::store::Recordset rs;
        rs.Open(nivra::store::plainQuery(q, q.firstTranslation), nivra::StoreConnection);
    }
    const double keying = nowMs() - k0;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %.4f %.4f %.3f %ld %d\n", startup, median(keys), median(settledKeys), keying, usage.ru_maxrss,
                firstPaint.list->ListCount());
    std::fflush(stdout);
    std::_Exit(0);
}

// For comparison: a bare Qt window of a line edit and a text box that
// shows a new text for each change, typed the same way, warm and then at a
// person's pace. Prints the two medians.
int bareChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit;
    auto *box = new QPlainTextEdit;
    layout->addWidget(edit);
    layout->addWidget(box);
    window.resize(400, 300);
    QObject::connect(edit, &QLineEdit::textChanged, box, [box](const QString &text) {
        box->setPlainText(text + QStringLiteral(": the translation of the word"));
    });
    window.show();
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();
    auto type = [&](int paceMs) {
        std::vector<double> keys;
        const char *words[] = {"apple", "bread", "cider", "dough", "eagle", "fable", "grape", "house", "igloo", "jelly"};
        for (const char *word : words) {
            for (QChar ch : QString::fromLatin1(word)) {
                if (paceMs > 0) {
                    QEventLoop pause;
                    QTimer::singleShot(paceMs, &pause, &QEventLoop::quit);
                    pause.exec();
                }
                const double t = nowMs();
                QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(edit, &press);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                keys.push_back(nowMs() - t);
            }
            edit->clear();
        }
        return median(keys);
    };
    const double warm = type(0);
    std::printf("%.4f %.4f\n", warm, type(kPaceMs));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return qEnvironmentVariableIsSet("NIVRA_BENCH_BARE") ? bareChild(argc, argv)
                                                             : child(argc, argv, QByteArray(argv[2]).toDouble());
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <store folder> [runs]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // One fresh process in child mode, with `extra` added to its environment;
    // the fields it prints, empty when it failed.
    auto runChild = [&](const QString &extraName, const QString &extraValue) -> QList<QByteArray> {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NIVRA_STORE_DIR"), folder);
        if (!env.contains(QStringLiteral("NIVRA_PROGRAM_DIR")))
            env.insert(QStringLiteral("NIVRA_PROGRAM_DIR"), QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!extraName.isEmpty())
            env.insert(extraName, extraValue);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double t = nowMs();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(t, 'f', 3)});
        if (!p.waitForFinished(600000))
            return {};
        return p.readAllStandardOutput().trimmed().split(' ');
    };
    std::vector<double> startup, key, settledKey, keying, rss;
    int words = 0;
    for (int i = 0; i < runs; ++i) {
        const QList<QByteArray> f = runChild(QString(), QString());
        if (f.size() != 6) {
            std::fprintf(stderr, "run %d failed\n", i);
            return 1;
        }
        startup.push_back(f[0].toDouble());
        key.push_back(f[1].toDouble());
        settledKey.push_back(f[2].toDouble());
        keying.push_back(f[3].toDouble());
        rss.push_back(f[4].toDouble() / 1024.0);
        words = f[5].toInt();
    }
    std::vector<double> pacedKey, pacedTail;
    for (int i = 0; i < runs; ++i) {
        const QList<QByteArray> f = runChild(QStringLiteral("NIVRA_BENCH_PACE_MS"), QString::number(kPaceMs));
        if (f.size() != 2) {
            std::fprintf(stderr, "paced run %d failed\n", i);
            return 1;
        }
        pacedKey.push_back(f[0].toDouble());
        pacedTail.push_back(f[1].toDouble());
    }
    std::vector<double> bareWarm, barePaced;
    for (int i = 0; i < runs; ++i) {
        const QList<QByteArray> f = runChild(QStringLiteral("NIVRA_BENCH_BARE"), QStringLiteral("1"));
        if (f.size() != 2) {
            std::fprintf(stderr, "bare run %d failed\n", i);
            return 1;
        }
        bareWarm.push_back(f[0].toDouble());
        barePaced.push_back(f[1].toDouble());
    }
    std::printf("store %s: %d headwords, %d runs (medians)\n", qPrintable(folder), words, runs);
    std::printf("  start to first paint with the list filled: %8.1f ms\n", median(startup));
    std::printf("  key derivation and first read on its own:  %8.1f ms\n", median(keying));
    std::printf("  one typed character to translation shown:  %8.3f ms typed at once after start\n", median(key));
    std::printf("                                             %8.3f ms after the window settles\n", median(settledKey));
    std::printf("                                             %8.3f ms typed from the first paint, a key every %d ms"
                " (90th percentile %.3f ms)\n",
                median(pacedKey), kPaceMs, median(pacedTail));
    std::printf("  the same in a bare Qt line edit and text box: %6.3f ms typed on, %.3f ms a key every %d ms\n",
                median(bareWarm), median(barePaced), kPaceMs);
    std::printf("  peak resident memory:                      %8.1f MiB\n", median(rss));
    return 0;
}
