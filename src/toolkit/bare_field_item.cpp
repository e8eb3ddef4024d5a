#include "toolkit/bare_field_item.h"

#include "toolkit/parts.h"
#include "toolkit/qml_types.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

namespace tavo::ui {
namespace {

constexpr double restingWidth = 120;
constexpr double disabledOpacity = 0.55;

} // namespace

void registerBareField(const char* uri) {
    // The bases too, so that the module shows all that they have today, the paddings of a text input among it.
    registerQmlType<QQuickTextInput>(uri);
    registerQmlType<QQuickTextField>(uri);
    registerQmlType<BareFieldItem>(uri, "BareFieldItem");
}

BareFieldItem::BareFieldItem(QQuickItem* parent) : QQuickTextField(parent), placeholder_(makePart<TextItem>(this)) {
    const ThemeValues& theme = themeValues();
    setImplicitSize(restingWidth, theme.buttonHeight);
    setVAlign(AlignVCenter);
    setAutoScroll(false);
    QFont type = font();
    type.setFamily(theme.family);
    type.setPixelSize(theme.body);
    setFont(type);
    setColor(theme.ink);
    setPasswordCharacter(QStringLiteral("•"));
    setSelectionColor(theme.accent);
    setSelectedTextColor(theme.card);
    placeholder_->setColor(theme.faint);
    placeholder_->setSize(theme.body);

    // A long text shows its beginning at rest.
    connect(this, &QQuickItem::activeFocusChanged, this, [this](bool focused) { setAutoScroll(focused); });
    connect(this, &QQuickItem::enabledChanged, this, [this] { setOpacity(isEnabled() ? 1 : disabledOpacity); });
    connect(this, &QQuickTextField::placeholderTextChanged, this, [this] { placeholder_->setText(placeholderText()); });
    connect(this, &QQuickTextInput::textChanged, this, &BareFieldItem::showPlaceholder);
    connect(this, &QQuickTextInput::preeditTextChanged, this, &BareFieldItem::showPlaceholder);
    connect(this, &QQuickTextInput::horizontalAlignmentChanged, this,
            [this] { placeholder_->setHAlign(static_cast<QQuickText::HAlignment>(hAlign())); });
    connect(this, &QQuickTextField::fontChanged, this, [this] { placeholder_->setSize(font().pixelSize()); });
    connect(this, &QQuickTextInput::leftPaddingChanged, this, &BareFieldItem::placePlaceholder);
    connect(this, &QQuickTextInput::rightPaddingChanged, this, &BareFieldItem::placePlaceholder);
}

void BareFieldItem::componentComplete() {
    QQuickTextField::componentComplete();
    placePlaceholder();
    showPlaceholder();
    completePart(placeholder_);
}

void BareFieldItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickTextField::geometryChange(now, before);
    placePlaceholder();
}

void BareFieldItem::placePlaceholder() {
    placeholder_->setPosition({leftPadding(), 0});
    placeholder_->setWidth(std::max(0.0, width() - leftPadding() - rightPadding()));
    placeholder_->setHeight(height());
}

void BareFieldItem::showPlaceholder() {
    placeholder_->setVisible(text().isEmpty() && preeditText().isEmpty());
}

} // namespace tavo::ui
