#include "dictwin/dictforms.h"

#include "dictwin/dictwindow.h"
#include "dialogs/frmmessage.h"
#include "shell/programend.h"
#include "shell/singleinstance.h"
#include "store/erpstore.h"

#include <QAbstractButton>

#include <stdexcept>

namespace nivra {

DictForms::DictForms(SingleInstance *instance)
    : m_instance(instance)
{
}

DictForms::~DictForms() = default;

DictWindow &DictForms::load(std::unique_ptr<DictWindow> &slot, bool hindi)
{
    if (!slot) {
        // Held before its load handler runs, so the handler can reach itself
        // through the registry without loading it twice.
        slot = std::make_unique<DictWindow>(hindi ? hindiToEnglishProfile() : englishToHindiProfile(), *this);
        slot->Form_Load();
    }
    return *slot;
}

DictWindow &DictForms::frmdict()
{
    return load(m_frmdict, true);
}

DictWindow &DictForms::frmengdict()
{
    return load(m_frmengdict, false);
}

DictWindow &DictForms::window(const QString &name)
{
    if (name == hindiToEnglishProfile().name)
        return frmdict();
    if (name == englishToHindiProfile().name)
        return frmengdict();
    throw std::invalid_argument("no dictionary window named " + name.toStdString());
}

QAbstractButton &DictForms::option(const QString &name)
{
    for (DictWindow *w : {&frmdict(), &frmengdict()}) {
        if (QAbstractButton *b = w->option(name))
            return *b;
    }
    throw std::invalid_argument("no option button named " + name.toStdString());
}

void DictForms::start()
{
    DictWindow &first = frmdict();
    if (!first.hiddenAtLoad()) {
        first.show();
        first.activateWindow();
    }
    if (m_instance) {
        connect(m_instance, &SingleInstance::activationRequested, this, &DictForms::bringToFront,
                Qt::UniqueConnection);
        m_instance->listen();
    }
}

void DictForms::bringToFront()
{
    DictWindow *visible = nullptr;
    for (DictWindow *w : {m_frmdict.get(), m_frmengdict.get()}) {
        if (w && w->isVisible())
            visible = w;
    }
    if (!visible)
        return;
    if (visible->isMinimized())
        visible->setWindowState(visible->windowState() & ~Qt::WindowMinimized);
    visible->show();
    visible->raise();
    visible->activateWindow();
}

void DictForms::reportFatal(const QString &message)
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    frmMessage::instance().MessageBox(message, 3);
}

void DictForms::endWithoutSaving()
{
    CloseStore();
    EndProgram(0);
}

} // namespace nivra
