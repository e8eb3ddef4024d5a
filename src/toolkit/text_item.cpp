#include "toolkit/text_item.h"

#include "toolkit/font_stock.h"
#include "toolkit/qml_types.h"
#include "toolkit/theme_values.h"

#include <QAccessible>
#include <QHash>
#include <QScopedValueRollback>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace tavo::ui {
namespace {

QHash<QString, QString>& glyphs() {
    static QHash<QString, QString> codes;
    return codes;
}

void changeFont(QQuickText& text, const auto& change) {
    QFont font = text.font();
    change(font);
    text.setFont(font);
}

} // namespace

/// The labels that no screen reader has read yet. They are named when one starts.
class TextItem::Unnamed : public QAccessible::ActivationObserver {
public:
    static Unnamed& instance() {
        static Unnamed labels;
        return labels;
    }

    /// Whether a screen reader may be reading.
    bool read() const { return read_; }

    void add(TextItem* label) {
        label->nextUnnamed_ = first_;
        if (first_)
            first_->previousUnnamed_ = label;
        first_ = label;
    }

    void remove(TextItem* label) {
        if (label->previousUnnamed_)
            label->previousUnnamed_->nextUnnamed_ = label->nextUnnamed_;
        else if (first_ == label)
            first_ = label->nextUnnamed_;
        if (label->nextUnnamed_)
            label->nextUnnamed_->previousUnnamed_ = label->previousUnnamed_;
        label->previousUnnamed_ = label->nextUnnamed_ = nullptr;
    }

private:
    Unnamed() : read_(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
    ~Unnamed() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        read_ = active;
        while (active && first_) {
            TextItem* label = first_;
            remove(label);
            label->nameForReaders();
        }
    }

    bool read_;
    TextItem* first_ = nullptr;
};

void registerTextItems(const char* uri) {
    registerQmlType<QQuickText>(uri);
    registerQmlType<TextItem>(uri, "TextItem");
    registerQmlType<CaptionItem>(uri, "CaptionItem");
    registerQmlType<CardTitleItem>(uri, "CardTitleItem");
    registerQmlType<MarkupItem>(uri, "MarkupItem");
    registerQmlType<IconItem>(uri, "IconItem");
}

TextItem::TextItem(QQuickItem* parent) : TextItem(Kind::label, parent) {}

TextItem::TextItem(Kind kind, QQuickItem* parent) : QQuickText(parent), kind_(kind) {}

// The defaults go in before the template's own values, and while the item is not complete, so that none of them lays
// the text out.
void TextItem::classBegin() {
    QQuickText::classBegin();
    const ThemeValues& values = themeValues();
    Q_ASSERT_X(!values.family.isEmpty(), "TextItem", "a text made before the window has read the theme");
    size_ = kind_ == Kind::caption ? values.small : kind_ == Kind::cardTitle ? values.cardTitle : values.body;
    bold_ = kind_ == Kind::cardTitle;
    setFont(themeFont(values.family, size_, bold_));
    setColor(kind_ == Kind::caption ? values.secondary : values.ink);
    setTextFormat(kind_ == Kind::markup ? RichText : PlainText);
    setElideMode(kind_ == Kind::markup ? ElideNone : ElideRight);
    setVAlign(AlignVCenter);
}

// A screen reader hears the text, unless the template names the label otherwise. The name lives in the item's
// accessible properties, which cost a label about as much as its text's layout, so while nothing reads them a label
// waits for the first reader in a list of its own. Until then it is not accessible at all: Qt tells the accessibility
// layer of each accessible item that is shown or hidden, and makes its interface to do so, whether anything reads it
// or not, which cost a card whose parts show and hide as it takes a row more than its texts did.
void TextItem::componentComplete() {
    QQuickText::componentComplete();
    if (Unnamed::instance().read() || qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, false))
        nameForReaders();
    else
        Unnamed::instance().add(this);
}

TextItem::~TextItem() {
    if (!accessible_)
        Unnamed::instance().remove(this);
}

void TextItem::nameForReaders() {
    QQuickItemPrivate::get(this)->setAccessible();
    accessible_ = qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this));
    nameAfterText();
    connect(this, &QQuickText::textChanged, this, &TextItem::nameAfterText);
}

void TextItem::nameAfterText() {
    if (!accessible_->wasNameExplicitlySet())
        accessible_->setNameImplicitly(text());
}

void TextItem::setSize(int size) {
    if (size == size_)
        return;
    size_ = size;
    changeFont(*this, [size](QFont& font) { font.setPixelSize(size); });
    Q_EMIT sizeChanged();
}

void TextItem::setBold(bool bold) {
    if (bold == bold_)
        return;
    bold_ = bold;
    changeFont(*this, [bold](QFont& font) { font.setBold(bold); });
    Q_EMIT boldChanged();
}

void MarkupItem::setHtml(const QString& html) {
    if (html == html_)
        return;
    html_ = html;
    setText(html);
    Q_EMIT htmlChanged();
}

IconItem::IconItem(QQuickItem* parent) : QQuickText(parent) {}

void IconItem::useGlyphs(const QObject& table) {
    QHash<QString, QString>& to = glyphs();
    to.clear();
    const QVariantMap codes = table.property("codes").toMap();
    for (const auto& [name, code] : codes.asKeyValueRange())
        to.insert(name, code.toString());
}

void IconItem::classBegin() {
    QQuickText::classBegin();
    const ThemeValues& values = themeValues();
    Q_ASSERT_X(!values.iconFamily.isEmpty(), "IconItem", "an icon made before the window has read the theme");
    setFont(themeFont(values.iconFamily, size_));
    setColor(values.ink);
    setTextFormat(PlainText);
    setHAlign(AlignHCenter);
    setVAlign(AlignVCenter);
}

// The sides that the template has not set follow the size from now on.
void IconItem::componentComplete() {
    const QQuickItemPrivate* item = QQuickItemPrivate::get(this);
    ownWidth_ = !item->widthValid();
    ownHeight_ = !item->heightValid();
    {
        const QScopedValueRollback own(sizing_, true);
        QQuickText::componentComplete();
    }
    follow(size_);
}

void IconItem::setName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    setText(glyphs().value(name, name));
    Q_EMIT nameChanged();
}

// The icon is as wide and high as its size, unless the template, its anchors or a layout have given it a side.
void IconItem::setSize(int size) {
    if (size == size_)
        return;
    size_ = size;
    changeFont(*this, [size](QFont& font) { font.setPixelSize(size); });
    if (isComponentComplete())
        follow(size);
    Q_EMIT sizeChanged();
}

void IconItem::follow(int size) {
    const QScopedValueRollback own(sizing_, true);
    if (ownWidth_)
        setWidth(size);
    if (ownHeight_)
        setHeight(size);
}

void IconItem::geometryChange(const QRectF& geometry, const QRectF& before) {
    if (!sizing_) {
        ownWidth_ = ownWidth_ && geometry.width() == before.width();
        ownHeight_ = ownHeight_ && geometry.height() == before.height();
    }
    QQuickText::geometryChange(geometry, before);
}

} // namespace tavo::ui
