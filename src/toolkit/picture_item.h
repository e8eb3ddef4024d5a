// Draws a picture from memory, cropped or fitted, with round corners, on any of Qt Quick's renderers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSGTexture>

class QQuickRectangle;

namespace tavo::ui {

class IconItem;

/// The part `source` of the picture, scaled smoothly to `pixels` and cut to round corners of `radius` pixels (the
/// bottom ones square with `squareBottom`). A picture with the same pixels asked for in the same way lately, as a
/// list's row asks for its avatar at each opening after decoding it anew, gets the image made then.
QImage roundedPicture(const QImage& picture, const QRect& source, const QSize& pixels, double radius,
                      bool squareBottom);

/// It can be the source of a `ShaderEffect`, which gets the picture with mipmaps and repeating from side to side.
/// Until there is a picture it shows a quiet placeholder: its shape in `placeholder` and a glyph in the middle.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QImage picture MEMBER picture_ WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY pictureChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY pictureChanged)
    Q_PROPERTY(bool fit MEMBER fit_ NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY shapeChanged)
    Q_PROPERTY(bool squareBottom MEMBER squareBottom_ NOTIFY shapeChanged)
    Q_PROPERTY(QColor placeholder MEMBER placeholder_ NOTIFY placeholderChanged)
    /// The glyph's icon name (or its code), font family and colour; an image in the icon font unless set.
    Q_PROPERTY(QString glyph MEMBER glyphName_ NOTIFY placeholderChanged)
    Q_PROPERTY(QString glyphFamily MEMBER glyphFamily_ NOTIFY placeholderChanged)
    Q_PROPERTY(QColor glyphColor MEMBER glyphColor_ NOTIFY placeholderChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    void setPicture(const QImage& picture);
    bool empty() const { return picture_.isNull(); }
    /// Width over height; 1 without a picture.
    double aspect() const { return empty() ? 1 : static_cast<double>(picture_.width()) / picture_.height(); }

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override;

Q_SIGNALS:
    void pictureChanged();
    void shapeChanged();
    void placeholderChanged();

protected:
    PictureItem(QQuickItem* parent, const QColor& placeholder, const QColor& glyphColor);

    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class Provider;

    void redraw();
    /// Made only while there is no picture, and only once the item is complete: most pictures come with theirs.
    void showPlaceholder();
    QImage rounded(const QRectF& source, const QSizeF& size) const;

    QImage picture_;
    bool fit_ = false;
    double radius_ = 0;
    bool squareBottom_ = false;
    bool stale_ = true;
    QColor placeholder_;
    QString glyphName_ = "image";
    QString glyphFamily_;
    QColor glyphColor_;
    QQuickRectangle* ground_ = nullptr; ///< The placeholder; a child, with the foot and the glyph in it.
    QQuickRectangle* foot_ = nullptr;   ///< Squares the placeholder's bottom corners.
    IconItem* glyph_ = nullptr;
    QPointer<QSGTexture> texture_;         ///< Owned by the node.
    mutable Provider* provider_ = nullptr; ///< Lives on the render thread.
};

/// `Picture`: starts with the theme's placeholder, set once as it is made rather than bound in each picture's template.
class ThemedPictureItem : public PictureItem {
    Q_OBJECT

public:
    explicit ThemedPictureItem(QQuickItem* parent = nullptr);
};

} // namespace tavo::ui
