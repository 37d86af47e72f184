#pragma once

#include "dictwin/dictprofile.h"
#include "shell/formwindow.h"

#include <QList>

class QAbstractButton;
class QRadioButton;

namespace nivra {

class DictForms;

// One dictionary window. The Hindi-to-English and English-to-Hindi windows
// are this class with different profiles; the handlers keep the names the
// program's windows have always had.
class DictWindow : public FormWindow
{
    Q_OBJECT

public:
    DictWindow(const DictProfile &profile, DictForms &forms);
    ~DictWindow() override;

    const DictProfile &profile() const { return m_profile; }

    // The option button of this window with that name, or null.
    QAbstractButton *option(const QString &name) const;

    // Restores placement and options, sets the fixed size; the window that
    // starts the program first loads its twin and may hand over to an
    // earlier copy and end.
    void Form_Load();
    // The first activation opens the store; later ones do nothing.
    void Form_Activate();
    // Closes the store, writes the last-window marker, saves placement and
    // options as the profile says, and ends the program.
    void Form_Unload();

    // True when the start-up window stepped aside for its twin at load.
    bool hiddenAtLoad() const { return m_hiddenAtLoad; }
    bool activated() const { return m_activated; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ActivatePreviousInstance();
    void centreOnPrimaryScreen();

    const DictProfile &m_profile;
    DictForms &m_forms;
    QList<QRadioButton *> m_options;
    bool m_hiddenAtLoad = false;
    bool m_activated = false;
};

} // namespace nivra
