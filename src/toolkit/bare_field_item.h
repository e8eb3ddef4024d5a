// A field without a box, for the rows of a form, of which a form shows a dozen.
#pragma once

#include <QtQuickTemplates2/private/qquicktextfield_p.h>

namespace tavo::ui {

class TextItem;

/// `BareField`'s base: one line of input in the theme's body text, with no box and no padding, that shows its
/// beginning at rest and its placeholder in the faint colour while it is empty. Its look is set here once, where a
/// template bound each of a dozen values to the theme and made its placeholder with seven bindings. A template may
/// still set any of it: the placeholder follows the field's padding, alignment and size.
class BareFieldItem : public QQuickTextField {
    Q_OBJECT

public:
    explicit BareFieldItem(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void placePlaceholder();
    void showPlaceholder();

    TextItem* placeholder_;
};

void registerBareField(const char* uri);

} // namespace tavo::ui
