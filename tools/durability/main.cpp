// SPDX-License-Identifier: GPL-3.0-or-later
// nivra-durability: kills the dictionary with SIGKILL, again and again,
// while it saves and corrects word pairs, and after every kill holds the
// store to what the program had reported as saved.
//
//   build/bin/nivra-durability 1000 [seed]    # the figure: about 12 minutes
//   build/bin/nivra-durability --child <store folder> <seed> <first id>
//
// One store, in a temporary folder, grows from kill to kill. Each kill lands
// at a random moment: most within 1.5 s of the child's first confirmed
// write, some during its start-up. The store is then opened afresh through
// the program's own store layer and checked: the engine's integrity check,
// serial numbers 1..N in each table, every pair confirmed before the kill
// still there with its texts (or with the texts of a correction that was
// under way), no pair with the Hindi of one write and the English of
// another, and no row more than the writes account for.

#include "child.h"

#include "store/connection.h"
#include "store/statement.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace {

// Kills after the first confirmed write land within this long of it.
constexpr int kWritingWindowMs = 1500;
// One kill in this many is aimed at the start-up instead.
constexpr int kStartupShare = 5;
// A child that has confirmed nothing by then is stuck.
constexpr int kHangMs = 60000;

struct Write
{
    bool saved = false; // else attempted
    int table = 0;      // 0: dict, 1: Dicteng
    bool add = false;   // else update
    qint64 sno = 0;
    qint64 id = 0;
};

const char *const kTables[] = {"dict", "Dicteng"};

std::optional<Write> parseLine(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    if (f.size() != 5 || (f[0] != "attempt" && f[0] != "saved") || (f[2] != "add" && f[2] != "update"))
        return std::nullopt;
    Write w;
    w.saved = f[0] == "saved";
    w.table = f[1] == kTables[0] ? 0 : f[1] == kTables[1] ? 1 : -1;
    w.add = f[2] == "add";
    bool okSno = false, okId = false;
    w.sno = f[3].toLongLong(&okSno);
    w.id = f[4].toLongLong(&okId);
    if (w.table < 0 || !okSno || !okId)
        return std::nullopt;
    return w;
}

struct Figures
{
    int kills = 0;
    int startupKills = 0;  // before the windows were ready
    int midWriteKills = 0; // between "attempt" and "saved"
    int midWriteLanded = 0;
    qint64 saves = 0;
    qint64 updates = 0;
    int lost = 0;
    int torn = 0;
    int integrity = 0;
    int gaps = 0;
    int stray = 0;       // rows no write accounts for
    int misnumbered = 0; // a write announced for a row it cannot write
    int childFailures = 0;

    int faults() const { return lost + torn + integrity + gaps + stray + misnumbered + childFailures; }
};

Figures figures;

void fault(const QString &what)
{
    static int shown = 0;
    if (++shown <= 50)
        std::fprintf(stderr, "kill %d: %s\n", figures.kills, qPrintable(what));
}

// What the store must hold: per table, the id of the pair of each serial
// number, as confirmed by the child or found by the last check; and the one
// write under way when the kill landed, if any.
using Rows = std::map<qint64, qint64>;
Rows rowsOf[2];

qint64 nextSerial(const Rows &rows)
{
    return rows.empty() ? 1 : rows.rbegin()->first + 1;
}

std::optional<Write> underWay;

void follow(const Write &w)
{
    Rows &rows = rowsOf[w.table];
    if (w.add ? w.sno != nextSerial(rows) : !rows.count(w.sno)) {
        ++figures.misnumbered;
        fault(QStringLiteral("%1 %2 announced for row %3 of %4 rows")
                  .arg(QLatin1String(kTables[w.table]), w.add ? QStringLiteral("add") : QStringLiteral("update"))
                  .arg(w.sno)
                  .arg(rows.size()));
        underWay.reset();
        return;
    }
    if (!w.saved) {
        underWay = w;
        return;
    }
    underWay.reset();
    rows[w.sno] = w.id;
    ++(w.add ? figures.saves : figures.updates);
}

// The id in "h123" or "e123", or -1.
qint64 idOf(const QString &text, QChar prefix)
{
    if (!text.startsWith(prefix))
        return -1;
    bool ok = false;
    const qint64 id = text.mid(1).toLongLong(&ok);
    return ok && id >= 0 ? id : -1;
}

void checkTable(nivra::store::Connection &c, int t)
{
    using nivra::store::Statement;
    Rows &rows = rowsOf[t];
    const QString name = QLatin1String(kTables[t]);
    Statement s(c.handle(), QStringLiteral("SELECT Sno, Hindi_word, english_word FROM %1 ORDER BY Sno").arg(name));
    // Held by serial number, so that one missing row does not make every
    // row after it look wrong.
    Rows found;
    qint64 previous = 0;
    while (s.step()) {
        const qint64 sno = s.column(0).toLongLong();
        const QString hindi = s.column(1).toString();
        const QString english = s.column(2).toString();
        if (sno != previous + 1) {
            ++figures.gaps;
            fault(QStringLiteral("%1: row %2 follows row %3").arg(name).arg(sno).arg(previous));
        }
        previous = sno;
        const qint64 h = idOf(hindi, QLatin1Char('h'));
        const qint64 e = idOf(english, QLatin1Char('e'));
        if (h < 0 || h != e) {
            ++figures.torn;
            fault(QStringLiteral("%1 row %2 pairs \"%3\" with \"%4\"").arg(name).arg(sno).arg(hindi, english));
        }
        found[sno] = h;
    }

    const bool pendingHere = underWay && underWay->table == t;
    for (const auto &[sno, id] : rows) {
        const auto row = found.find(sno);
        if (row == found.end()) {
            ++figures.lost;
            fault(QStringLiteral("%1 row %2 (pair %3) is gone").arg(name).arg(sno).arg(id));
        } else if (row->second == id || row->second < 0) {
            continue; // as confirmed, or already counted as torn
        } else if (pendingHere && !underWay->add && underWay->sno == sno && row->second == underWay->id) {
            ++figures.midWriteLanded;
        } else {
            ++figures.lost;
            fault(QStringLiteral("%1 row %2 holds pair %3 instead of %4").arg(name).arg(sno).arg(row->second).arg(id));
        }
    }
    const qint64 adding = nextSerial(rows);
    const size_t allowed = rows.size() + (pendingHere && underWay->add ? 1 : 0);
    if (found.size() > allowed) {
        figures.stray += int(found.size() - allowed);
        fault(QStringLiteral("%1 has %2 rows; the writes account for %3").arg(name).arg(found.size()).arg(allowed));
    } else if (pendingHere && underWay->add && found.count(adding)) {
        if (found[adding] == underWay->id) {
            ++figures.midWriteLanded;
        } else {
            ++figures.stray;
            fault(QStringLiteral("%1 row %2 holds pair %3, not the one being added").arg(name).arg(adding).arg(found[adding]));
        }
    }
    // The next child starts on the store as it is.
    rows = found;
}

void checkStore()
{
    if (!QFileInfo::exists(nivra::store::storeFilePath())) {
        // Killed before the store was made: only then may it be missing.
        const size_t expected = rowsOf[0].size() + rowsOf[1].size();
        if (expected > 0) {
            figures.lost += int(expected);
            fault(QStringLiteral("the store file is gone"));
        }
        return;
    }
    nivra::store::Connection c;
    try {
        c.Open(nivra::store::storeConnectionString());
        nivra::store::Statement check(c.handle(), QStringLiteral("PRAGMA integrity_check"));
        QStringList report;
        while (check.step())
            report << check.column(0).toString();
        if (report != QStringList{QStringLiteral("ok")}) {
            ++figures.integrity;
            fault(QStringLiteral("integrity check: ") + report.join(QStringLiteral("; ")));
        }
        checkTable(c, 0);
        checkTable(c, 1);
    } catch (const nivra::store::StoreError &e) {
        ++figures.integrity;
        fault(QStringLiteral("the store cannot be read: ") + e.message());
    }
}

// Why the writer stopped, from its standard error: its own report, or
// failing that the last thing Qt or the engine said.
QString writerReport(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(f.readAll()).trimmed().split(QLatin1Char('\n'));
    const QStringList own = lines.filter(QStringLiteral("nivra-durability child:"));
    return own.isEmpty() ? lines.last() : own.join(QStringLiteral("; "));
}

struct Child
{
    pid_t pid = -1;
    int out = -1;
};

Child spawn(const QStringList &args, const QString &errorFile)
{
    std::vector<QByteArray> text;
    text.push_back(QFile::encodeName(QCoreApplication::applicationFilePath()));
    for (const QString &a : args)
        text.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : text)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        qFatal("pipe: %s", strerror(errno));
    const int err = open(QFile::encodeName(errorFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = fork();
    if (pid < 0)
        qFatal("fork: %s", strerror(errno));
    if (pid == 0) {
        // A parent that ends (a test's time-out) takes the writer with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(pipeFds[1], STDOUT_FILENO);
        if (err >= 0)
            dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (err >= 0)
        close(err);
    return {pid, pipeFds[0]};
}

// Takes the whole lines out of `buffer`, in order.
QList<QByteArray> takeLines(QByteArray &buffer)
{
    QList<QByteArray> lines;
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        lines << buffer.left(end);
        buffer.remove(0, end + 1);
    }
    return lines;
}

int runParent(int kills, quint64 seed)
{
    QTemporaryDir work;
    if (!work.isValid())
        qFatal("no temporary folder");
    // The children get folders of their own for settings and runtime files:
    // nothing of the user's is read or written.
    const QString storeDir = work.filePath(QStringLiteral("store"));
    const QString runtime = work.filePath(QStringLiteral("runtime"));
    const QString config = work.filePath(QStringLiteral("config"));
    const QString errorFile = work.filePath(QStringLiteral("child.err"));
    QDir().mkpath(storeDir);
    QDir().mkpath(runtime);
    QDir().mkpath(config);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("NIVRA_STORE_DIR", QFile::encodeName(storeDir));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    std::mt19937_64 rng(seed);
    QElapsedTimer wall;
    wall.start();
    qint64 nextId = 1;
    double startupMs = 2000; // refined from the children's own start-ups
    int startupsSeen = 0;

    for (int k = 0; k < kills; ++k) {
        figures.kills = k + 1;
        const bool aimAtStartup = rng() % kStartupShare == 0;
        const Child child = spawn({QStringLiteral("--child"), storeDir, QString::number(seed * 1000003 + quint64(k)),
                                   QString::number(nextId)},
                                  errorFile);
        QElapsedTimer since;
        since.start();
        qint64 killAt = aimAtStartup ? qint64(std::uniform_real_distribution<double>(0, startupMs)(rng)) : -1;
        QByteArray buffer;
        std::vector<Write> writes;
        bool ready = false;
        bool ended = false; // the child ended before the kill
        bool hung = false;
        const auto readLines = [&](bool lastRead) {
            for (const QByteArray &line : takeLines(buffer)) {
                if (line == "ready") {
                    ready = true;
                    continue;
                }
                const std::optional<Write> w = parseLine(line);
                if (!w)
                    continue;
                writes.push_back(*w);
                if (w->saved && killAt < 0 && !lastRead) {
                    const qint64 now = since.elapsed();
                    startupMs += (double(now) - startupMs) / ++startupsSeen;
                    killAt = now + qint64(std::uniform_real_distribution<double>(0, kWritingWindowMs)(rng));
                }
            }
        };

        for (;;) {
            const qint64 now = since.elapsed();
            if (killAt >= 0 && now >= killAt)
                break;
            if (killAt < 0 && now >= kHangMs) {
                hung = true;
                break;
            }
            pollfd p{child.out, POLLIN, 0};
            const int rc = poll(&p, 1, int((killAt >= 0 ? killAt : kHangMs) - now));
            if (rc <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = read(child.out, chunk, sizeof chunk);
            if (n <= 0) {
                ended = n == 0;
                if (ended)
                    break;
                continue;
            }
            buffer.append(chunk, n);
            readLines(false);
        }
        kill(child.pid, SIGKILL);
        // What the child wrote just before the kill is still in the pipe.
        for (;;) {
            char chunk[4096];
            const ssize_t n = read(child.out, chunk, sizeof chunk);
            if (n > 0)
                buffer.append(chunk, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        readLines(true);
        close(child.out);
        int status = 0;
        waitpid(child.pid, &status, 0);

        if (ended || hung) {
            ++figures.childFailures;
            fault(QStringLiteral("the writer %1 (%2)")
                      .arg(hung ? QStringLiteral("confirmed nothing in %1 s").arg(kHangMs / 1000)
                                : QStringLiteral("ended on its own, status %1").arg(status),
                           writerReport(errorFile)));
        }
        if (!ready)
            ++figures.startupKills;
        for (const Write &w : writes) {
            nextId = std::max(nextId, w.id + 1);
            follow(w);
        }
        if (underWay)
            ++figures.midWriteKills;
        checkStore();
        underWay.reset();

        if ((k + 1) % 50 == 0 || k + 1 == kills)
            std::printf("%d kills, %lld saves and %lld updates confirmed, %d faults, %.0f s\n", k + 1,
                        figures.saves, figures.updates, figures.faults(), wall.elapsed() / 1000.0);
        std::fflush(stdout);
    }

    const Figures &f = figures;
    std::printf("\nnivra-durability %d %llu\n", kills, static_cast<unsigned long long>(seed));
    std::printf("kills:                    %d (%d in start-up, %d mid-write of which %d landed)\n", f.kills,
                f.startupKills, f.midWriteKills, f.midWriteLanded);
    std::printf("confirmed before a kill:  %lld saves, %lld updates\n", f.saves, f.updates);
    std::printf("rows at the end:          dict %zu, Dicteng %zu\n", rowsOf[0].size(), rowsOf[1].size());
    std::printf("lost pairs:               %d\n", f.lost);
    std::printf("torn pairs:               %d\n", f.torn);
    std::printf("integrity failures:       %d\n", f.integrity);
    std::printf("serial gaps:              %d\n", f.gaps);
    std::printf("rows unaccounted for:     %d\n", f.stray);
    std::printf("misnumbered writes:       %d\n", f.misnumbered);
    std::printf("writer failures:          %d\n", f.childFailures);
    std::printf("wall time:                %.0f s\n", wall.elapsed() / 1000.0);
    return f.faults() == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: nivra-durability <kills> [seed]\n"
                         "       nivra-durability --child <store folder> <seed> <first id>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return durability::runChild(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                                    QByteArray(argv[4]).toLongLong());
    bool ok = false;
    const int kills = argc >= 2 ? QByteArray(argv[1]).toInt(&ok) : 0;
    if (!ok || kills <= 0 || argc > 3)
        return usage();
    const quint64 seed = argc == 3 ? QByteArray(argv[2]).toULongLong() : 1;
    QCoreApplication app(argc, argv);
    return runParent(kills, seed);
}
