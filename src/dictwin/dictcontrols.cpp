// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictcontrols.h"

#include "dialogs/appearance.h"
#include "dialogs/units.h"
#include "dictwin/clickablepicture.h"
#include "dictwin/dictprofile.h"
#include "dictwin/listformdata.h"
#include "gradientlist/gradientlistbox.h"
#include "input/onscreenkeyboard.h"
#include "input/krutidevaccessible.h"
#include "shell/twips.h"

#include "dictwin/headingpictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nivra {

namespace {

QRect pixels(const Place &p)
{
    return twipsRect(p.left, p.top, p.width, p.height);
}

QFont fontOf(const FontSpec &f)
{
    return dialogs::namedFont(f.family, f.points, f.bold, f.italic);
}

template <typename W>
W *place(W *w, const QString &name, const ControlSpec &control)
{
    w->setObjectName(name);
    w->setGeometry(pixels(control.place));
    w->setFont(fontOf(control.font));
    // A box drawn in Kruti Dev is read to screen readers in Devanagari.
    if constexpr (std::is_base_of_v<QLineEdit, W> || std::is_base_of_v<QPlainTextEdit, W>) {
        if (IsKrutiDevFont(w->font()))
            ExposeKrutiDevBox(w);
    }
    if (control.backColour >= 0)
        dialogs::setBackground(w, quint32(control.backColour));
    return w;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const ControlSpec &control)
{
    auto *l = place(new QLabel(control.caption, parent), name, control);
    l->setTextFormat(Qt::PlainText);
    dialogs::setTextColour(l, control.foreColour);
    return l;
}

QPlainTextEdit *makeTextBox(QWidget *parent, const QString &name, const ControlSpec &control, bool framed)
{
    auto *t = place(new QPlainTextEdit(parent), name, control);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setTabChangesFocus(true);
    if (!framed)
        t->setFrameShape(QFrame::NoFrame);
    return t;
}

// A keyboard at its place; its size is the layout's.
OnScreenKeyboard *makeKeyboard(QWidget *parent, const QString &name, KeyboardLayout layout, const QString &keyPrefix,
                               const Place &where, quint32 colour)
{
    auto *keyboard = new OnScreenKeyboard(layout, keyPrefix, parent);
    keyboard->setObjectName(name);
    const QSize size = onScreenKeyboardSize(layout);
    keyboard->setGeometry(pixels({where.left, where.top, size.width(), size.height()}));
    dialogs::setBackground(keyboard, colour);
    return keyboard;
}

QFrame *makeFrame(QWidget *parent, const QString &name, const Place &where, qint64 colour)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(pixels(where));
    if (colour >= 0)
        dialogs::setBackground(f, quint32(colour));
    f->hide();
    return f;
}

// Builds one entry panel from its table; returns its controls by name.
QHash<QString, QWidget *> makeEntryPanel(QWidget *client, const EntryPanelLayout &panel, QFrame **frame)
{
    *frame = makeFrame(client, panel.name, panel.place, panel.colour);
    QHash<QString, QWidget *> byName;
    for (const PanelControl &pc : panel.controls) {
        QWidget *w = nullptr;
        switch (pc.kind) {
        case PanelControl::Label:
            w = makeLabel(*frame, pc.name, pc.look);
            break;
        case PanelControl::LineBox:
            w = place(new QLineEdit(*frame), pc.name, pc.look);
            break;
        case PanelControl::LinesBox: {
            auto *t = makeTextBox(*frame, pc.name, pc.look, true);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            w = t;
            break;
        }
        case PanelControl::Button: {
            auto *b = dialogs::makeButton(pc.name, pc.look.caption, *frame);
            b->setGeometry(pixels(pc.look.place));
            b->setFont(fontOf(pc.look.font));
            b->setToolTip(pc.tip);
            QPalette palette = b->palette();
            palette.setColor(QPalette::Button, dialogs::bgrColour(quint32(pc.look.backColour)));
            b->setPalette(palette);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        }
        byName.insert(pc.name, w);
    }
    for (int i = 1; i < panel.tabOrder.size(); ++i)
        QWidget::setTabOrder(byName.value(panel.tabOrder.at(i - 1)), byName.value(panel.tabOrder.at(i)));
    return byName;
}

void buildEntryPanels(QWidget *client, const DictProfile &profile, DictControls &c)
{
    const auto add = makeEntryPanel(client, profile.addPanel, &c.frameaddword);
    c.txtNo = qobject_cast<QLineEdit *>(add.value(QStringLiteral("txtNo")));
    c.txthindiword = add.value(QStringLiteral("txthindiword"));
    c.txtengword = add.value(QStringLiteral("txtengword"));
    c.cmdsave = qobject_cast<QPushButton *>(add.value(QStringLiteral("cmdsave")));
    c.cmdcancel = qobject_cast<QPushButton *>(add.value(QStringLiteral("cmdcancel")));

    const auto edit = makeEntryPanel(client, profile.editPanel, &c.frameeditword);
    c.txteditno = qobject_cast<QLineEdit *>(edit.value(QStringLiteral("txteditno")));
    c.txtedithindi = edit.value(QStringLiteral("txtedithindi"));
    c.txtediteng = edit.value(QStringLiteral("txtediteng"));
    c.cmdupdate = qobject_cast<QPushButton *>(edit.value(QStringLiteral("cmdupdate")));
    c.cmdeditcancel = qobject_cast<QPushButton *>(edit.value(QStringLiteral("cmdeditcancel")));

    // The serial numbers are shown, not typed: a pair keeps the number the
    // store gave it, and every lookup depends on that.
    c.txtNo->setReadOnly(true);
    c.txteditno->setReadOnly(true);
    // The Hindi boxes start disabled: an enabled one is the on-screen
    // keyboards' target.
    c.txthindiword->setEnabled(false);
    c.txtedithindi->setEnabled(false);

    c.frakeyboard1 = makeKeyboard(client, QStringLiteral("frakeyboard1"), KeyboardLayout::Editing,
                                  QStringLiteral("bk"), profile.editKeyboard, profile.keyboardColour);
}

} // namespace

DictControls buildDictControls(QWidget *client, const DictProfile &profile)
{
    DictControls c;

    c.lblhead = makeLabel(client, QStringLiteral("lblhead"), profile.heading);
    c.lblhead->setAlignment(Qt::AlignCenter);

    const ClickablePicture::Painter add = addPicture;
    const bool englishToHindi = profile.switchItem == QLatin1String("mnuenglish");
    const ClickablePicture::Painter swap = [englishToHindi](const QSize &s, qreal r) {
        return switchPicture(s, r, englishToHindi);
    };
    const ClickablePicture::Painter emblem = emblemPicture;
    auto pictureIn = [](const Place &label, const Place &picture) {
        const QRect l = pixels(label), p = pixels(picture);
        return QRect(p.topLeft() - l.topLeft(), p.size());
    };

    const QRect emblemRect = pixels(profile.emblem);
    auto *emblemWidget = new ClickablePicture(QRect(QPoint(0, 0), emblemRect.size()), emblem, client);
    emblemWidget->setObjectName(QStringLiteral("Ganesha1"));
    emblemWidget->setGeometry(emblemRect);
    emblemWidget->setCursor(Qt::ArrowCursor);
    c.Ganesha1 = emblemWidget;

    c.lblimageadd = new ClickablePicture(pictureIn(profile.addLabel, profile.addPicture), add, client);
    c.lblimageadd->setObjectName(QStringLiteral("lblimageadd"));
    c.lblimageadd->setGeometry(pixels(profile.addLabel));
    c.lblimageadd->setToolTip(QStringLiteral("Add New Word"));

    c.lblImage2 = new ClickablePicture(pictureIn(profile.switchLabel, profile.switchPicture), swap, client);
    c.lblImage2->setObjectName(QStringLiteral("lblImage2"));
    c.lblImage2->setGeometry(pixels(profile.switchLabel));
    c.lblImage2->setToolTip(profile.switchLabelTip);

    c.frmmain = new QFrame(client);
    c.frmmain->setObjectName(QStringLiteral("frmmain"));
    c.frmmain->setGeometry(pixels(profile.lookupPanel));
    dialogs::setBackground(c.frmmain, profile.panelColour);
    c.frmmain->hide();

    c.lbllist = makeLabel(c.frmmain, QStringLiteral("lbllist"), profile.searchLabel);
    if (!profile.translationLabel.caption.isEmpty())
        c.Label1 = makeLabel(c.frmmain, QStringLiteral("Label1"), profile.translationLabel);

    for (const auto &o : profile.optionButtons) {
        auto *b = place(new QRadioButton(o.second.caption, c.frmmain), o.first, o.second);
        dialogs::setTextColour(b, o.second.foreColour);
        c.options.append(b);
    }

    // The word box and the serial-number box sit behind the list: they hold
    // the chosen word and its number for the handlers, not for the eye.
    c.lblzoom2 = makeTextBox(c.frmmain, QStringLiteral("lblzoom2"), profile.wordBox, false);
    c.txtwordno = place(new QLineEdit(c.frmmain), QStringLiteral("txtwordno"), profile.serialBox);
    c.txtwordno->setFrame(false);
    // Out of sight, so out of the Tab order.
    c.lblzoom2->setFocusPolicy(Qt::NoFocus);
    c.txtwordno->setFocusPolicy(Qt::NoFocus);

    c.txtsearch = place(new QLineEdit(c.frmmain), QStringLiteral("txtsearch"), profile.searchBox);
    // The box covers the foot of the label and option button above it. Filled
    // with the panel's colour first, it hides them completely, so a typed
    // character repaints the box alone and not the captions beneath.
    c.txtsearch->setBackgroundRole(QPalette::Window);
    c.txtsearch->setAutoFillBackground(true);

    c.cmbmain = new GradientListBox(c.frmmain);
    c.cmbmain->setObjectName(QStringLiteral("cmbmain"));
    c.cmbmain->setGeometry(pixels(profile.list));
    // Its stored values come from the window's form data.
    ApplyListProperties(c.cmbmain, ListFormData(profile.name));

    c.lbltrans2 = makeTextBox(c.frmmain, QStringLiteral("lbltrans2"), profile.translationBox, true);
    c.lbltrans2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (profile.lookupKeyboard)
        c.frakeyboard = makeKeyboard(c.frmmain, QStringLiteral("frakeyboard"), KeyboardLayout::Lookup, QStringLiteral("k"),
                                     *profile.lookupKeyboard, profile.keyboardColour);

    c.framedbloading = new QFrame(client);
    c.framedbloading->setObjectName(QStringLiteral("framedbloading"));
    c.framedbloading->setGeometry(pixels(profile.loadingFrame));
    dialogs::setBackground(c.framedbloading, 0xFFFFFF);
    c.framedbloading->setFrameShape(QFrame::Box);
    auto *loading = new QLabel(QStringLiteral("Loading ..."), c.framedbloading);
    loading->setObjectName(profile.loadingLabelName);
    loading->setFont(dialogs::namedFont(QStringLiteral("Arial Unicode MS"), 21.75));
    loading->setAlignment(Qt::AlignCenter);
    loading->setGeometry(c.framedbloading->rect());
    c.framedbloading->hide();
    c.framedbloading->raise();

    buildEntryPanels(client, profile, c);

    // Tab order: the search box first, then the list, then the translation.
    QWidget::setTabOrder(c.txtsearch, c.cmbmain);
    QWidget::setTabOrder(c.cmbmain, c.lbltrans2);
    return c;
}

} // namespace nivra
