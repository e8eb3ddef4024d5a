// The storefront's three pictures: their sizes, where they are kept, and how they are loaded and replaced.
#pragma once

#include "data/storefront.h"
#include "platform/picture.h"

namespace tavo {

enum class 图类型 { LOGO, 分享封面, 背景图 };

struct StorefrontPicture {
    static const std::array<StorefrontPicture, 3>& all();
    static const StorefrontPicture& of(图类型 kind) { return all()[static_cast<std::size_t>(kind)]; }

    QString key() const;
    QString localFile() const;

    /// Brings `loaded` and its file up to date with storage. Without such an object, during an upload, or when the
    /// picture is replaced meanwhile, both stay as they are.
    Task<> load() const;
    /// Takes the picture at once, and stores it on behalf of the app.
    void replace(const Picture& picture) const;

    QString fileName;
    QSize size;
    Picture& loaded; ///< Null until it has been loaded in this run.
    QString 小程序数据::* address;
    bool 小程序数据::* synced;
    mutable std::weak_ptr<void> uploading = {}; ///< Held by every upload that is under way.
};

} // namespace tavo
