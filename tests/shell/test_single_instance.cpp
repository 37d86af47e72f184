#include "shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

using namespace nivra;

namespace {

// Waits for one line from a child process.
QByteArray nextLine(QProcess &p, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!p.canReadLine() && clock.elapsed() < timeoutMs)
        p.waitForReadyRead(100);
    return p.readLine().trimmed();
}

void startChild(QProcess &p, const QString &key)
{
    p.start(QStringLiteral(INSTANCE_CHILD), {key});
    QVERIFY(p.waitForStarted());
}

void stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondCopyHandsOverAndEnds()
    {
        QProcess first, second;
        startChild(first, QStringLiteral("handover"));
        QCOMPARE(nextLine(first), QByteArray("primary"));

        startChild(second, QStringLiteral("handover"));
        QCOMPARE(nextLine(second), QByteArray("handed-over"));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(nextLine(first), QByteArray("activated"));
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    void aKilledCopyNeverBlocksTheNextStart()
    {
        QProcess first, second, third;
        startChild(first, QStringLiteral("killed"));
        QCOMPARE(nextLine(first), QByteArray("primary"));
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));

        // Its lock and socket are still on disk; the next copy takes both over.
        startChild(second, QStringLiteral("killed"));
        QCOMPARE(nextLine(second), QByteArray("primary"));
        startChild(third, QStringLiteral("killed"));
        QCOMPARE(nextLine(third), QByteArray("handed-over"));
        QCOMPARE(nextLine(second), QByteArray("activated"));
        stop(second);
        stop(third);
    }

    void aSocketFileWithoutALiveHolderIsReplaced()
    {
        const QString folder = privateRuntimeFolder();
        QFile stale(folder + QStringLiteral("/leftover.socket"));
        QFile::remove(stale.fileName());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QProcess first;
        startChild(first, QStringLiteral("leftover"));
        QCOMPARE(nextLine(first), QByteArray("primary"));
        stop(first);
    }

    void theLockAndSocketLiveInAFolderOnlyThisUserCanWrite()
    {
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        ::chmod(QFile::encodeName(shared.path()).constData(), 0777);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", shared.path().toLocal8Bit());
        const QString folder = privateRuntimeFolder();
        qputenv("XDG_RUNTIME_DIR", saved);

        QVERIFY(!folder.isEmpty());
        QVERIFY(folder != shared.path());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, ::getuid());
    }

    void theProgramItselfHandsOverToItsRunningCopy()
    {
        QTemporaryDir storeDir;
        QVERIFY(storeDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NIVRA_STORE_DIR"), storeDir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first, second;
        first.setProcessEnvironment(env);
        second.setProcessEnvironment(env);
        first.start(QStringLiteral(NIVRA_PROGRAM), {});
        QVERIFY(first.waitForStarted());
        const QString socket = privateRuntimeFolder() + QStringLiteral("/nivra.socket");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 15000);
        // The first copy opened (and so made) its store on activation.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(storeDir.path() + QStringLiteral("/Divev.mdb")), 15000);

        second.start(QStringLiteral(NIVRA_PROGRAM), {});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));
        QProcess third;
        third.setProcessEnvironment(env);
        third.start(QStringLiteral(NIVRA_PROGRAM), {});
        // After a crash the next start runs rather than handing over to nobody.
        QVERIFY(!third.waitForFinished(3000));
        QCOMPARE(third.state(), QProcess::Running);
        stop(third);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
