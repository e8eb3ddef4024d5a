// Typed handles to the controls of a template: `ui::Button 刷新 = child("刷新");`
#pragma once

#include "toolkit/item.h"

#include <QImage>

namespace tavo::ui {

/// A `Label`, or any control with a `text`.
class Label : public Item {
public:
    Label(const Item& item = {}) : Item(item) {}

    QString text() const { return get("text").toString(); }
    void setText(const QString& text) const { set("text", text); }
    /// For a `MarkupLabel`; see toolkit/markup.h.
    void setMarkup(const QString& markup) const;
};

/// A `Tappable` or a control built on it: `Button`, `IconButton`, `Entry`.
class Button : public Label {
public:
    Button(const Item& item = {}) : Label(item) {}

    void onClick(Action callback) const { on("clicked", std::move(callback)); }
    /// Runs the click's callbacks as a tap would.
    void click() const { call("clicked"); }
};

/// A checkable control: `Switch`, `CheckBox`, `Chip`, `Tab`. Siblings with `autoExclusive` form a group.
class Toggle : public Button {
public:
    Toggle(const Item& item = {}) : Button(item) {}

    bool isOn() const { return get("checked").toBool(); }
    void setOn(bool on) const { set("checked", on); }
    /// Changes the state, and that of its group, without telling the listeners.
    void setOnSilently(bool on) const;
    /// Tells of every change, whether a tap or `setOn` made it.
    void onChanged(std::function<void(bool on)> callback) const;
};

/// A `Field` or a `TextArea`.
class Field : public Label {
public:
    Field(const Item& item = {}) : Label(item) {}

    void focus() const { call("forceActiveFocus"); }

    /// Tells of every change, whether typing or `setText` made it.
    void onChanged(std::function<void(const QString& text)> callback) const;
    void onFocused(Action callback) const;
    /// Runs when the field loses the focus, or Enter ends the line.
    void onEditingFinished(Action callback) const { on("editingFinished", std::move(callback)); }
};

/// A `Picture`. It keeps its own reference to what it shows.
class Image : public Item {
public:
    Image(const Item& item = {}) : Item(item) {}

    QImage picture() const { return get("picture").value<QImage>(); }
    /// A null picture shows the placeholder.
    void setPicture(const QImage& picture) const { set("picture", picture); }
};

/// A `Scroll`, or any other `Flickable`.
class Scroll : public Item {
public:
    Scroll(const Item& item = {}) : Item(item) {}

    bool atEnd() const { return get("atYEnd").toBool(); }
    void onScrolled(Action callback) const { on("contentYChanged", std::move(callback)); }
};

/// A looping `Wheel` of texts that snaps to one of them.
class Wheel : public Item {
public:
    Wheel(const Item& item = {}) : Item(item) {}

    void setItems(const QStringList& items) const { set("model", items); }
    int current() const { return get("currentIndex").toInt(); }
    void setCurrent(int index) const;
    void onChanged(Action callback) const { on("currentIndexChanged", std::move(callback)); }
};

} // namespace tavo::ui
