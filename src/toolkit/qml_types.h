// Makes the toolkit's own C++ items types of a QML module, with every property that their Qt bases have today.
#pragma once

#include <QtQml/qqml.h>

namespace tavo::ui {

/// Registers `T` in `uri` as `name` at the running Qt's version; with no name, only what QML sees of `T` as a base.
/// A type registered by hand otherwise shows QML only the properties that its Qt bases had in their first version
/// (no `leftPadding` on a text, no `bottomInset` on a button), where Qt's own modules show them all.
template <typename T>
void registerQmlType(const char* uri, const char* name = nullptr) {
    QQmlPrivate::RegisterType type = {
        1,
        QQmlPrivate::QmlMetaType<T>::self(),
        QQmlPrivate::QmlMetaType<T>::list(),
        sizeof(T),
        QQmlPrivate::Constructors<T>::createInto,
        nullptr,
        QString(),
        QQmlPrivate::ValueType<T, void>::create,
        uri,
        QTypeRevision::fromVersion(1, 0),
        name,
        QQmlPrivate::StaticMetaObject<T>::staticMetaObject(),
        QQmlPrivate::attachedPropertiesFunc<T>(),
        QQmlPrivate::attachedPropertiesMetaObject<T>(),
        QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueSource>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueInterceptor>::cast(),
        nullptr,
        nullptr,
        nullptr,
        QTypeRevision::fromVersion(QT_VERSION_MAJOR, QT_VERSION_MINOR),
        QQmlPrivate::StaticCastSelector<T, QQmlFinalizerHook>::cast(),
    };
    QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &type);
}

} // namespace tavo::ui
