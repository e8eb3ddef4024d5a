// Draws a picture from memory, cropped or fitted, with round corners, on any of Qt Quick's renderers.
#pragma once

#include <QImage>
#include <QQuickItem>

namespace tavo::ui {

class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QImage picture MEMBER picture_ WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY pictureChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY pictureChanged)
    Q_PROPERTY(bool fit MEMBER fit_ NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY shapeChanged)
    Q_PROPERTY(bool squareBottom MEMBER squareBottom_ NOTIFY shapeChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    void setPicture(const QImage& picture);
    bool empty() const { return picture_.isNull(); }
    /// Width over height; 1 without a picture.
    double aspect() const { return empty() ? 1 : static_cast<double>(picture_.width()) / picture_.height(); }

Q_SIGNALS:
    void pictureChanged();
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void redraw();
    QImage rounded(const QRectF& source, const QSizeF& size) const;

    QImage picture_;
    bool fit_ = false;
    double radius_ = 0;
    bool squareBottom_ = false;
    bool stale_ = true;
};

} // namespace tavo::ui
