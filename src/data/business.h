// The businesses by which an enterprise sorts its plans, with their tag categories and tag values.
#pragma once

#include "platform/json/record.h"

namespace tavo {

/// The key of the built-in wedding business.
inline constexpr int weddingBusiness = -1;

/// A tag value.
struct 标签内容 {
    标签内容() = default;
    标签内容(int id, QString n) : 内容ID(id), 显示标签_内容名(std::move(n)) {}

    int 内容ID = 0; ///< -1 for a value of a built-in category.
    QString 显示标签_内容名;

    static const json::Schema& schema();
};

/// A tag category.
struct 标签信息 {
    标签信息() = default;
    标签信息(int id, QString 名字) : 标签ID(id), 显示标签类型名(std::move(名字)) {}

    bool 标签可见 = true;
    int 标签ID = 0;
    QString 显示标签类型名;
    Nullable<List<标签内容>> 标签内容s;

    /// The first value with that name or id, or null.
    std::shared_ptr<标签内容> 根据name找_标签内容s_对应子集(const QString& name) const;
    std::shared_ptr<标签内容> 根据Id找_标签内容s_对应子集(int id) const;

    /// Appends a value with the smallest free id. False when the name is taken.
    bool 新建一个标签内容(const QString& 名称);

    /// Whether that very object was there.
    bool 删除某个标签内容(std::shared_ptr<标签内容> nr);

    static const json::Schema& schema();
};

/// A business.
struct 业务信息 {
    业务信息() = default;
    explicit 业务信息(QString n) : 显示业务名(std::move(n)) {}

    bool 业务可见 = true;
    QString 显示业务名;
    Nullable<List<标签信息>> 标签信息s;

    /// The index of the first category with that name or id, or -1. A business named exactly "婚礼" gains a built-in
    /// category when it is asked for one that it lacks.
    int 根据name找_标签信息s_对应索引(const QString& name);
    int 根据id找_标签信息s_对应索引(int ID);

    /// Appends a category with the smallest free id. False when the name is taken.
    bool 新建一个分类(const QString& 名称);

    /// Whether that very object was there. Plans keep their references to its id.
    bool 删除某标签信息(std::shared_ptr<标签信息> xx);

    static const json::Schema& schema();
};

} // namespace tavo
