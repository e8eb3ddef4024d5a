// The kinds of text that the templates show, labels and icons, as Qt Quick text items that start with the theme's
// look. A page makes hundreds of them, and a default bound in QML costs each of them a script binding; these are set
// once, when the item is made, and a template overrides any of them as it would on a `Text`.
#pragma once

#include <QtQuick/private/qquicktext_p.h>

class QObject;
class QQuickAccessibleAttached;

namespace tavo::ui {

/// `Label`: plain text on one line, elided, centred vertically. With `wrapMode: Text.Wrap` it wraps instead. Its font
/// follows `size` and `bold`, and a screen reader hears it by its text.
class TextItem : public QQuickText {
    Q_OBJECT
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)

public:
    explicit TextItem(QQuickItem* parent = nullptr);
    ~TextItem() override;

    int size() const { return size_; }
    void setSize(int size);
    bool bold() const { return bold_; }
    void setBold(bool bold);

Q_SIGNALS:
    void sizeChanged();
    void boldChanged();

protected:
    enum class Kind { label, caption, cardTitle, markup };

    TextItem(Kind kind, QQuickItem* parent);

    void classBegin() override;
    void componentComplete() override;

private:
    class Unnamed;

    void nameForReaders();
    void nameAfterText();

    Kind kind_;
    QQuickAccessibleAttached* accessible_ = nullptr; ///< Its child, once a screen reader may read it.
    TextItem* previousUnnamed_ = nullptr;
    TextItem* nextUnnamed_ = nullptr;
    int size_ = 0;
    bool bold_ = false;
};

/// `Caption`: secondary text.
class CaptionItem : public TextItem {
    Q_OBJECT

public:
    explicit CaptionItem(QQuickItem* parent = nullptr) : TextItem(Kind::caption, parent) {}
};

/// `CardTitle`: the heading of a card or a section.
class CardTitleItem : public TextItem {
    Q_OBJECT

public:
    explicit CardTitleItem(QQuickItem* parent = nullptr) : TextItem(Kind::cardTitle, parent) {}
};

/// `MarkupLabel`: shows the rich text that `html` holds, which `ui::Label::setMarkup` makes. Rich text does not elide:
/// let it wrap, or clip it.
class MarkupItem : public TextItem {
    Q_OBJECT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)

public:
    explicit MarkupItem(QQuickItem* parent = nullptr) : TextItem(Kind::markup, parent) {}

    QString html() const { return html_; }
    void setHtml(const QString& html);

Q_SIGNALS:
    void htmlChanged();

private:
    QString html_;
};

/// `Icon`: a glyph of the icon font by its name ("search", "chevron_right"), as wide and high as its `size`. A name
/// that the glyph table lacks still shows, spelled out, by the font's ligature.
class IconItem : public QQuickText {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit IconItem(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    int size() const { return size_; }
    void setSize(int size);

    /// Reads the glyph table, by which every icon made afterwards finds its character.
    static void useGlyphs(const QObject& glyphs);

Q_SIGNALS:
    void nameChanged();
    void sizeChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& before) override;

private:
    void follow(int size);

    QString name_;
    int size_ = 24;
    bool sizing_ = false;  ///< Whether the icon sets its own sides, as opposed to the template or a layout.
    bool ownWidth_ = true; ///< Whether its width still follows its size.
    bool ownHeight_ = true;
};

/// Makes the items above types of the module: `TextItem`, `CaptionItem`, `CardTitleItem`, `MarkupItem`, `IconItem`.
void registerTextItems(const char* uri);

} // namespace tavo::ui
