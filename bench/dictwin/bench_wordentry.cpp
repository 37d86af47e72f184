// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a new word pair and correcting one in the Hindi-to-English window,
// each timed from the click on Save or Update until the window has settled
// with the list repainted, the word selected and in view.
//
//   build/bench/bench_wordentry <store folder> [operations=200]
//
// The folder's Divev.mdb is copied into a temporary folder and only the copy
// is written, so a shared or default store never grows. The buttons are
// clicked as a mouse would (QTest::mouseClick: a press and a release on the
// button's centre); each timed span ends once the click has been handled and
// everything it left pending is done: its paints, and then the repaints Qt
// defers and the window's resize. Opening a panel is not timed: the add
// panel reopens the store to propose its number, which is slow on purpose.
// After each operation the list must hold the word at its row, selected, in
// view and painted since the click, or the bench stops.
//
// The timed spans are out of line, so that a profiler can be told to look at
// them alone ('*timedSave*' or '*timedUpdate*' for one kind):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*timedClick*' \
//     build/bench/bench_wordentry <store folder> 50
// NIVRA_BENCH_BREAKDOWN=1 prints each widget's painting and the button's
// handling per operation to stderr.
#include "firstpaint.h"

#include "dictwin/dictcontrols.h"
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "dictwin/entrybox.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "store/erpstore.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <vector>

namespace {

// A person fills the boxes between two clicks: the event loop runs this long
// (or NIVRA_BENCH_PAUSE_MS) before each click, untimed, so that the list's
// idle work gets its chance as it would, and the click finds the caches as
// cold as a person finds them.
constexpr int kPauseMs = 100;

// With NIVRA_BENCH_BREAKDOWN set: the time each widget spends painting and
// the mouse button's handling (the click's command in its release), summed
// over the timed spans, printed to stderr.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool timing = false;
    std::map<QString, double> ms;
    std::map<QString, int> count;
    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!timing || (type != QEvent::Paint && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
            return QApplication::notify(receiver, event);
        const double t = nowMs();
        const bool r = QApplication::notify(receiver, event);
        const QString name = (type == QEvent::Paint ? QStringLiteral("paint ") : type == QEvent::MouseButtonPress
                                                                                ? QStringLiteral("press ")
                                                                                : QStringLiteral("release "))
            + QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char(' ')
            + (receiver->objectName().isEmpty() && receiver->parent() ? receiver->parent()->objectName() + QLatin1Char('/')
                                                                       : QString())
            + receiver->objectName();
        ms[name] += nowMs() - t;
        ++count[name];
        return r;
    }
    void print(const char *what, int spans)
    {
        std::fprintf(stderr, "%s, per operation:\n", what);
        for (const auto &p : ms)
            std::fprintf(stderr, "  %-60s %7.4f ms (%d in %d)\n", qPrintable(p.first), p.second / spans, count[p.first],
                         spans);
        ms.clear();
        count.clear();
    }
};

// Counts the list's paints, to tell that a click did repaint it.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void runEventLoopFor(int ms)
{
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    pause.exec();
}

// Headwords of a realistic length in Kruti Dev codes, none of them in the
// list before: the list has never shaped them.
QString newHeadword(int i)
{
    static const char *const parts[] = {"d", "[k", "x", "?k", "p", "N", "t", ">", "V", "B", "M", "<", ".k", "r", "Fk", "n",
                                        "/k", "u", "i", "Q", "c", "Hk", "e", ";", "j", "y", "o", "'k", "\"k", "l", "g"};
    QString w;
    unsigned v = unsigned(i + 7) * 2246822519u;
    const int len = 2 + int(v % 5);
    for (int k = 0; k < len; ++k) {
        w += QLatin1String(parts[v % 31]);
        v = v / 31 + unsigned(k) * 7919u;
    }
    return w + QStringLiteral("ks") + QString::number(i);
}

struct Span
{
    double handled = 0;    // the click handled
    double listPainted = 0; // and the paints it asked for done
    double settled = 0;    // and everything else it left pending done
    int listPaints = 0;    // the list's paints in all that
};

// One click on the button, then what it left to do, as the event loop does
// it before it goes idle. The paints the click asked for come first; then
// the rest: Qt defers the repaint of every widget a panel switch shows
// (posted updates), and the window system answers the window's new height
// with a resize and an expose. Only once all that is done is the window on
// screen as it stays, and ready for the next input.
[[gnu::noinline]] Span timedClick(QPushButton *button, PaintCounter &counter)
{
    auto *app = static_cast<TimedApplication *>(QCoreApplication::instance());
    app->timing = qEnvironmentVariableIsSet("NIVRA_BENCH_BREAKDOWN");
    counter.paints = 0;
    const double t = nowMs();
    QTest::mouseClick(button, Qt::LeftButton);
    const double handled = nowMs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const double listPainted = nowMs();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const double settled = nowMs();
    app->timing = false;
    return {handled - t, listPainted - t, settled - t, counter.paints};
}

// The saves and the updates apart, for a profiler
// (--toggle-collect='*timedSave*' or '*timedUpdate*').
[[gnu::noinline]] Span timedSave(QPushButton *button, PaintCounter &counter)
{
    return timedClick(button, counter);
}

[[gnu::noinline]] Span timedUpdate(QPushButton *button, PaintCounter &counter)
{
    return timedClick(button, counter);
}

// The temporary folder of the store's copy, removed on the way out.
QTemporaryDir *g_copyFolder = nullptr;

[[noreturn]] void fail(const char *what, int op, const QString &detail = QString())
{
    if (g_copyFolder)
        g_copyFolder->remove();
    std::fprintf(stderr, "bench_wordentry: %s (operation %d)%s%s\n", what, op, detail.isEmpty() ? "" : ": ",
                 qPrintable(detail));
    std::_Exit(1);
}

// The list after a save or update: the word at its row, selected, in view,
// and painted since the click.
void verify(const nivra::DictWindow &w, const PaintCounter &counter, int index, const QString &headword, int op)
{
    const nivra::GradientListBox *list = w.controls().cmbmain;
    if (w.panelMode() != nivra::DictWindow::PanelMode::Lookup)
        fail("the panel did not close", op);
    if (!list->isVisible())
        fail("the list is not shown", op);
    if (list->ListIndex() != index)
        fail("the saved word is not selected", op,
             QStringLiteral("selected %1, expected %2").arg(list->ListIndex()).arg(index));
    if (list->List(index) != headword)
        fail("the list does not hold the word at its row", op, list->List(index) + QStringLiteral(" != ") + headword);
    const int top = list->TopIndex();
    if (index < top || index >= top + list->VisibleRowCount() || !list->rect().intersects(list->ItemRect(index)))
        fail("the saved word is not in view", op,
             QStringLiteral("row %1, view from %2, %3 rows").arg(index).arg(top).arg(list->VisibleRowCount()));
    if (counter.paints == 0)
        fail("the list was not repainted after the click", op);
}

// Whether the list still had a paint to come when the span ended: then the
// span ended too soon.
int repaintedLater(PaintCounter &counter)
{
    const int before = counter.paints;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return counter.paints > before ? 1 : 0;
}

void report(const char *what, const std::vector<Span> &spans, int repaintedLater)
{
    std::vector<double> handled, listPainted, settled;
    int listPaints = 0;
    for (const Span &s : spans) {
        handled.push_back(s.handled);
        listPainted.push_back(s.listPainted);
        settled.push_back(s.settled);
        listPaints += s.listPaints;
    }
    std::printf("  %-16s median %7.3f ms, 90th percentile %7.3f ms, max %7.3f ms\n", what, quantile(settled, 0.5),
                quantile(settled, 0.9), quantile(settled, 1));
    std::printf("  %-16s medians: click handled %.3f ms, its paints done %.3f ms; list paints %d in %zu spans,"
                " again after the span in %d\n",
                "", quantile(handled, 0.5), quantile(listPainted, 0.5), listPaints, spans.size(), repaintedLater);
}

QtMessageHandler g_defaultMessages = nullptr;

// The offscreen platform says so at every change of the window's height.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    g_defaultMessages(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <store folder> [operations=200]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int operations = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    g_defaultMessages = qInstallMessageHandler(quietOffscreenWarnings);
    TimedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!qEnvironmentVariableIsSet("NIVRA_PROGRAM_DIR"))
        qputenv("NIVRA_PROGRAM_DIR", QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).toLocal8Bit());

    // Only the copy is ever written.
    QTemporaryDir copyFolder;
    const QString source = folder + QStringLiteral("/Divev.mdb");
    if (!copyFolder.isValid() || !QFile::exists(source)
        || !QFile::copy(source, copyFolder.filePath(QStringLiteral("Divev.mdb")))) {
        std::fprintf(stderr, "bench_wordentry: cannot copy %s into a temporary folder\n", qPrintable(source));
        return 1;
    }
    g_copyFolder = &copyFolder;
    qputenv("NIVRA_STORE_DIR", copyFolder.path().toLocal8Bit());

    // As the program starts.
    nivra::PrewarmStore(nivra::DictForms::firstListQuery());
    nivra::installApplicationStyle();
    nivra::installApplicationFonts();
    nivra::DictForms forms;
    nivra::DictWindow &w = forms.frmdict();
    nivra::GradientListBox *list = w.controls().cmbmain;
    FirstPaint firstPaint;
    firstPaint.list = list;
    list->installEventFilter(&firstPaint);
    forms.start();
    // The settings may bring up the English-to-Hindi window first.
    if (!w.isVisible())
        forms.frmengdict().mnuhindi_Click();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &app, [] { QCoreApplication::exit(1); });
    giveUp.start(120000);
    const int started = app.exec();
    giveUp.stop();
    if (started != 0 || firstPaint.at == 0 || list->ListCount() == 0) {
        std::fprintf(stderr, "bench_wordentry: the Hindi-to-English list never painted with words in it\n");
        return 1;
    }
    const int startCount = list->ListCount();
    const int pauseMs = qEnvironmentVariableIsSet("NIVRA_BENCH_PAUSE_MS") ? qEnvironmentVariableIntValue("NIVRA_BENCH_PAUSE_MS")
                                                                          : kPauseMs;
    runEventLoopFor(500);

    PaintCounter counter;
    list->installEventFilter(&counter);
    const auto &c = w.controls();

    std::vector<Span> saves;
    int savesRepaintedLater = 0;
    for (int op = 0; op < operations; ++op) {
        w.mnuaddnew_Click();
        if (w.panelMode() != nivra::DictWindow::PanelMode::Adding)
            fail("the add panel did not open", op);
        const QString headword = newHeadword(op);
        nivra::setEntryText(c.txthindiword, headword);
        nivra::setEntryText(c.txtengword, QStringLiteral("a new sense, number %1").arg(op));
        const int index = int(c.txtNo->text().toLongLong()) - 1;
        if (index != list->ListCount())
            fail("the proposed number is not the next row", op, c.txtNo->text());
        runEventLoopFor(pauseMs);
        saves.push_back(timedSave(c.cmdsave, counter));
        verify(w, counter, index, headword, op);
        savesRepaintedLater += repaintedLater(counter);
    }
    if (list->ListCount() != startCount + operations)
        fail("the list did not grow by a word a save", operations);
    if (!app.ms.empty())
        app.print("saves", operations);

    std::mt19937 random(20240611);
    std::vector<Span> updates;
    int updatesRepaintedLater = 0;
    for (int op = 0; op < operations; ++op) {
        // The word is in view and painted before it is double-clicked.
        const int index = std::uniform_int_distribution<int>(0, list->ListCount() - 1)(random);
        list->SetListIndex(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        w.cmbmain_DblClick();
        if (w.panelMode() != nivra::DictWindow::PanelMode::Editing)
            fail("the edit panel did not open", op);
        if (c.txteditno->text().toLongLong() != index + 1)
            fail("the edit panel opened another row", op, c.txteditno->text());
        // A corrected headword: one the list has not shaped yet.
        const QString headword = nivra::entryText(c.txtedithindi) + QStringLiteral("k") + QString::number(op % 10);
        nivra::setEntryText(c.txtedithindi, headword);
        nivra::setEntryText(c.txtediteng, QStringLiteral("a corrected sense, number %1").arg(op));
        runEventLoopFor(pauseMs);
        updates.push_back(timedUpdate(c.cmdupdate, counter));
        verify(w, counter, index, headword, op);
        updatesRepaintedLater += repaintedLater(counter);
    }
    if (list->ListCount() != startCount + operations)
        fail("an update changed the number of words", operations);
    if (!app.ms.empty())
        app.print("updates", operations);

    std::printf("store %s: %d headwords in the Hindi-to-English list, a copy written; %d saves then %d updates,"
                " each clicked with QTest::mouseClick and timed to the window settled\n",
                qPrintable(folder), startCount, operations, operations);
    report("save a pair:", saves, savesRepaintedLater);
    report("update a pair:", updates, updatesRepaintedLater);
    std::fflush(stdout);
    nivra::CloseStore();
    // The windows' own shutdown would save their placement in the settings.
    copyFolder.remove();
    std::_Exit(0);
}
