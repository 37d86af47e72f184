#include "shell/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>
#include <cstdio>
#include <unistd.h>

namespace nivra {

namespace {

const QByteArray kActivate = "activate\n";
const QByteArray kAnswer = "ok\n";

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
            socket.write(kActivate);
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
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivate) {
                emit activationRequested();
                socket->write(kAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace nivra
