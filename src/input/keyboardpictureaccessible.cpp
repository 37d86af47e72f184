#include "input/keyboardpictureaccessible.h"
#include "input/keyboardpicture.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <unordered_map>

namespace {

class ChartKeyAccessible : public QAccessibleInterface {
public:
    ChartKeyAccessible(KeyboardPicture *picture, int index) : m_picture(picture), m_index(index) {}

    bool isValid() const override { return m_picture && m_index < m_picture->keys().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_picture ? m_picture->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_picture ? QAccessible::queryAccessibleInterface(m_picture.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name) {
            const QString said = m_picture->describeKey(m_index);
            return said.isEmpty() ? m_picture->keys().at(m_index).legend : said;
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_picture->keyRect(m_index);
        return QRect(m_picture->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        return s;
    }
    int index() const { return m_index; }

private:
    QPointer<KeyboardPicture> m_picture;
    int m_index;
};

class KeyboardPictureAccessible : public QAccessibleWidget {
public:
    explicit KeyboardPictureAccessible(KeyboardPicture *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    ~KeyboardPictureAccessible() override
    {
        for (const auto &entry : m_children)
            QAccessible::deleteAccessibleInterface(entry.second);
    }

    int childCount() const override { return int(picture()->keys().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = m_children.find(index);
        if (found != m_children.end()) {
            if (QAccessibleInterface *iface = QAccessible::accessibleInterface(found->second))
                return iface;
        }
        auto *key = new ChartKeyAccessible(picture(), index);
        m_children[index] = QAccessible::registerAccessibleInterface(key);
        return key;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &entry : m_children) {
            if (QAccessible::accessibleInterface(entry.second) == child)
                return entry.first;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(picture()->keyAt(picture()->mapFromGlobal(QPoint(x, y))));
    }

private:
    KeyboardPicture *picture() const { return static_cast<KeyboardPicture *>(widget()); }
    mutable std::unordered_map<int, QAccessible::Id> m_children;
};

} // namespace

QAccessibleInterface *keyboardPictureAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("KeyboardPicture") && object && object->isWidgetType())
        return new KeyboardPictureAccessible(static_cast<KeyboardPicture *>(object));
    return nullptr;
}
