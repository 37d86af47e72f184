// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/weblink.h"

#include "dialogs/appearance.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QRegularExpression>

namespace dialogs {

namespace {

constexpr quint32 kLinkBlue = 0x00FF0000;

UrlOpener &currentOpener()
{
    static UrlOpener opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

QUrl webSiteUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    // "host:port" would parse as a scheme, so only a leading "name://" counts as one.
    static const QRegularExpression leadingScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString withScheme = leadingScheme.match(trimmed).hasMatch()
                                   ? trimmed
                                   : QStringLiteral("https://") + trimmed;
    const QUrl url(withScheme, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // User info in a site address is how a link disguises its real host.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

bool openWebSite(const QString &address)
{
    const QUrl url = webSiteUrl(address);
    if (url.isEmpty() || !currentOpener())
        return false;
    return currentOpener()(url);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

WebSiteLabel::WebSiteLabel(const QString &objectName, const QString &address, const QFont &font,
                           QWidget *parent)
    : QLabel(address, parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    QFont underlined = font;
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColour(this, kLinkBlue);
    setCursor(Qt::PointingHandCursor);
    setToolTip(webSiteUrl(address).toDisplayString());
}

void WebSiteLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and release on the label, as with a button: sliding off
// before letting go cancels it.
void WebSiteLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace dialogs
