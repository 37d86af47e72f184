#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Lets screen readers read a keyboard chart key by key: each key is a child
// of the picture, named by what it gives in Unicode Devanagari, never by the
// Kruti Dev code drawn on it.
QAccessibleInterface *keyboardPictureAccessibleFactory(const QString &className, QObject *object);
