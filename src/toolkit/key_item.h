// A key of an on-screen keypad, of which an amount's keypad shows a dozen.
#pragma once

#include "toolkit/tappable_item.h"

class QQuickText;

namespace tavo::ui {

/// `KeyItem`: a plate that shows the character that it types (`key`), centred as anchors centre it, in the theme's
/// text at 22 pixels. The plate is named by its character, so the character is plain text rather than a label that a
/// screen reader would read a second time. It is made here, where a template made it with five bindings a key.
class KeyItem : public TappableItem {
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)

public:
    explicit KeyItem(QQuickItem* parent = nullptr);

    QString key() const;
    void setKey(const QString& key);

Q_SIGNALS:
    void keyChanged();

protected:
    void componentComplete() override;

private:
    QQuickText* text_;
};

void registerKey(const char* uri);

} // namespace tavo::ui
