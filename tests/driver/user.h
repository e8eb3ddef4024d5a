// Uses the app as a person would: looks, taps, types and drags. Queries are those of driver/scene.h.
#pragma once

#include "platform/frame_clock.h"

#include <QImage>
#include <QRectF>
#include <QVariant>

#include <gtest/gtest.h>

namespace tavo::test {

/// Every action first waits for its object to be there, at rest and within reach, and throws when it never is.
/// This one works the window of its own process; `OtherDevice` works that of another.
class User {
public:
    virtual ~User() = default;

    void tap(const QString& query) { perform("tap", {query}); }
    /// One after another: `tap({"我的", "设置"})`.
    void tap(std::initializer_list<const char*> queries);
    void doubleTap(const QString& query) { perform("doubleTap", {query}); }
    void hold(const QString& query, Duration time) { perform("hold", {query, milliseconds(time)}); }
    void tapAt(QPointF point) { perform("tapAt", {point}); }

    /// Taps the field and replaces its text. The field keeps the focus.
    void type(const QString& query, const QString& text) { perform("type", {query, text}); }
    void key(Qt::Key key) { perform("key", {static_cast<int>(key)}); }
    /// Keys held together and let go in the same frame.
    void chord(std::initializer_list<Qt::Key> keys);
    /// The back key, once the animations have ended.
    void back() { perform("back", {}); }

    void drag(QPointF from, QPointF to, Duration time = 600ms) { perform("drag", {from, to, milliseconds(time)}); }
    /// From the object's centre.
    void drag(const QString& query, QPointF by, Duration time = 600ms);
    void pinch(const QString& query, double factor) { perform("pinch", {query, factor}); }
    /// Scrolls a recycling list from its top until the query matches.
    void scrollTo(const QString& list, const QString& query) { perform("scrollTo", {list, query}); }

    /// Wait until it is so: `EXPECT_TRUE(user.sees("欢迎回来"))`. A failure tells what the screen showed.
    testing::AssertionResult sees(const QString& query) { return check("sees", {query}); }
    testing::AssertionResult misses(const QString& query) { return check("misses", {query}); }
    testing::AssertionResult reads(const QString& query, const QString& text) { return check("reads", {query, text}); }
    testing::AssertionResult has(const QString& query, const char* property, const QVariant& value) {
        return check("has", {query, QString(property), value});
    }

    // How things stand now, once the object is there.
    QString text(const QString& query) { return perform("text", {query}).toString(); }
    QStringList texts(const QString& within = {}) { return perform("texts", {within}).toStringList(); }
    QVariant property(const QString& query, const char* name) { return perform("property", {query, QString(name)}); }
    QRectF place(const QString& query) { return perform("place", {query}).toRectF(); }
    int count(const QString& query) { return perform("count", {query}).toInt(); }
    QImage look() { return perform("look", {}).value<QImage>(); }

    /// Lets the time pass on the frame clock at once.
    void wait(Duration time) { perform("wait", {milliseconds(time)}); }
    /// Waits until the animations have ended.
    void settle() { perform("settle", {}); }

    /// Saves "NAME-WxH.png" into the folder that TAVO_SCREENSHOTS names, if any, once pictures have loaded. Throws
    /// when a button within reach is bound to nothing.
    void screenshot(const QString& name) { perform("screenshot", {name}); }

    /// Carries one of the above out, by its name.
    virtual QVariant perform(const QString& action, const QVariantList& arguments);

private:
    static qint64 milliseconds(Duration time) { return time / 1ms; }
    testing::AssertionResult check(const QString& action, const QVariantList& arguments);
};

/// The window's size in tests: a phone's, unless TAVO_SIZE says "WxH".
QSize screenSize();

} // namespace tavo::test
