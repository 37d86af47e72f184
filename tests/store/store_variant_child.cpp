// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on the store folder named on its command line, as the
// program itself starts (store opened and the first list read ahead on a
// worker, first window shown and activated), switches to the English window
// and back so that both word tables are read, then checks what the two
// lists show against the pairs of variantpairs.h. Prints one line:
//   opened             both lists whole, each translation checked fits its headword
//   refused: <text>    the start ended with this message to the user
//   wrong: <text>      the store opened but a list or translation is wrong
//   stuck: <text>      the start never finished while events still ran
// and exits 0, 3, 4 or 5 for them. The step reached and the row counts go
// to standard error.
#include "variantpairs.h"

#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "shell/programend.h"
#include "store/erpstore.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace nivra;

namespace {

constexpr int kExitOpened = 0;
constexpr int kExitRefused = 3;
constexpr int kExitWrong = 4;
constexpr int kExitStuck = 5;

// Longer than any start on a small store takes; the parent kills the child
// later still, so a start blocked outside the event loop shows as a hang.
constexpr int kStepLimitMs = 20000;

struct Run {
    bool ended = false;
    int endCode = -1;
    QString reported;
    QStringList notices; // message boxes the program showed on the way
};

Run run;

// Closes any message box the program puts up, noting its text: a store that
// opens correctly shows none, and one left open would stop the child.
void watchForMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QString text;
        if (QWidget *label = modal->findChild<QWidget *>(QStringLiteral("lblMessage")))
            text = label->property("text").toString();
        run.notices << (text.isEmpty() ? modal->windowTitle() : text);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(20);
}

// Runs events until `done` holds or the program ended; false on time out.
bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(kStepLimitMs);
    while (!run.ended && !done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Calls a handler of the program, which may end the program.
void step(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ProgramEnded &) {
    }
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Every headword of a window's list in serial order, and the translation the
// window shows for a spread of them, including the first and the last.
// Returns what is wrong, or an empty text.
QString checkWindow(DictWindow &w, const char *table, QString (*headword)(qint64),
                    QString (*translation)(const QString &))
{
    GradientListBox *list = w.controls().cmbmain;
    const int count = list->ListCount();
    std::fprintf(stderr, "store-variant-child: %s %d rows\n", table, count);
    for (int k = 0; k < count; ++k) {
        if (list->List(k) != headword(k + 1))
            return QStringLiteral("%1 list position %2 shows \"%3\", not \"%4\"")
                .arg(QLatin1String(table)).arg(k).arg(list->List(k), headword(k + 1));
    }
    if (count == 0)
        return QString();
    QList<int> sample;
    const int stride = qMax(1, count / 10);
    for (int k = 0; k < count; k += stride)
        sample << k;
    sample << count - 1;
    for (int k : std::as_const(sample)) {
        step([&] {
            list->SetListIndex(k);
            w.cmbmain_Click();
        });
        const QString shown = w.controls().lbltrans2->toPlainText();
        const QString expected = translation(list->List(k));
        if (shown != expected)
            return QStringLiteral("%1 headword \"%2\" shows the translation \"%3\"")
                .arg(QLatin1String(table), list->List(k), shown);
    }
    return QString();
}

void reached(const char *what)
{
    std::fprintf(stderr, "store-variant-child: step %s\n", what);
}

int finish(int code, const QString &line)
{
    std::printf("%s\n", qPrintable(oneLine(line)));
    std::fflush(stdout);
    return code;
}

int startAndCheck()
{
    // The real start, apart from the single-instance check: several children
    // run side by side and must not hand over to each other.
    PrewarmStore(DictForms::firstListQuery());
    installApplicationStyle();
    installApplicationFonts();
    DictForms forms;
    forms.setFatalReporter([](const QString &m) { run.reported = m; });
    // "No store yet" makes an empty one: that notice is expected.
    forms.setNoticeReporter([](const QString &) {});
    setEndProgramHandler([](int code) {
        run.ended = true;
        run.endCode = code;
    });
    watchForMessageBoxes();

    reached("Hindi window");
    step([&] { forms.start(); });
    if (!waitFor([&] { return forms.frmdict().activated(); }))
        return finish(kExitStuck, QStringLiteral("stuck: the Hindi window never activated"));
    if (!run.ended) {
        reached("English window");
        step([&] { forms.frmdict().mnuenglish_Click(); });
        if (!waitFor([&] { return forms.frmengdict().activated(); }))
            return finish(kExitStuck, QStringLiteral("stuck: the English window never activated"));
    }
    if (!run.ended) {
        reached("back to the Hindi window");
        step([&] { forms.frmengdict().mnuhindi_Click(); });
        if (!waitFor([&] { return forms.frmdict().isVisible(); }))
            return finish(kExitStuck, QStringLiteral("stuck: the Hindi window never came back"));
    }
    if (run.ended) {
        if (run.endCode == 1 && !run.reported.isEmpty())
            return finish(kExitRefused, QStringLiteral("refused: ") + run.reported);
        return finish(kExitWrong, QStringLiteral("wrong: the program ended with code %1 saying \"%2\"")
                                      .arg(run.endCode).arg(run.reported));
    }

    reached("reading both lists");
    QString fault = checkWindow(forms.frmdict(), "dict", variantpairs::hindiHeadword, variantpairs::hindiTranslation);
    if (fault.isEmpty())
        fault = checkWindow(forms.frmengdict(), "Dicteng", variantpairs::englishHeadword,
                            variantpairs::englishTranslation);
    if (fault.isEmpty() && run.ended)
        fault = QStringLiteral("the program ended while the lists were read, saying \"%1\"").arg(run.reported);
    if (fault.isEmpty() && !run.notices.isEmpty())
        fault = QStringLiteral("a message box said \"%1\"").arg(run.notices.join(QStringLiteral("\", \"")));
    setEndProgramHandler({});
    if (!fault.isEmpty())
        return finish(kExitWrong, QStringLiteral("wrong: ") + fault);
    return finish(kExitOpened, QStringLiteral("opened"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <store folder>\n", argv[0]);
        return 2;
    }
    qputenv("NIVRA_STORE_DIR", argv[1]);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = startAndCheck();
    CloseStore();
    return code;
}
