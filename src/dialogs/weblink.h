// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

namespace dialogs {

// The address as the user sees it (often without a scheme) made into the URL
// the browser gets: no scheme means https. Anything but an http or https URL
// with a host gives an empty QUrl and is never opened.
QUrl webSiteUrl(const QString &address);

// Hands a safe address to the desktop's browser; returns false when the
// address was refused or the desktop could not open it.
bool openWebSite(const QString &address);

// Replaces the desktop call (tests); returns the previous opener.
using UrlOpener = std::function<bool(const QUrl &)>;
UrlOpener setUrlOpener(UrlOpener opener);

// The blue, underlined web-site label with the pointing-hand cursor.
class WebSiteLabel : public QLabel
{
    Q_OBJECT

public:
    WebSiteLabel(const QString &objectName, const QString &address, const QFont &font,
                 QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace dialogs
