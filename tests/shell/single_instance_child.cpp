// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of a program under the single-instance rule. Prints what happens:
// "handed-over" when an earlier copy answered (then ends), "primary" when this
// copy runs, "activated" each time a later copy asks for the window, and
// "word <text>" each time one asks for a word.
#include "shell/singleinstance.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {
void say(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString key = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("nivra-test");
    nivra::SingleInstance instance(key);
    // "word <text>": the word handed over to an earlier copy.
    if (argc > 3 && qstrcmp(argv[2], "word") == 0)
        instance.setWordToHandOver(QString::fromUtf8(argv[3]));
    if (instance.PrevInstance()) {
        if (instance.activatePrevious(3000)) {
            say("handed-over");
            return 0;
        }
        say("no-answer");
    }
    QObject::connect(&instance, &nivra::SingleInstance::activationRequested, [] { say("activated"); });
    QObject::connect(&instance, &nivra::SingleInstance::lookUpRequested,
                     [](const QString &word) { say(("word " + word).toUtf8().constData()); });
    say(instance.listen() ? "primary" : "not-listening");
    // "busy <ms>": the copy's event loop is held up that long right after it starts.
    if (argc > 3 && qstrcmp(argv[2], "busy") == 0) {
        say("busy");
        QThread::msleep(QByteArray(argv[3]).toULong());
        say("free");
    }
    return app.exec();
}
