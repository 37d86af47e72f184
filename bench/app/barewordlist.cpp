// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 Widgets program does to list words and narrow the list
// as one types: a line edit over a list widget of the headwords in a file
// (one a line). Every change of the text hides the rows that do not start
// with it in lower case. bench_screen times it beside the program.
//
//   bench_bare_wordlist WORDS_FILE        (window title "Bare Qt word list")
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_bare_wordlist WORDS_FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_bare_wordlist: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList words = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt word list"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *search = new QLineEdit(central);
    auto *list = new QListWidget(central);
    list->setUniformItemSizes(true);
    list->addItems(words);
    layout->addWidget(search);
    layout->addWidget(list);
    window.setCentralWidget(central);
    window.resize(480, 560);

    QObject::connect(search, &QLineEdit::textChanged, list, [list](const QString &text) {
        const QString prefix = text.toLower();
        for (int row = 0, rows = list->count(); row < rows; ++row)
            list->setRowHidden(row, !list->item(row)->text().startsWith(prefix));
    });

    window.show();
    search->setFocus();
    return app.exec();
}
