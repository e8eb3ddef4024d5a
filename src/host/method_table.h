// The native methods that the host answers, by class and method name.
#pragma once

#include "platform/error.h"
#include "platform/format.h"
#include "platform/promise.h"

#include <QVariant>

#include <functional>
#include <map>

namespace tavo {

/// `Result` is what a caller gets: a `QVariant` from a method that returns at once, a `Promise` from a slow one.
template <typename Result>
class MethodTable {
public:
    /// A call's arguments are converted to the types of the function's parameters.
    template <typename Function>
    void add(const QString& className, const QString& method, Function function) {
        methods_[{className, method}] = unpacking(std::function(std::move(function)));
    }

    /// Throws when no method has this name and this number of parameters.
    Result call(const QString& className, const QString& method, const QVariantList& arguments) const {
        const auto found = methods_.find({className, method});
        if (found == methods_.end() || found->second.parameters != arguments.size())
            throw Error(format("没有这个原生方法：{0}.{1}，{2}个参数", className, method, arguments.size()));
        return found->second.run(arguments);
    }

private:
    struct Method {
        qsizetype parameters = 0;
        std::function<Result(const QVariantList&)> run;
    };

    template <typename Returned, typename... Parameters>
    static Method unpacking(std::function<Returned(Parameters...)> function) {
        return {sizeof...(Parameters), [function]([[maybe_unused]] const QVariantList& arguments) -> Result {
                    [[maybe_unused]] qsizetype next = 0;
                    const std::tuple<std::decay_t<Parameters>...> values{
                        arguments[next++].value<std::decay_t<Parameters>>()...};
                    if constexpr (std::is_void_v<Returned>)
                        return std::apply(function, values), Result();
                    else
                        return std::apply(function, values);
                }};
    }

    std::map<std::pair<QString, QString>, Method> methods_;
};

struct NativeMethods {
    MethodTable<QVariant> immediate;
    MethodTable<Promise<>> slow;
};

} // namespace tavo
