#include "shell/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>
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
    if (m_folder.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock"));
    // Only a dead holder makes the lock stale, never its age: a copy may run for weeks.
    m_lock->setStaleLockTime(0);
    m_locked = m_lock->tryLock(0);
    m_prevInstance = !m_locked && m_lock->error() == QLockFile::LockFailedError;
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

bool SingleInstance::activatePrevious(int timeoutMs)
{
    if (m_folder.isEmpty())
        return false;
    QElapsedTimer clock;
    clock.start();
    // The earlier copy may still be starting up: its socket comes a moment after its lock.
    while (clock.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(qMax(1, int(timeoutMs - clock.elapsed())))) {
            socket.write(kActivate);
            socket.waitForBytesWritten(qMax(1, int(timeoutMs - clock.elapsed())));
            QByteArray reply;
            while (!reply.endsWith('\n') && clock.elapsed() < timeoutMs
                   && socket.waitForReadyRead(qMax(1, int(timeoutMs - clock.elapsed()))))
                reply += socket.readAll();
            if (reply == kAnswer)
                return true;
        }
        ::usleep(50 * 1000);
    }
    // Nobody answers: the holder is hung or its process id was reused. This copy takes over.
    if (m_lock && m_lock->removeStaleLockFile())
        m_locked = m_lock->tryLock(0);
    return false;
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
