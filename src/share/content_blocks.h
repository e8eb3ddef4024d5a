// The blocks that a share is composed of: a text, a picture with a caption, and an album.
#pragma once

#include "share/composition.h"
#include "toolkit/component.h"

namespace tavo {

class 档期内容分享页面;

/// Its template's root is a `ShareBlock`.
class 基础分享3大集 : public ui::Component {
public:
    virtual ComposedBlock content() const = 0;

    /// Whether the block still lacks its text or its picture.
    bool 有错误() const;
    void 检查方向按钮可用性(bool first, bool last);

protected:
    基础分享3大集(档期内容分享页面& page, const QString& templatePath);

    void contentChanged();

    档期内容分享页面& 分享主页面;

private:
    ui::Button 向上 = child("向上");
    ui::Button 向下 = child("向下");
    ui::Button 删除 = child("删除组合");
    ui::Item 错误提示 = child("错误提示");
};

class 文字集合 : public 基础分享3大集 {
public:
    explicit 文字集合(档期内容分享页面& page);

    ComposedBlock content() const override { return {Share::KindEnum::文字, 文字输入.text(), {}}; }

private:
    ui::Field 文字输入 = child("文字输入");
};

class 图文集合 : public 基础分享3大集 {
public:
    explicit 图文集合(档期内容分享页面& page);

    ComposedBlock content() const override { return {Share::KindEnum::单独的, 文字.text(), picked_}; }

private:
    void 设置图片(const 素材缓存& s);

    ui::Button 进入选图btn = child("进入选图btn");
    ui::Field 文字 = child("文字");
    ui::Image 图片 = child("图片");
    std::vector<素材缓存> picked_; ///< None or one.
};

class 图集集合 : public 基础分享3大集 {
public:
    explicit 图集集合(档期内容分享页面& page);

    ComposedBlock content() const override;

private:
    void 创建图片(const 素材缓存& s);

    ui::Item grid_ = child("图集");
    ui::Button 添加 = child("添加");
    std::vector<std::pair<ui::Item, 素材缓存>> 图集组;
};

} // namespace tavo
