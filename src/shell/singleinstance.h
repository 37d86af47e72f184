// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;

namespace nivra {

// One running copy of the program per user. The first copy holds a lock file
// and answers on a local socket, both in a folder only this user can enter;
// a later copy finds the lock held, asks the first to bring its window to
// the front (on a word to look up, when it has one) and ends. A lock or
// socket left by a crashed copy is taken over.
//
// On the socket the later copy writes "activate\n", followed by
// "word <UTF-8 text>\n" when it hands a word over, and waits for "ok\n",
// which the first copy writes once it has read the activate line. A copy
// that knows nothing of words answers the same and leaves the word unread.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // appKey names the lock and the socket; tests pass their own.
    explicit SingleInstance(const QString &appKey, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another live copy of the program holds the lock.
    bool PrevInstance() const { return m_prevInstance; }

    // Asks the earlier copy to show its window, and waits for its answer for
    // as long as it lives and holds the lock, saying so on standard error
    // once it has not answered for `noticeAfterMs`. True when it answered;
    // false when its holder is gone and this copy took the lock over (the
    // caller goes on starting), or when there is no lock at all.
    bool activatePrevious(int noticeAfterMs = 3000);

    // The word activatePrevious() hands to the earlier copy; empty for none.
    // Sent as plain text on one line, cut as lookupText() cuts it
    // (shell/commandline.h).
    void setWordToHandOver(const QString &word);

    // Starts answering later copies. Only a copy that holds the lock listens.
    bool listen();

    QString socketPath() const;

signals:
    // A later copy asked this one to bring its visible window to the front.
    void activationRequested();
    // A later copy asked this one to bring up the window that looks `word`
    // up, on it: plain text as lookupText() leaves it, never empty. Said
    // instead of activationRequested().
    void lookUpRequested(const QString &word);

private:
    void onNewConnection();
    void serve(QLocalSocket *socket);
    bool tookOver();
    void noticeWaiting(QElapsedTimer &clock, int noticeAfterMs, bool &noticed);

    QString m_folder;
    QString m_key;
    QString m_wordToHandOver;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    bool m_prevInstance = false;
    bool m_locked = false;
};

// The per-user folder for the lock and the socket: the runtime folder when
// the session has one, else a private folder under the temporary folder.
// Empty when no folder can be made that only this user can write.
QString privateRuntimeFolder();

} // namespace nivra
