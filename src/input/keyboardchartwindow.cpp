// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyboardchartwindow.h"

#include "input/keyboardpicture.h"

#include "shell/appfonts.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// &HBBGGRR colours of the window.
QColor bgr(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
constexpr quint32 kBackground = 0x00C0E0FF;
constexpr quint32 kButtonFace = 0x0080C0FF;
constexpr quint32 kDarkRed = 0x00000080;

// Geometry in twips.
constexpr int kClientWidth = 9105;
constexpr int kClientHeight = 7050;
constexpr int kFrameWidth = 9015;
constexpr int kFrameHeight = 3135;
constexpr int kWithoutShiftTop = 0;
constexpr int kWithShiftTop = 3360;
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 240;
constexpr int kPictureWidth = 8775;
constexpr int kPictureHeight = 2775;
constexpr int kOkLeft = 4170;
constexpr int kOkTop = 6600;
constexpr int kOkWidth = 855;
constexpr int kOkHeight = 375;

QFont sansSerif(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

KeyboardChartWindow::KeyboardChartWindow(nivra::KeyboardChart chart, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
{
    const bool phonetic = chart == nivra::KeyboardChart::Phonetic;
    setObjectName(phonetic ? QStringLiteral("frmunikeyboard") : QStringLiteral("frmdevkeyboard"));
    setWindowTitle(phonetic ? QStringLiteral("Phonetic Keyboard") : QStringLiteral("Devanagari Keyboard"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, bgr(kBackground));
    setPalette(palette);
    setAutoFillBackground(true);

    addFrame(QStringLiteral("frawithoutshift"), QStringLiteral("Without Shift"), kWithoutShiftTop, false);
    addFrame(QStringLiteral("frawithshift"), QStringLiteral("With Shift"), kWithShiftTop, true);

    m_cmdok = new QPushButton(QStringLiteral("OK"), this);
    m_cmdok->setObjectName(QStringLiteral("cmdok"));
    m_cmdok->setFont(sansSerif(8.25));
    QPalette face = m_cmdok->palette();
    face.setColor(QPalette::Button, bgr(kButtonFace));
    face.setColor(QPalette::ButtonText, Qt::black);
    m_cmdok->setPalette(face);
    m_cmdok->setGeometry(toPixelsX(kOkLeft), toPixelsY(kOkTop), toPixelsX(kOkWidth), toPixelsY(kOkHeight));
    // Enter and Escape are the OK button's own keys; a default button would
    // let the dialog act on them behind its back.
    m_cmdok->setAutoDefault(false);
    m_cmdok->installEventFilter(this);
    connect(m_cmdok, &QPushButton::clicked, this, &KeyboardChartWindow::cmdok_Click);
    m_cmdok->setFocus();

    setFixedSize(toPixelsX(kClientWidth), toPixelsY(kClientHeight));
}

int KeyboardChartWindow::toPixelsX(int twips) const
{
    return int(std::lround(twips * logicalDpiX() / 1440.0));
}

int KeyboardChartWindow::toPixelsY(int twips) const
{
    return int(std::lround(twips * logicalDpiY() / 1440.0));
}

void KeyboardChartWindow::addFrame(const QString &objectName, const QString &caption, int topTwips,
                                   bool withShift)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(objectName);
    frame->setFont(sansSerif(9.75));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, bgr(kDarkRed));
    frame->setPalette(palette);
    frame->setGeometry(0, toPixelsY(topTwips), toPixelsX(kFrameWidth), toPixelsY(kFrameHeight));

    auto *picture = new KeyboardPicture(m_chart, withShift, frame);
    picture->setObjectName(withShift ? QStringLiteral("picwithshift") : QStringLiteral("picwithoutshift"));
    picture->setFont(QFont(nivra::installedFamily(QStringLiteral("MS Sans Serif"))));
    picture->setAccessibleName(windowTitle() + QStringLiteral(", ") + caption);
    picture->setGeometry(toPixelsX(kPictureLeft), toPixelsY(kPictureTop), toPixelsX(kPictureWidth),
                         toPixelsY(kPictureHeight));
}

void KeyboardChartWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    // Centred once, on the screen the user is working on; moved afterwards,
    // the window stays where the user put it.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

bool KeyboardChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cmdok && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            cmdok_KeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KeyboardChartWindow::cmdok_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == Qt::Key_Escape)
        close();
}

void KeyboardChartWindow::cmdok_Click()
{
    close();
}
