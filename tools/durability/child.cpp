// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of the program that nivra-durability kills: both dictionary
// windows on the store, adding and correcting pairs through the windows' own
// handlers, at random and without end. Every write is announced on standard
// output before the handler runs ("attempt ...") and confirmed after it has
// returned with the panel closed ("saved ..."), so that the parent knows,
// whenever the kill lands, what the store must hold.

#include "child.h"

#include "dictwin/dictcontrols.h"
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "dictwin/entrybox.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "store/erpstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <random>
#include <unistd.h>

namespace durability {

namespace {

using nivra::DictWindow;
using Mode = DictWindow::PanelMode;

// One write(2) per line, nothing buffered: a line the parent has not read
// when the kill lands is still in the pipe, and a line not yet written was
// not yet true.
void say(const QString &line)
{
    const QByteArray out = line.toUtf8() + '\n';
    const char *p = out.constData();
    qsizetype left = out.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            _exit(5);
        p += n;
        left -= n;
    }
}

[[noreturn]] void fail(const QString &why)
{
    const QByteArray text = "nivra-durability child: " + why.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.constData(), size_t(text.size()));
    _exit(3);
}

void pump(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitFor(const std::function<bool()> &done, int limitMs, const QString &what)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            fail(QStringLiteral("timed out waiting for %1").arg(what));
        pump(5);
    }
}

QString hindiText(qint64 id) { return QStringLiteral("h%1").arg(id); }
QString englishText(qint64 id) { return QStringLiteral("e%1").arg(id); }

class Writer
{
public:
    Writer(nivra::DictForms &forms, quint64 seed, qint64 firstId)
        : m_forms(forms)
        , m_rng(seed)
        , m_nextId(firstId)
    {
    }

    [[noreturn]] void run()
    {
        m_shown = m_forms.frmdict().isVisible() ? &m_forms.frmdict() : &m_forms.frmengdict();
        waitFor([this] { return m_shown->activated(); }, 60000, QStringLiteral("the first window"));
        say(QStringLiteral("ready"));
        for (;;) {
            const bool english = m_rng() % 2;
            DictWindow &w = show(english);
            const QString table = english ? QStringLiteral("Dicteng") : QStringLiteral("dict");
            if (w.controls().cmbmain->ListCount() > 0 && m_rng() % 2)
                update(w, table);
            else
                add(w, table);
            // Paints and timers run between writes, as they do between a user's.
            pump(int(m_rng() % 4));
        }
    }

private:
    // Switches windows as the menu does, so each table is written by the
    // window that shows it, with its list filled at its first activation.
    DictWindow &show(bool english)
    {
        DictWindow &target = english ? m_forms.frmengdict() : m_forms.frmdict();
        if (&target != m_shown) {
            english ? m_shown->mnuenglish_Click() : m_shown->mnuhindi_Click();
            m_shown = &target;
            waitFor([&target] { return target.activated(); }, 60000, QStringLiteral("the other window"));
        }
        return target;
    }

    void add(DictWindow &w, const QString &table)
    {
        const qint64 id = m_nextId++;
        w.mnuaddnew_Click();
        if (w.panelMode() != Mode::Adding)
            fail(QStringLiteral("%1: the add panel did not open").arg(table));
        const QString sno = w.controls().txtNo->text();
        nivra::setEntryText(w.controls().txthindiword, hindiText(id));
        nivra::setEntryText(w.controls().txtengword, englishText(id));
        const QString what = QStringLiteral("%1 add %2 %3").arg(table, sno).arg(id);
        say(QStringLiteral("attempt ") + what);
        w.cmdsave_Click();
        confirm(w, what, sno.toInt(), english(w) ? englishText(id) : hindiText(id));
    }

    void update(DictWindow &w, const QString &table)
    {
        const qint64 id = m_nextId++;
        nivra::GradientListBox *list = w.controls().cmbmain;
        const int k = int(m_rng() % quint64(list->ListCount()));
        list->SetListIndex(k);
        w.cmbmain_DblClick();
        if (w.panelMode() != Mode::Editing)
            fail(QStringLiteral("%1: the edit panel did not open on item %2").arg(table).arg(k));
        const QString sno = w.controls().txteditno->text();
        if (sno != QString::number(k + 1))
            fail(QStringLiteral("%1: item %2 opened row %3 for editing").arg(table).arg(k).arg(sno));
        nivra::setEntryText(w.controls().txtedithindi, hindiText(id));
        nivra::setEntryText(w.controls().txtediteng, englishText(id));
        const QString what = QStringLiteral("%1 update %2 %3").arg(table, sno).arg(id);
        say(QStringLiteral("attempt ") + what);
        w.cmdupdate_Click();
        confirm(w, what, k + 1, english(w) ? englishText(id) : hindiText(id));
    }

    // A write the store refused leaves its panel open (after a message,
    // which the guard has already turned into a failure).
    void confirm(DictWindow &w, const QString &what, int sno, const QString &headword)
    {
        if (w.panelMode() != Mode::Lookup)
            fail(what + QStringLiteral(": the panel stayed open"));
        const nivra::GradientListBox *list = w.controls().cmbmain;
        if (sno < 1 || sno > list->ListCount() || list->List(sno - 1) != headword)
            fail(what + QStringLiteral(": the list does not show the word at its row"));
        say(QStringLiteral("saved ") + what);
    }

    bool english(const DictWindow &w) const { return &w == &m_forms.frmengdict(); }

    nivra::DictForms &m_forms;
    std::mt19937_64 m_rng;
    qint64 m_nextId;
    DictWindow *m_shown = nullptr;
};

} // namespace

int runChild(int argc, char **argv, const QString &storeDir, quint64 seed, qint64 firstId)
{
    qputenv("NIVRA_STORE_DIR", storeDir.toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A message means a write or a read was refused. Nobody is there to
    // answer it: the child reports it and ends, and the parent counts it.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            QString text = dialog->windowTitle();
            if (auto *label = dialog->findChild<QWidget *>(QStringLiteral("lblMessage")))
                text += QStringLiteral(": ") + label->property("text").toString();
            fail(QStringLiteral("a message came up: ") + text);
        }
    });
    guard.start(20);

    // Started as the program starts, so kills land in its start-up too.
    nivra::PrewarmStore(nivra::DictForms::firstListQuery());
    nivra::installApplicationStyle();
    nivra::installApplicationFonts();
    nivra::DictForms forms;
    // A kill before the first write leaves no store; the next round's start
    // makes one, which is expected here and needs no notice.
    forms.setNoticeReporter([](const QString &) {});
    forms.start();
    Writer(forms, seed, firstId).run();
}

} // namespace durability
