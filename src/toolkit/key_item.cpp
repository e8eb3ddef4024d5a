/*
 * Makes the key's text part in the constructor, from the theme as it stands then, and keeps the
 * character nowhere but in that part.
 */
#include "toolkit/key_item.h"

#include "toolkit/parts.h"
#include "toolkit/qml_types.h"
#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>

namespace tavo::ui {
namespace {

constexpr int keySize = 22;

} // namespace

void registerKey(const char* uri) {
    registerQmlType<KeyItem>(uri, "KeyItem");
}

KeyItem::KeyItem(QQuickItem* parent) : TappableItem(parent), text_(makePart<QQuickText>(this)) {
    QFont type = text_->font();
    type.setFamily(themeValues().family);
    type.setPixelSize(keySize);
    text_->setFont(type);
    text_->setColor(themeValues().ink);
    text_->setTextFormat(QQuickText::PlainText);
    QQuickItemPrivate::get(text_)->anchors()->setCenterIn(this);
}

QString KeyItem::key() const {
    return text_->text();
}

void KeyItem::setKey(const QString& key) {
    // An equal character ends here, so `keyChanged` is raised only when the text differs.
    if (key == text_->text())
        return;
    text_->setText(key);
    Q_EMIT keyChanged();
}

void KeyItem::componentComplete() {
    // `makePart` only began the text. The base completes first, then the text does, with its font
    // already set.
    TappableItem::componentComplete();
    completePart(text_);
}

} // namespace tavo::ui
