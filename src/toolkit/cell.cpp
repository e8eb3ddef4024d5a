#include "toolkit/cell.h"

#include "toolkit/gesture_router.h"
#include "toolkit/picture_item.h"
#include "toolkit/signal_relay.h"
#include "toolkit/window.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace tavo::ui {
namespace {

/// Enough for the cards that a tablet shows at once.
constexpr std::size_t keptPerTemplate = 12;
constexpr const char* keptMark = "kept_";

struct Waiting {
    QPointer<QQuickItem> item;
};

/// Those that their window has deleted are dropped.
std::vector<Waiting>& waitingFor(const QString& templatePath) {
    static std::map<QString, std::vector<Waiting>> waiting;
    std::vector<Waiting>& cells = waiting[templatePath];
    std::erase_if(cells, [](const Waiting& cell) { return !cell.item; });
    return cells;
}

Item takeOrMake(const Item& parent, const QString& templatePath) {
    std::vector<Waiting>& waiting = waitingFor(templatePath);
    if (waiting.empty())
        return parent.add(templatePath);
    const Waiting cell = waiting.back();
    waiting.pop_back();
    cell.item->setProperty(keptMark, false);
    cell.item->setParent(parent.quickItem());
    cell.item->setParentItem(parent.quickItem());
    cell.item->setVisible(true);
    return {cell.item, nullptr};
}

} // namespace

Cell::Cell(const Item& parent, const QString& templatePath, KeptAfterItsPage keep)
    : Component(keep.kept ? takeOrMake(parent, templatePath) : parent.add(templatePath)),
      keptAs_(keep.kept ? templatePath : QString()) {}

void Cell::onDestroy() {
    binding_.end();
    QQuickItem* item = root().quickItem();
    if (keptAs_.isEmpty() || !item)
        return;
    std::vector<Waiting>& waiting = waitingFor(keptAs_);
    if (waiting.size() >= keptPerTemplate)
        return;
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->setParent(Window::instance().discarded());
    item->setProperty(keptMark, true);
    // Nothing of the page stays with the object: not the connections that it and its list made, nor its tweens, nor
    // its components, which would hold its records until another page took the object, nor the decoded pictures that
    // it showed.
    detail::dropConnectionsWithin(item);
    detail::stopTweensWithin(item);
    for (QObject* object : item->findChildren<QObject*>()) {
        if (dynamic_cast<Component*>(object))
            object->deleteLater();
        else if (auto* picture = qobject_cast<PictureItem*>(object))
            picture->setPicture({});
    }
    waiting.push_back({item});
}

bool detail::waitsForTheNextPage(const QQuickItem* item) {
    return item->property(keptMark).toBool();
}

void Cell::rebind() {
    binding_.reset();
    if (row_ >= 0)
        runLogged([this] { ScrollCellIndex(row_); });
}

Cell& InitOnStart::GetObject() {
    if (pool_.empty())
        return factory_(parent_);
    Cell& cell = *pool_.back();
    pool_.pop_back();
    if (pool_.size() < hidden_) {
        hidden_ = pool_.size();
        cell.root().show();
    }
    return cell;
}

void InitOnStart::ReturnObject(Cell& cell) {
    ProvideData(cell, -1);
    // A press on the cell would go on in whatever row takes it back, and its release would tap that row. Hiding it
    // ends what it holds, as it did when every returned cell was hidden, so it is done while a finger is down.
    if (Window::instance().gestures().engaged()) {
        cell.root().hide();
        cell.root().show();
    }
    pool_.push_back(&cell);
}

void InitOnStart::hideReturned() {
    for (; hidden_ < pool_.size(); ++hidden_)
        pool_[hidden_]->root().hide();
}

void InitOnStart::ProvideData(Cell& cell, int row) {
    cell.row_ = row;
    cell.rebind();
}

void InitOnStart::drain() {
    hidden_ = 0;
    for (Cell* cell : std::exchange(pool_, {}))
        cell->destroy();
}

} // namespace tavo::ui
