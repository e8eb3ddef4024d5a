// The row that holds a pager's pages: it keeps each of them as large as the pager, and knows the tallest of them.
#pragma once

#include <QtQuick/private/qquickitemchangelistener_p.h>
// Qt's positioners' header reaches its animations' private one, which still signals with the keyword that the build
// turns off.
#define emit
#include <QtQuick/private/qquickpositioners_p.h>
#undef emit

namespace tavo::ui {

/// `PagerContent`: a `Row` whose children are given its parent's width and height, each side when it changes and both
/// whenever a child comes or goes. A side that follows from the pages' widths, as the height of a pager as high as
/// its pages does, changes none of those in turn. `tallestPage` is the largest implicit height among the children.
class PagerContentItem : public QQuickRow, private QQuickItemChangeListener {
    Q_OBJECT
    Q_PROPERTY(double tallestPage READ tallestPage NOTIFY tallestPageChanged)

public:
    /// The row offers no attached properties of its own: the positioner's that it would inherit are not exported by Qt.
    /// Its pages still reach `Positioner`'s through Qt's own type.
    using QmlAttachedType = void;

    explicit PagerContentItem(QQuickItem* parent = nullptr);
    ~PagerContentItem() override;

    double tallestPage() const { return tallest_; }

Q_SIGNALS:
    void tallestPageChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& before) override;
    void itemImplicitHeightChanged(QQuickItem* item) override;

    void watch(QQuickItem* pager);
    void impose(bool width, bool height) const;
    void measure();

    QQuickItem* pager_ = nullptr; ///< The parent, whose sides the pages take.
    double tallest_ = 0;
};

} // namespace tavo::ui
