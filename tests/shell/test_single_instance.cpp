// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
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

void startChild(QProcess &p, const QString &key, const QStringList &more = {})
{
    p.start(QStringLiteral(INSTANCE_CHILD), QStringList{key} + more);
    QVERIFY(p.waitForStarted());
}

// Sends one request on the socket as a later copy would, and returns the
// answer: what came before a line break or the close.
QByteArray ask(const QString &socketPath, const QByteArray &request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return "not connected";
    socket.write(request);
    socket.waitForBytesWritten(5000);
    QByteArray reply;
    while (!reply.endsWith('\n') && (socket.bytesAvailable() || socket.waitForReadyRead(10000)))
        reply += socket.readAll();
    return reply;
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

    // A copy that is busy for longer than the notice time is still the one
    // that answers: the later copy says it waits, and never starts beside
    // it. Once the busy copy is gone, the waiting one runs instead.
    void aBusyCopyIsWaitedForAsLongAsItLives_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("busy, then free") << false;
        QTest::newRow("busy, then killed") << true;
    }
    void aBusyCopyIsWaitedForAsLongAsItLives()
    {
        QFETCH(bool, killed);
        const QString key = killed ? QStringLiteral("busy-killed") : QStringLiteral("busy-free");
        QProcess first, second;
        startChild(first, key, {QStringLiteral("busy"), QStringLiteral("4500")});
        QCOMPARE(nextLine(first), QByteArray("primary"));
        QCOMPARE(nextLine(first), QByteArray("busy"));
        startChild(second, key);
        // Past the notice, the later copy is still waiting.
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += second.readAllStandardError()).contains("has not answered for 3 seconds"), 8000);
        QCOMPARE(second.state(), QProcess::Running);
        QVERIFY(!second.canReadLine());
        if (killed) {
            ::kill(pid_t(first.processId()), SIGKILL);
            QVERIFY(first.waitForFinished(5000));
            QCOMPARE(nextLine(second), QByteArray("no-answer"));
            QCOMPARE(nextLine(second), QByteArray("primary"));
        } else {
            QCOMPARE(nextLine(first), QByteArray("free"));
            QCOMPARE(nextLine(second), QByteArray("handed-over"));
            QVERIFY(second.waitForFinished(10000));
            // One request, answered once, however long the wait was.
            QCOMPARE(nextLine(first), QByteArray("activated"));
            QVERIFY(!first.waitForReadyRead(500));
        }
        stop(first);
        stop(second);
    }

    // Without a folder for the lock, the program says so and runs alone.
    void noPrivateFolderIsSaid()
    {
        QTemporaryDir shared;
        ::chmod(QFile::encodeName(shared.path()).constData(), 0777);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both places are open to others: the runtime folder, and the folder
        // the program would make under the temporary folder.
        const QString taken = shared.path() + QStringLiteral("/nivra-") + QString::number(::getuid());
        QVERIFY(QDir().mkdir(taken));
        ::chmod(QFile::encodeName(taken).constData(), 0777);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared.path());
        env.insert(QStringLiteral("TMPDIR"), shared.path());
        child.setProcessEnvironment(env);
        startChild(child, QStringLiteral("nofolder"));
        QCOMPARE(nextLine(child), QByteArray("not-listening"));
        QVERIFY(child.readAllStandardError().contains("another copy of the program may start beside this one"));
        stop(child);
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

    // The activate line is answered as it always was; a word line after it
    // is looked up as plain text, one line of bounded length; anything else
    // is never taken for a word.
    void aRequestIsAnsweredAndItsWordReadAsPlainText_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("activate alone, as older copies ask") << QByteArray("activate\n") << QByteArray("ok\n")
                                                              << QByteArray("activated");
        QTest::newRow("a word") << QByteArray("activate\nword water\n") << QByteArray("ok\n")
                                << QByteArray("word water");
        QTest::newRow("a Devanagari word") << QByteArray("activate\nword पानी\n") << QByteArray("ok\n")
                                           << QByteArray("word पानी");
        QTest::newRow("control characters") << QByteArray("activate\nword hot\x01\twater \r\n")
                                            << QByteArray("ok\n") << QByteArray("word hot water");
        QTest::newRow("an over-long word line")
            << QByteArray("activate\nword ").append(QByteArray(5000, 'a')).append('\n') << QByteArray("ok\n")
            << QByteArray("activated");
        QTest::newRow("a word line cut short") << QByteArray("activate\nword wat") << QByteArray("ok\n")
                                               << QByteArray("activated");
        QTest::newRow("another line") << QByteArray("activate\nrun sh -c id\n") << QByteArray("ok\n")
                                      << QByteArray("activated");
        QTest::newRow("a word without activate") << QByteArray("word water\n") << QByteArray() << QByteArray();
    }
    void aRequestIsAnsweredAndItsWordReadAsPlainText()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, said);
        QProcess first;
        startChild(first, QStringLiteral("requests"));
        QCOMPARE(nextLine(first), QByteArray("primary"));
        const QString socket = privateRuntimeFolder() + QStringLiteral("/requests.socket");
        QCOMPARE(ask(socket, request), answer);
        // A request that is not acted on shows in the next one being the
        // first thing said.
        if (said.isEmpty()) {
            QCOMPARE(ask(socket, "activate\n"), QByteArray("ok\n"));
            said = "activated";
        }
        QCOMPARE(nextLine(first), said);
        QVERIFY(!first.waitForReadyRead(300));
        stop(first);
    }

    // A copy from before words were handed over answers the activate line
    // and leaves the word line unread: the later copy, which wrote both at
    // once, ends as handed over all the same.
    void aWordIsHandedToACopyThatKnowsNothingOfWords()
    {
        const QString folder = privateRuntimeFolder();
        QLockFile lock(folder + QStringLiteral("/older.lock"));
        QVERIFY(lock.tryLock(0));
        QLocalServer older;
        QLocalServer::removeServer(folder + QStringLiteral("/older.socket"));
        QVERIFY(older.listen(folder + QStringLiteral("/older.socket")));
        QByteArray received;
        connect(&older, &QLocalServer::newConnection, &older, [&older, &received] {
            QLocalSocket *socket = older.nextPendingConnection();
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [socket, &received] {
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine();
                received += line + socket->readAll();
                if (line == "activate\n") {
                    socket->write("ok\n");
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        });
        QProcess later;
        startChild(later, QStringLiteral("older"), {QStringLiteral("word"), QStringLiteral("पानी")});
        QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 15000);
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(later.readAllStandardOutput(), QByteArray("handed-over\n"));
        QCOMPARE(received, QByteArray("activate\nword पानी\n"));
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
