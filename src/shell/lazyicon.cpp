// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lazyicon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace nivra {

namespace {

// Hands every question to the icon `make` gives, made at the first question.
// Copies share the one icon.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(std::shared_ptr<std::function<QIcon()>> make,
                            std::shared_ptr<QIcon> made = std::make_shared<QIcon>())
        : m_make(std::move(make))
        , m_made(std::move(made))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The sizes and pixmaps asked of an engine are in device pixels; the
    // icon asked at a pixel ratio of 1 answers in them unchanged.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("nivra-lazy"); }
    QIconEngine *clone() const override { return new LazyIconEngine(m_make, m_made); }

private:
    const QIcon &icon()
    {
        if (m_make && *m_make) {
            *m_made = (*m_make)();
            *m_make = nullptr;
        }
        return *m_made;
    }

    std::shared_ptr<std::function<QIcon()>> m_make;
    std::shared_ptr<QIcon> m_made;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make)
{
    return QIcon(new LazyIconEngine(std::make_shared<std::function<QIcon()>>(std::move(make))));
}

} // namespace nivra
