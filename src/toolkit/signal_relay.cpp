#include "toolkit/signal_relay.h"

#include "platform/format.h"
#include "platform/lifetime.h"
#include "toolkit/templates.h"

#include <QHash>
#include <QMetaMethod>

namespace tavo::ui::detail {
namespace {

/// Answers for one slot past those of QObject, whatever the signal's arguments are.
class SignalRelay : public QObject {
public:
    SignalRelay(QObject* sender, QMetaMethod signal, std::function<void(const QVariantList&)> callback)
        : QObject(sender), signal_(signal), callback_(std::move(callback)) {
        QMetaObject::connect(sender, signal.methodIndex(), this, staticMetaObject.methodCount());
    }

    int qt_metacall(QMetaObject::Call call, int id, void** values) override {
        id = QObject::qt_metacall(call, id, values);
        if (id != 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        QVariantList arguments;
        for (int i = 0; i < signal_.parameterCount(); ++i) {
            const QMetaType type = signal_.parameterMetaType(i);
            const void* value = values[i + 1];
            arguments << (type.id() == QMetaType::QVariant ? *static_cast<const QVariant*>(value)
                                                           : QVariant(type, value));
        }
        runLogged([&] { callback_(arguments); });
        return -1;
    }

private:
    QMetaMethod signal_;
    std::function<void(const QVariantList&)> callback_;
};

} // namespace

void connectByName(QObject* sender, const char* signal, std::function<void(const QVariantList&)> callback) {
    const QMetaObject* type = sender->metaObject();
    const auto isIt = [&](const QMetaMethod& method) {
        return method.methodType() == QMetaMethod::Signal && method.name() == signal;
    };
    // A page connects a few dozen signals as it opens, and walking a control's methods for each cost more than the
    // connection. The index found is checked, since a type's description may be freed and another made in its place.
    static QHash<std::pair<const QMetaObject*, QByteArray>, int> found;
    const std::pair key(type, QByteArray(signal));
    if (const auto known = found.constFind(key);
        known != found.constEnd() && *known < type->methodCount() && isIt(type->method(*known))) {
        new SignalRelay(sender, type->method(*known), std::move(callback));
        return;
    }
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        if (const QMetaMethod method = type->method(i); isIt(method)) {
            found.insert(key, i);
            new SignalRelay(sender, method, std::move(callback));
            return;
        }
    }
    templateFault(format("\"{0}\" has no signal \"{1}\"", sender->objectName(), signal));
}

void dropConnectionsWithin(QObject* root) {
    // Later, since whoever drops them may be walking the objects' children; until then they are inert, as the
    // callbacks of those who made them have ended.
    QObjectList objects = root->findChildren<QObject*>();
    objects << root;
    for (const QObject* object : objects) {
        for (QObject* child : object->children()) {
            if (dynamic_cast<SignalRelay*>(child))
                child->deleteLater();
        }
    }
}

} // namespace tavo::ui::detail
