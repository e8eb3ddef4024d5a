#include "toolkit/picture_item.h"

#include "toolkit/font_stock.h"
#include "toolkit/parts.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGImageNode>
#include <QSGTextureProvider>
#include <QtQuick/private/qquickrectangle_p.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace tavo::ui {
namespace {

/// The largest rectangle of this shape that lies centred within the area.
QRectF centredWithin(const QRectF& area, const QSizeF& shape) {
    QRectF result(QPointF(), shape.scaled(area.size(), Qt::KeepAspectRatio));
    result.moveCenter(area.center());
    return result;
}

/// The largest size, at most `side`, at which the font stock holds the icons' family; `side` if it holds none as small.
int heldIconSize(int side) {
    static QString family;
    static std::vector<int> sizes;
    const ThemeValues& theme = themeValues();
    if (family != theme.iconFamily) {
        family = theme.iconFamily;
        sizes.clear();
        for (const FontStock::Font& font : FontStock::scale(theme)) {
            if (font.font.family() == family)
                sizes.push_back(font.font.pixelSize());
        }
        std::ranges::sort(sizes, std::greater());
    }
    const auto held = std::ranges::find_if(sizes, [side](int size) { return size <= side; });
    return held == sizes.end() ? side : *held;
}

} // namespace

class PictureItem::Provider : public QSGTextureProvider {
public:
    QSGTexture* texture() const override { return texture_; }

    void provide(QSGTexture* texture) {
        texture_ = texture;
        if (texture) {
            texture->setFiltering(QSGTexture::Linear);
            texture->setMipmapFiltering(QSGTexture::Linear);
            texture->setHorizontalWrapMode(QSGTexture::Repeat);
        }
        Q_EMIT textureChanged();
    }

private:
    QPointer<QSGTexture> texture_;
};

PictureItem::PictureItem(QQuickItem* parent) : PictureItem(parent, QColor(), QColor()) {}

PictureItem::PictureItem(QQuickItem* parent, const QColor& placeholder, const QColor& glyphColor)
    : QQuickItem(parent), placeholder_(placeholder), glyphFamily_(themeValues().iconFamily), glyphColor_(glyphColor) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::shapeChanged, this, &PictureItem::redraw);
    connect(this, &PictureItem::shapeChanged, this, &PictureItem::showPlaceholder);
    connect(this, &PictureItem::placeholderChanged, this, &PictureItem::showPlaceholder);
}

namespace {

/// The theme's faint colour at half its strength, as a placeholder's glyph shows it.
QColor quietGlyph() {
    QColor colour = themeValues().faint;
    colour.setAlphaF(0.5f);
    return colour;
}

} // namespace

ThemedPictureItem::ThemedPictureItem(QQuickItem* parent) : PictureItem(parent, themeValues().well, quietGlyph()) {}

void PictureItem::componentComplete() {
    QQuickItem::componentComplete();
    showPlaceholder();
}

void PictureItem::showPlaceholder() {
    // A bare picture item, which names no placeholder colour, shows nothing until it has a picture.
    if (!isComponentComplete() || (!ground_ && (!empty() || !placeholder_.isValid())))
        return;
    const bool made = !ground_;
    if (made) {
        ground_ = new QQuickRectangle(this);
        if (childItems().size() > 1)
            ground_->stackBefore(childItems().constFirst());
        glyph_ = new IconItem(ground_);
        // Laid out once, when complete, rather than at each of the settings below.
        static_cast<QQmlParserStatus*>(glyph_)->classBegin();
    }
    ground_->setVisible(empty());
    if (!empty())
        return;
    ground_->setSize(size());
    ground_->setRadius(radius_);
    ground_->setColor(placeholder_);
    if (squareBottom_ && !foot_) {
        foot_ = new QQuickRectangle(ground_);
        foot_->stackBefore(glyph_);
    }
    if (foot_) {
        const double height = squareBottom_ ? radius_ : 0;
        foot_->setPosition({0, this->height() - height});
        foot_->setSize({width(), height});
        foot_->setColor(placeholder_);
    }
    // The glyph is drawn at a size that the font stock holds and scaled to its side: a face at any other size would be
    // set up again at each opening a while after the last, since the font cache lets go of it. Its text scales
    // cleanly, and its middle stays where it would be at the side's own size.
    const int side = static_cast<int>(std::max(12.0, std::min(40.0, this->height() / 2.5)));
    const int size = heldIconSize(side);
    glyph_->setSize(size);
    glyph_->setScale(static_cast<double>(side) / size);
    glyph_->setPosition({centreOf(width()) - centreOf(side) + (side - size) / 2.0,
                         centreOf(this->height()) - centreOf(side) + (side - size) / 2.0});
    if (glyph_->font().family() != glyphFamily_) {
        QFont font = glyph_->font();
        font.setFamily(glyphFamily_);
        glyph_->setFont(font);
    }
    glyph_->setColor(glyphColor_);
    glyph_->setName(glyphName_);
    if (made)
        static_cast<QQmlParserStatus*>(glyph_)->componentComplete();
}

PictureItem::~PictureItem() {
    if (provider_)
        provider_->deleteLater();
}

QSGTextureProvider* PictureItem::textureProvider() const {
    if (!provider_) {
        provider_ = new Provider;
        provider_->provide(texture_);
    }
    return provider_;
}

void PictureItem::setPicture(const QImage& picture) {
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    redraw();
    showPlaceholder();
    Q_EMIT pictureChanged();
}

void PictureItem::redraw() {
    stale_ = true;
    update();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    radius_ > 0 ? redraw() : update();
    showPlaceholder();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (empty() || width() < 1 || height() < 1) {
        delete old;
        return nullptr;
    }
    const QRectF target = fit_ ? centredWithin(boundingRect(), picture_.size()) : boundingRect();
    const QRectF source = fit_ ? QRectF(picture_.rect()) : centredWithin(picture_.rect(), size());

    auto* node = static_cast<QSGImageNode*>(old);
    if (std::exchange(stale_, false) || !node) {
        delete node;
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(radius_ > 0 ? rounded(source, target.size()) : picture_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        texture_ = node->texture();
        if (provider_)
            provider_->provide(texture_);
    }
    node->setRect(target);
    node->setSourceRect(radius_ > 0 ? QRectF(QPointF(), node->texture()->textureSize()) : source);
    return node;
}

QImage PictureItem::rounded(const QRectF& source, const QSizeF& size) const {
    const double density = window()->effectiveDevicePixelRatio();
    return roundedPicture(picture_, source.toAlignedRect(), (size * density).toSize().expandedTo({1, 1}),
                          radius_ * density, squareBottom_);
}

namespace {

QImage makeRounded(const QImage& picture, const QRect& source, const QSize& pixels, double radius, bool squareBottom) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, pixels.width(), pixels.height() + (squareBottom ? radius : 0)), radius, radius);
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, picture.copy(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return result;
}

/// The rounded pictures made lately, the latest last, up to a small budget of memory. A picture is known by a digest
/// of its pixels rather than by the image, since a page decodes its pictures anew at each opening; the digest costs
/// about an eighth of the scaling that it saves.
class RoundedStock {
public:
    QImage get(const QImage& picture, const QRect& source, const QSize& pixels, double radius, bool squareBottom) {
        // A picture with a colour table is told apart by more than its pixels.
        if (static_cast<qsizetype>(pixels.width()) * pixels.height() * 4 > largest || picture.colorCount() > 0)
            return makeRounded(picture, source, pixels, radius, squareBottom);
        const Key key{
            .digest = digestOf(picture),
            .picture = picture.size(),
            .format = picture.format(),
            .ratio = picture.devicePixelRatio(),
            .source = source,
            .pixels = pixels,
            .radius = radius,
            .squareBottom = squareBottom,
        };
        {
            const std::scoped_lock lock(mutex_);
            if (const auto kept = std::ranges::find(kept_, key, &Entry::key); kept != kept_.end()) {
                std::rotate(kept, kept + 1, kept_.end());
                return kept_.back().image;
            }
        }
        // Made outside the lock, so that windows rendering on threads of their own do not wait for each other.
        QImage made = makeRounded(picture, source, pixels, radius, squareBottom);
        const std::scoped_lock lock(mutex_);
        bytes_ += made.sizeInBytes();
        kept_.push_back({key, made});
        while (bytes_ > budget || std::ssize(kept_) > mostKept) {
            bytes_ -= kept_.front().image.sizeInBytes();
            kept_.erase(kept_.begin());
        }
        return made;
    }

private:
    /// Of the pixels only: the padding at the end of a line is never written.
    std::size_t digestOf(const QImage& picture) const {
        const auto used = static_cast<std::size_t>((picture.width() * picture.depth() + 7) / 8);
        std::size_t digest = seed_;
        for (int line = 0; line < picture.height(); ++line)
            digest = qHashBits(picture.constScanLine(line), used, digest);
        return digest;
    }

    struct Key {
        std::size_t digest;
        QSize picture;
        QImage::Format format;
        double ratio;
        QRect source;
        QSize pixels;
        double radius;
        bool squareBottom;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QImage image;
    };

    static constexpr qsizetype budget = 1 << 20;
    static constexpr qsizetype largest = budget / 4;
    /// A bound on the search too, however small the pictures.
    static constexpr qsizetype mostKept = 64;
    /// Drawn for each run, so that no picture can be made to pass for another.
    const std::size_t seed_ = QRandomGenerator::system()->generate64();

    std::mutex mutex_; // Windows may render on threads of their own.
    std::vector<Entry> kept_;
    qsizetype bytes_ = 0;
};

} // namespace

QImage roundedPicture(const QImage& picture, const QRect& source, const QSize& pixels, double radius,
                      bool squareBottom) {
    static RoundedStock stock;
    return stock.get(picture, source, pixels, radius, squareBottom);
}

} // namespace tavo::ui
