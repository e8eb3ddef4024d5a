// A row of a form card, of which a form shows a dozen.
#pragma once

#include "toolkit/tappable_item.h"

class QQuickRectangle;

namespace tavo::ui {

class CaptionItem;
class IconItem;

/// `CardRow`'s base: the hairline above the row unless it is the first of its card (`divided`), its caption, which
/// shows the row's `text` and may be named (`captionName`) for the page to write, and a chevron at its right while a
/// tap on the row leads somewhere (`chevron`). Only a row that leads somewhere takes the focus and looks pressed. The
/// parts are made here, where a template made three objects and nine bindings a row, and a loader for the chevron.
class CardRowItem : public TappableItem {
    Q_OBJECT
    Q_PROPERTY(bool divided READ divided WRITE setDivided NOTIFY dividedChanged)
    Q_PROPERTY(bool chevron READ chevron WRITE setChevron NOTIFY chevronChanged)
    Q_PROPERTY(QString captionName READ captionName WRITE setCaptionName NOTIFY captionNameChanged)

public:
    explicit CardRowItem(QQuickItem* parent = nullptr);

    bool divided() const { return divided_; }
    void setDivided(bool divided);
    bool chevron() const { return chevron_ != nullptr; }
    void setChevron(bool chevron);
    QString captionName() const;
    void setCaptionName(const QString& name);

Q_SIGNALS:
    void dividedChanged();
    void chevronChanged();
    void captionNameChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQuickRectangle* divider_;
    CaptionItem* caption_;
    IconItem* chevron_ = nullptr;
    bool divided_ = true;
};

void registerCardRow(const char* uri);

} // namespace tavo::ui
