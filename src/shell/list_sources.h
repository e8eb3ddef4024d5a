// How a cell that several pages use gets its row's record from the page that owns the list.
#pragma once

#include <memory>

namespace tavo {

class UI缩略图缓存;
struct 方案信息类;
struct 档期信息;

class i接口_获取List当前查看方案 {
public:
    virtual std::shared_ptr<方案信息类> Get当前查看方案(int ind) const = 0;

protected:
    ~i接口_获取List当前查看方案() = default;
};

class i接口_获取List档期信息 {
public:
    virtual std::shared_ptr<档期信息> Get档期信息(int ind) const = 0;
    /// Null for a page whose cards show no pictures.
    virtual UI缩略图缓存* GetUI缩略图缓存() { return nullptr; }

protected:
    ~i接口_获取List档期信息() = default;
};

} // namespace tavo
