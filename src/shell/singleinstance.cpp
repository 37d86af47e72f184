// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/singleinstance.h"

#include "shell/commandline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <sys/stat.h>
#include <cstdio>
#include <unistd.h>

namespace nivra {

namespace {

const QByteArray kActivate = "activate\n";
const QByteArray kAnswer = "ok\n";
const QByteArray kWordPrefix = "word ";
// The most a request may hold: the activate line and a word line of
// kMaxLookupLength characters in UTF-8. A connection that sends more is
// not read any further.
constexpr qint64 kMaxRequestBytes = 16 + 4 * kMaxLookupLength;
// How long the first copy waits for a word line that was not in the same
// read as the activate line before it activates without one. The later
// copy writes both at once and closes once answered, so this bounds only
// a peer that does neither.
constexpr int kWordWaitMs = 2000;

bool isPrivateFolder(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString privateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(QString::fromLocal8Bit(runtime)))
        return QString::fromLocal8Bit(runtime);

    const QString folder = QDir::tempPath() + QStringLiteral("/nivra-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

SingleInstance::SingleInstance(const QString &appKey, QObject *parent)
    : QObject(parent)
    , m_folder(privateRuntimeFolder())
    , m_key(appKey)
{
    if (m_folder.isEmpty()) {
        std::fprintf(stderr,
                     "nivra: no folder only this user can write was found for the single-instance lock "
                     "(XDG_RUNTIME_DIR is unset or not private, and %s/nivra-%u cannot be made private); "
                     "another copy of the program may start beside this one\n",
                     qPrintable(QDir::tempPath()), unsigned(::getuid()));
        return;
    }
    m_lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock"));
    // Only a dead holder makes the lock stale, never its age: a copy may run for weeks.
    m_lock->setStaleLockTime(0);
    m_locked = m_lock->tryLock(0);
    m_prevInstance = !m_locked && m_lock->error() == QLockFile::LockFailedError;
    if (!m_locked && !m_prevInstance)
        std::fprintf(stderr, "nivra: the single-instance lock %s cannot be taken; another copy of the program "
                             "may start beside this one\n",
                     qPrintable(m_lock->fileName()));
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    if (m_lock && m_locked)
        m_lock->unlock();
}

QString SingleInstance::socketPath() const
{
    return m_folder + QLatin1Char('/') + m_key + QStringLiteral(".socket");
}

// The holder of the lock is gone (the lock is free, or its process has
// ended) and this copy now holds it.
bool SingleInstance::tookOver()
{
    if (!m_lock->tryLock(0))
        return false;
    m_locked = true;
    m_prevInstance = false;
    return true;
}

void SingleInstance::noticeWaiting(QElapsedTimer &clock, int noticeAfterMs, bool &noticed)
{
    if (noticed || clock.elapsed() < noticeAfterMs)
        return;
    qint64 pid = 0;
    QString host, app;
    m_lock->getLockInfo(&pid, &host, &app);
    std::fprintf(stderr, "nivra: the copy of the program already running (process %lld) has not answered for "
                         "%d seconds; waiting for it to bring up its window\n",
                 static_cast<long long>(pid), noticeAfterMs / 1000);
    noticed = true;
}

void SingleInstance::setWordToHandOver(const QString &word)
{
    m_wordToHandOver = lookupText({word});
}

bool SingleInstance::activatePrevious(int noticeAfterMs)
{
    if (m_folder.isEmpty() || !m_lock)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool noticed = false;
    // The earlier copy may still be starting up (its socket comes a moment
    // after its lock), or be busy for a while: as long as it lives and holds
    // the lock, it is the one to answer, however long that takes. One
    // request is sent per connection and waited for, so a busy copy finds
    // one request, not a pile of them, when it comes back.
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            // Both lines in one write, so the earlier copy reads them together.
            QByteArray request = kActivate;
            if (!m_wordToHandOver.isEmpty())
                request += kWordPrefix + m_wordToHandOver.toUtf8() + '\n';
            socket.write(request);
            socket.flush();
            QByteArray reply;
            while (socket.state() == QLocalSocket::ConnectedState || socket.bytesAvailable()) {
                if (socket.bytesAvailable() || socket.waitForReadyRead(250)) {
                    reply += socket.readAll();
                    if (reply.endsWith('\n'))
                        break;
                    continue;
                }
                if (tookOver())
                    return false;
                noticeWaiting(clock, noticeAfterMs, noticed);
            }
            if (reply == kAnswer)
                return true;
        }
        if (tookOver())
            return false;
        noticeWaiting(clock, noticeAfterMs, noticed);
        ::usleep(50 * 1000);
    }
}

bool SingleInstance::listen()
{
    if (!m_locked)
        return false;
    // Holding the lock means no live copy listens: a socket file here is a crashed copy's.
    QLocalServer::removeServer(socketPath());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(socketPath());
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection())
        serve(socket);
}

// One request: the activate line, answered at once as it always was, then
// the word line if one comes. The request is acted on once, when the word
// line is read, or when the peer closes or stops without one.
void SingleInstance::serve(QLocalSocket *socket)
{
    struct Request
    {
        bool activated = false;
        bool done = false;
    };
    auto request = std::make_shared<Request>();
    socket->setReadBufferSize(kMaxRequestBytes);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);

    const auto finish = [this, socket, request](const QString &word) {
        if (request->done)
            return;
        request->done = true;
        socket->disconnectFromServer();
        if (!request->activated)
            return;
        if (word.isEmpty())
            emit activationRequested();
        else
            emit lookUpRequested(word);
    };
    const auto read = [socket, request, finish] {
        if (request->done)
            return;
        if (!request->activated) {
            if (!socket->canReadLine()) {
                // A full buffer without a line break will never make one.
                if (socket->bytesAvailable() >= kMaxRequestBytes)
                    finish(QString());
                return;
            }
            if (socket->readLine(kMaxRequestBytes) != kActivate) {
                finish(QString());
                return;
            }
            request->activated = true;
            socket->write(kAnswer);
            socket->flush();
            QTimer::singleShot(kWordWaitMs, socket, [finish] { finish(QString()); });
        }
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() >= kMaxRequestBytes)
                finish(QString());
            return;
        }
        // The word is only ever looked up: plain text, on one line.
        const QByteArray line = socket->readLine(kMaxRequestBytes);
        const bool isWord = line.startsWith(kWordPrefix) && line.endsWith('\n');
        finish(isWord ? lookupText({QString::fromUtf8(line.sliced(kWordPrefix.size()).chopped(1))}) : QString());
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    connect(socket, &QLocalSocket::disconnected, this, [read, finish] {
        // What came before the close is read first.
        read();
        finish(QString());
    });
    read();
}

} // namespace nivra
