// A sheet, side panel or dialog over a scrim. It slides in when it is made and destroys itself after it has closed.
#pragma once

#include "platform/event.h"
#include "toolkit/component.h"
#include "toolkit/gesture.h"
#include "toolkit/window.h"

namespace tavo::ui {

/// Stands behind a template whose root is a `Sheet`, `SidePanel` or `Dialog`. Unless the template says
/// `dismissible: false`, the scrim, the back key, a drag towards its edge and its `dismissed()` signal close it.
class Panel : public Component {
public:
    /// Raised once, as the panel starts to close for whatever reason.
    Event<> closing;

    bool isOpen() const { return open_; }
    void close();
    void setDraggable(bool draggable) { draggable_ = draggable; }

protected:
    Panel(const Item& layer, const QString& templatePath, BackLevel level = BackLevel::Popup);

private:
    bool dismissible() const { return root().get("dismissible").toBool(); }
    /// The part of a movement that points out of the screen, in lengths of the panel.
    double outwards(QPointF movement) const;
    bool wantsDrag(const Pan& pan) const;
    void drag(const Pan& pan);
    void release(const Pan& pan);

    Item body_ = child("面板");
    Gesture drag_;
    bool open_ = true;
    bool draggable_ = true;
};

} // namespace tavo::ui
