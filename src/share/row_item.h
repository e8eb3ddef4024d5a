// The base of the rows that the share pages list a screenful of, and of the storefront's name row, which make their
// parts themselves, since a template's rows of labels, positioners and bindings cost most of what these pages' first
// openings did.
#pragma once

#include "toolkit/parts.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace tavo {
namespace ui {
class ThemedPictureItem;
class TappableItem;
} // namespace ui

/// Makes its parts as a template would make them, completes them with itself, and places them by hand in `place`,
/// once before each frame in which one of their sizes, their visibility or its own size has changed.
class RowItem : public QQuickItem {
public:
    explicit RowItem(QQuickItem* parent);
    ~RowItem() override;

protected:
    /// Whether the parts are placed again when the part's implicit size changes, as a text's does with its text.
    enum class Size { followed, fixed };
    /// A part whose defaults go in now, and which is laid out once the row is complete. A part that a test or the
    /// row's class finds has an object name.
    template <typename T>
    T* part(QQuickItem* parent, const char* name = nullptr, Size size = Size::followed) {
        auto* made = ui::makePart<T>(parent, name);
        adopt(made, size);
        return made;
    }
    /// Places every part again before the next frame.
    void replace();
    void follow(QQuickItem* part);
    /// A followed part that goes before the row: its sizes count no more.
    void unfollow(QQuickItem* part);
    virtual void place() = 0;

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void adopt(QQuickItem* part, Size size);

    std::vector<QQuickItem*> parts_;
    std::vector<QPointer<QQuickItem>> followed_;
};

/// Makes the rows types of the module `Tavo.Share`, once, before any page.
void registerRowItems();

/// A card's face, as a template's `Tappable` with the theme's radius and the card colour.
void makeCard(ui::TappableItem& tappable);
/// A `Picture` with round corners and the glyph of its placeholder, as the template's `Picture` starts; the theme's
/// placeholder colours are the themed picture's own.
void makePicture(ui::ThemedPictureItem& picture, double radius, const QString& glyph);

/// As a template's `Math.round`, which rounds a half up.
double roundHalfUp(double value);

} // namespace tavo
