/*
 * Listens to the parent's geometry and to each page's implicit height, and passes sizes both ways.
 * `impose` carries the parent's sides down to the pages, while `measure` carries the tallest
 * implicit height up as a property. `itemChange` keeps the listeners in step with the parent and
 * the children, and the destructor takes off those that remain.
 */
#include "toolkit/pager_content_item.h"

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace tavo::ui {

PagerContentItem::PagerContentItem(QQuickItem* parent) : QQuickRow(parent) {
    // The base constructor sets the parent before this class's `itemChange` can be reached, so the
    // first parent is watched here.
    watch(parentItem());
}

PagerContentItem::~PagerContentItem() {
    watch(nullptr);
    for (QQuickItem* page : childItems())
        QQuickItemPrivate::get(page)->removeItemChangeListener(this, QQuickItemPrivate::ImplicitHeight);
}

void PagerContentItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickRow::itemChange(change, data);
    switch (change) {
    case ItemParentHasChanged:
        watch(data.item);
        impose(true, true);
        break;
    case ItemChildAddedChange:
        QQuickItemPrivate::get(data.item)->addItemChangeListener(this, QQuickItemPrivate::ImplicitHeight);
        impose(true, true);
        measure();
        break;
    case ItemChildRemovedChange:
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, QQuickItemPrivate::ImplicitHeight);
        impose(true, true);
        measure();
        break;
    default: break;
    }
}

void PagerContentItem::watch(QQuickItem* pager) {
    // Keeps the listener from being added twice for one parent.
    if (pager == pager_)
        return;
    if (pager_)
        QQuickItemPrivate::get(pager_)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
    pager_ = pager;
    if (pager_)
        QQuickItemPrivate::get(pager_)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
}

void PagerContentItem::itemGeometryChanged(QQuickItem*, QQuickGeometryChange change, const QRectF&) {
    // Passes on only the side that changed, so a height that follows from the pages does not set
    // their widths again.
    impose(change.widthChange(), change.heightChange());
}

void PagerContentItem::itemImplicitHeightChanged(QQuickItem*) {
    measure();
}

// One side at a time, each for every page, as a change of the pager's own size sets them.
void PagerContentItem::impose(bool width, bool height) const {
    if (!pager_)
        return;
    const QList<QQuickItem*> pages = childItems();
    if (width) {
        for (QQuickItem* page : pages)
            page->setWidth(pager_->width());
    }
    if (height) {
        for (QQuickItem* page : pages)
            page->setHeight(pager_->height());
    }
}

void PagerContentItem::measure() {
    double tallest = 0;
    for (const QQuickItem* page : childItems())
        tallest = std::max(tallest, page->implicitHeight());
    // Compared exactly, so the signal is raised only for a new maximum; without pages it is 0.
    if (tallest == tallest_)
        return;
    tallest_ = tallest;
    Q_EMIT tallestPageChanged();
}

} // namespace tavo::ui
