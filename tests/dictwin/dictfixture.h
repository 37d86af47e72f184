// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/programend.h"
#include "shell/settingsstore.h"
#include "store/erpstore.h"
#include "store/recordset.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

// Hindi headwords (Kruti Dev codes) and their translations: "d" is the code
// the phonetic key "k" gives. Past the sixth, "xk000", "xk001" ...
inline QList<QPair<QString, QString>> hindiPairs(int count)
{
    QList<QPair<QString, QString>> pairs;
    const QStringList heads{"vkx", "ikuh", "dey", "dye", "ehr", "Mj"};
    for (int i = 0; i < count; ++i) {
        const QString head = i < heads.size() ? heads.at(i) : QStringLiteral("xk%1").arg(i, 3, 10, QLatin1Char('0'));
        pairs.append({head, QStringLiteral("english %1").arg(i + 1)});
    }
    return pairs;
}

// A temporary store holding the given pairs, and the program's two windows
// started on it with no stored settings.
class DictFixture
{
public:
    using Pairs = QList<QPair<QString, QString>>;

    // rowsAhead: how many words the store's worker reads ahead.
    DictFixture(const Pairs &hindi, const Pairs &english, int rowsAhead = 50000)
    {
        QVERIFY(m_dir.isValid());
        qputenv("NIVRA_STORE_DIR", m_dir.path().toLocal8Bit());
        QFile::remove(nivra::SettingsStore(QStringLiteral("Nivra")).fileName());
        nivra::OpenStore();
        write(nivra::store::hindiToEnglishQueries(), hindi);
        write(nivra::store::englishToHindiQueries(), english);
        nivra::CloseStore();
        // As the program starts: the store opens, and the first window's
        // words are read, on a worker while the windows are built.
        nivra::PrewarmStore(nivra::DictForms::firstListQuery(), rowsAhead);
        forms = std::make_unique<nivra::DictForms>();
        forms->start();
    }

    ~DictFixture()
    {
        forms.reset();
        nivra::CloseStore();
        qunsetenv("NIVRA_STORE_DIR");
    }

    nivra::DictWindow &hindi() { return forms->frmdict(); }
    nivra::DictWindow &english() { return forms->frmengdict(); }

    // Shows the window, waits for its first activation and gives it the focus.
    static void activate(nivra::DictWindow &w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(w.activated());
    }

    std::unique_ptr<nivra::DictForms> forms;

private:
    static void write(const nivra::store::TableQueries &t, const Pairs &pairs)
    {
        using namespace nivra::store;
        Transaction transaction(*nivra::StoreConnection);
        Recordset rs;
        rs.Open(plainQuery(t, t.allRows), nivra::StoreConnection, adOpenKeyset, adLockOptimistic);
        int n = 0;
        for (const auto &p : pairs) {
            rs.AddNew();
            rs.setField(0, ++n);
            rs.setField(1, p.first);
            rs.setField(2, p.second);
            rs.Update();
        }
        rs.Close();
        transaction.commit();
    }

    QTemporaryDir m_dir;
};

// Answers the next message dialog with the named button.
inline void answerNextMessage(const QString &button, QString *text = nullptr)
{
    QTimer::singleShot(0, [button, text] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            answerNextMessage(button, text);
            return;
        }
        if (text) {
            if (auto *label = dialog->findChild<QWidget *>(QStringLiteral("lblMessage")))
                *text = label->property("text").toString();
        }
        if (auto *b = dialog->findChild<QAbstractButton *>(button))
            b->click();
    });
}
