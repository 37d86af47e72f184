// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and correcting word pairs: the add panel, the edit panel and their
// commands, for both dictionary windows.
//
// Every write names the row it writes (the number the add panel shows, the
// row the edit panel opened), goes to the store as one transaction, and only
// then changes the list. A write the store refuses changes nothing: the
// panel stays open with everything the user typed, and the message says why.

#include "dictwin/dictwindow.h"

#include "dialogs/frmmessage.h"
#include "dialogs/informationwindows.h"
#include "dictwin/clickablepicture.h"
#include "dictwin/dictforms.h"
#include "dictwin/entrybox.h"
#include "gradientlist/gradientlistbox.h"
#include "input/devanagariinput.h"
#include "input/keytranslator.h"
#include "input/unicodecopy.h"
#include "input/unicodepaste.h"
#include "shell/programend.h"
#include "store/backup.h"
#include "store/erpstore.h"
#include "store/recordset.h"
#include "store/wordpairs.h"

#include <QAction>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace nivra {

namespace {

const QString kInformation = QStringLiteral("Information");

} // namespace

void DictWindow::connectEntryPanels()
{
    const auto mode = [this] { return m_forms.inputMode(); };
    for (QWidget *box : {m_c.txthindiword, m_c.txtengword, m_c.txtedithindi, m_c.txtediteng}) {
        KeyTranslator::installForBox(box, m_profile.name, mode);
        // Devanagari from outside, pasted or typed, arrives in a Hindi box
        // as Kruti Dev text, and leaves it as Devanagari.
        if (KeyRuleFor(m_profile.name, box->objectName()) == KeyRule::Mode) {
            UnicodePaste::install(box);
            UnicodeCopy::install(box);
            DevanagariInput::install(box);
        }
        // Installed last, so Enter and Escape reach the window before the
        // key rules and the box itself.
        box->installEventFilter(this);
    }
    m_c.txtNo->installEventFilter(this);
    m_c.txteditno->installEventFilter(this);

    connect(m_menu.value(QStringLiteral("mnuaddnew")), &QAction::triggered, this, [this] { mnuaddnew_Click(); });
    connect(m_menu.value(QStringLiteral("mnuedit")), &QAction::triggered, this, [this] { mnuedit_Click(); });
    connect(m_c.lblimageadd, &ClickablePicture::clicked, this, [this] { lblimageadd_Click(); });
    connect(m_c.cmbmain, &GradientListBox::DblClick, this, [this] { cmbmain_DblClick(); });
    connect(m_c.cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(m_c.cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
    connect(m_c.cmdupdate, &QPushButton::clicked, this, [this] { cmdupdate_Click(); });
    connect(m_c.cmdeditcancel, &QPushButton::clicked, this, [this] { cmdeditcancel_Click(); });
}

// Enter saves or updates, Escape cancels; a box taking the focus puts its
// caret after its text.
bool DictWindow::entryBoxEvent(QWidget *box, QEvent *event)
{
    const bool adding = box == m_c.txthindiword || box == m_c.txtengword;
    const bool editing = box == m_c.txtedithindi || box == m_c.txtediteng;
    if (!adding && !editing)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The box's own handling first: a line edit reached by Tab selects
        // its whole text, which the caret at the end replaces.
        static_cast<QObject *>(box)->event(event);
        caretToEnd(box);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        adding ? cmdsave_Click() : cmdupdate_Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        adding ? cmdcancel_Click() : cmdeditcancel_Click();
        return true;
    }
    return false;
}

// The headword box of each panel is checked and focused first: the Hindi
// box in the Hindi-to-English window, the English box in its twin.
QWidget *DictWindow::addHeadwordBox() const
{
    return m_profile.englishHeadword() ? m_c.txtengword : m_c.txthindiword;
}

QWidget *DictWindow::addTranslationBox() const
{
    return m_profile.englishHeadword() ? m_c.txthindiword : m_c.txtengword;
}

QWidget *DictWindow::editHeadwordBox() const
{
    return m_profile.englishHeadword() ? m_c.txtediteng : m_c.txtedithindi;
}

QWidget *DictWindow::editTranslationBox() const
{
    return m_profile.englishHeadword() ? m_c.txtedithindi : m_c.txtediteng;
}

void DictWindow::clearAddBoxes()
{
    setEntryText(m_c.txthindiword, QString());
    setEntryText(m_c.txtengword, QString());
}

void DictWindow::clearEditBoxes()
{
    setEntryText(m_c.txtedithindi, QString());
    setEntryText(m_c.txtediteng, QString());
    m_c.txteditno->clear();
    m_editSerial = 0;
}

void DictWindow::disableHindiBoxes()
{
    m_c.txthindiword->setEnabled(false);
    m_c.txtedithindi->setEnabled(false);
}

// The pair a panel's boxes hold, as the store takes it; none when a box
// still needs filling, which then has the focus. A headword of blanks or line
// breaks alone would be a row no one can find; a translation of blanks is one.
std::optional<store::PairFields> DictWindow::pairFromBoxes(QWidget *headBox, QWidget *translationBox) const
{
    const QString head = entryText(headBox);
    if (head.trimmed().isEmpty()) {
        headBox->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const QString translation = entryText(translationBox);
    if (translation.isEmpty()) {
        translationBox->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // Over-long texts are refused before anything is written; what was
    // typed stays in the boxes.
    const qint64 translationBytes = translation.toUtf8().size();
    if (head.size() > store::kLongestHeadword || translationBytes > store::kLongestTranslation) {
        const bool headTooLong = head.size() > store::kLongestHeadword;
        frmMessage::instance().MessageBox(
            headTooLong ? QStringLiteral("The word is %1 characters long; a word may have at most %2. Nothing was saved: "
                                         "shorten it and save again.")
                              .arg(head.size())
                              .arg(store::kLongestHeadword)
                        : QStringLiteral("The translation takes %1 KiB; a translation may take at most %2 KiB. Nothing "
                                         "was saved: shorten it and save again.")
                              .arg((translationBytes + 1023) / 1024)
                              .arg(store::kLongestTranslation / 1024),
            3, QStringLiteral("Error"));
        (headTooLong ? headBox : translationBox)->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return store::PairFields{{m_profile.headwordField, m_profile.englishHeadword() ? head.toLower() : head},
                             {m_profile.translationField, translation}};
}

// The run's first write is preceded by a safety copy of the store; a copy
// that cannot be made is said, and the write goes ahead.
void DictWindow::backUpBeforeFirstWrite()
{
    if (const std::optional<QString> failed = store::BackUpBeforeFirstWrite(StoreConnection))
        frmMessage::instance().MessageBox(*failed, 3, QStringLiteral("Error"));
}

void DictWindow::reportWriteFailure(const QString &what, const QString &reason)
{
    frmMessage::instance().MessageBox(QStringLiteral("%1: %2.\n\nWhat you typed is still in the boxes: "
                                                     "press the button again to retry, or Cancel.")
                                          .arg(what, reason),
                                      3, QStringLiteral("Error"));
}

// ----- adding -----

void DictWindow::mnuaddnew_Click()
{
    // The command opens the panel, or closes it when it is open.
    if (m_mode == PanelMode::Adding) {
        cmdcancel_Click();
        return;
    }
    clearEditBoxes();
    m_c.txtedithindi->setEnabled(false);
    m_c.txthindiword->setEnabled(true);
    setPanelMode(PanelMode::Adding);
    addHeadwordBox()->setFocus(Qt::OtherFocusReason);
    proposeSerial();
}

void DictWindow::proposeSerial()
{
    const store::TableQueries &q = *m_profile.queries;
    try {
        m_addSerial = qint64(NextSerialNumber(q.serialTableName, q.serialField));
        m_c.txtNo->setText(QString::number(m_addSerial));
    } catch (const store::StoreError &e) {
        // Saving asks the store again; the user may type on meanwhile.
        m_addSerial = 0;
        m_c.txtNo->clear();
        frmMessage::instance().MessageBox(
            QStringLiteral("The number of the new word cannot be read: %1.").arg(store::WriteFailureReason(e, StoreConnection)),
            3, QStringLiteral("Error"));
    }
}

void DictWindow::Imageadd_Click() { mnuaddnew_Click(); }
void DictWindow::lblimageadd_Click() { Imageadd_Click(); }

bool DictWindow::listReadyForWrite()
{
    try {
        completeList();
        return true;
    } catch (const store::StoreError &e) {
        m_forms.reportFatal(e.message());
        EndProgram(1);
        return false;
    }
}

void DictWindow::cmdsave_Click()
{
    const std::optional<store::PairFields> pair = pairFromBoxes(addHeadwordBox(), addTranslationBox());
    if (!pair || !listReadyForWrite())
        return;
    const QString &headword = pair->first().second;
    const store::TableQueries &q = *m_profile.queries;
    GradientListBox *list = m_c.cmbmain;

    QStringList missing;
    qint64 n = m_addSerial;
    try {
        if (n <= 0) {
            n = store::LargestSerial(StoreConnection, q) + 1;
            m_addSerial = n;
            m_c.txtNo->setText(QString::number(n));
        }
        backUpBeforeFirstWrite();
        missing = store::AppendPair(StoreConnection, q, n, *pair, list->ListCount());
    } catch (const store::SerialTaken &e) {
        m_addSerial = e.next();
        m_c.txtNo->setText(QString::number(e.next()));
        frmMessage::instance().MessageBox(
            QStringLiteral("Word number %1 has just been taken by another copy of the program, so nothing was saved.\n\n"
                           "The new word will be number %2: press Save to save it as that.")
                .arg(e.taken())
                .arg(e.next()),
            3, QStringLiteral("Error"));
        return;
    } catch (const store::StoreError &e) {
        reportWriteFailure(QStringLiteral("The new word was not saved"), store::WriteFailureReason(e, StoreConnection));
        return;
    }

    // The pair is in the store: the list follows, rows written meanwhile by
    // another copy of the program first, so that item k stays row k + 1.
    list->SetRedrawFlag(false);
    int k = list->ListCount();
    for (const QString &word : std::as_const(missing)) {
        noteListItem(k, word);
        list->AddItem(word, k++);
    }
    list->AddItem(headword, int(n - 1));
    noteListItem(int(n - 1), headword);
    list->SetRedrawFlag(true);

    clearAddBoxes();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    showSavedWord(int(n - 1));
    InformationWindows::instance().refreshWordCounts();
}

void DictWindow::cmdcancel_Click()
{
    clearAddBoxes();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    m_c.cmbmain->setFocus(Qt::OtherFocusReason);
}

// The list takes the focus with the word selected and in view: in the top
// row, or in the last screenful when it is among the last items.
void DictWindow::showSavedWord(int index)
{
    GradientListBox *list = m_c.cmbmain;
    list->setFocus(Qt::OtherFocusReason);
    if (index < 0 || index >= list->ListCount())
        return;
    list->SetListIndex(index);
    list->DisplayFrom(index);
    showSelectedWord(false);
}

// ----- editing -----

void DictWindow::mnuedit_Click()
{
    clearAddBoxes();
    clearEditBoxes();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    frmMessage::instance().MessageBox(QStringLiteral("Please double click the word which you want to edit."), 2,
                                      kInformation);
    m_c.cmbmain->setFocus(Qt::OtherFocusReason);
}

void DictWindow::cmbmain_DblClick()
{
    GradientListBox *list = m_c.cmbmain;
    if (list->ListCount() == 0 || list->ListIndex() < 0)
        return;
    // The row of the word double-clicked, by the serial-number rule.
    const qint64 n = list->ListIndex() + 1;
    const store::TableQueries &q = *m_profile.queries;
    QVariant sno, hindi, english;
    try {
        store::Recordset rs;
        rs.Open(store::serialQuery(q, q.rowBySerial, n), StoreConnection, store::adOpenKeyset, store::adLockOptimistic);
        if (!rs.isEOF()) {
            sno = rs.Fields(QStringLiteral("Sno"));
            hindi = rs.Fields(QStringLiteral("Hindi_word"));
            english = rs.Fields(QStringLiteral("english_word"));
        }
    } catch (const store::StoreError &e) {
        frmMessage::instance().MessageBox(
            QStringLiteral("The word cannot be opened for editing: %1.").arg(store::WriteFailureReason(e, StoreConnection)),
            3, QStringLiteral("Error"));
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (sno.isNull()) {
        // The list stays in view and usable; there is nothing to edit.
        frmMessage::instance().MessageBox(m_profile.noRecordMessage, 2, kInformation);
        list->setFocus(Qt::OtherFocusReason);
        return;
    }

    clearAddBoxes();
    m_c.txthindiword->setEnabled(false);
    m_c.txtedithindi->setEnabled(true);
    m_editSerial = sno.toLongLong();
    m_c.txteditno->setText(sno.toString());
    setEntryText(m_c.txtedithindi, hindi.toString());
    setEntryText(m_c.txtediteng, english.toString());
    setPanelMode(PanelMode::Editing);
    QWidget *head = editHeadwordBox();
    head->setFocus(Qt::OtherFocusReason);
    caretToEnd(head);
}

void DictWindow::cmdupdate_Click()
{
    const std::optional<store::PairFields> pair = pairFromBoxes(editHeadwordBox(), editTranslationBox());
    if (!pair || m_editSerial <= 0 || !listReadyForWrite())
        return;
    const QString &headword = pair->first().second;
    const qint64 n = m_editSerial;
    try {
        backUpBeforeFirstWrite();
        store::UpdatePair(StoreConnection, *m_profile.queries, n, *pair);
    } catch (const store::StoreError &e) {
        reportWriteFailure(QStringLiteral("The changes were not saved"), store::WriteFailureReason(e, StoreConnection));
        return;
    }

    // The word is replaced where it stands; the number of items stays, and
    // no moment passes with no word selected.
    const int index = int(n - 1);
    m_c.cmbmain->ReplaceItem(index, headword);
    noteListItem(index, headword);

    clearEditBoxes();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    showSavedWord(index);
}

void DictWindow::cmdeditcancel_Click()
{
    clearEditBoxes();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    m_c.cmbmain->setFocus(Qt::OtherFocusReason);
}

} // namespace nivra
