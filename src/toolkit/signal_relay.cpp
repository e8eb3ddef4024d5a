#include "toolkit/signal_relay.h"

#include "platform/format.h"
#include "platform/lifetime.h"
#include "toolkit/templates.h"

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
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == signal) {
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
