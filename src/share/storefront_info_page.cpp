/*
 * Binds the storefront's text fields and pictures straight to the save data, so there is no
 * separate save step. An edit writes its value, clears that item's synced flag and marks the whole
 * storefront as unsynced. A picture takes a longer way: the chosen file is loaded, cropped on
 * another page, and then replaced in the shared picture record, which also uploads it.
 */
#include "share/storefront_info_page.h"

#include "data/game_manager.h"
#include "share/storefront_page.h"
#include "shell/crop_page.h"
#include "shell/text_helpers.h"

namespace tavo {

小程序信息编辑页面::小程序信息编辑页面() : UiBase("我的页面/小程序/小程序信息编辑") {
    bindText("公司名称", &小程序数据::name, &小程序数据::name_同步);
    bindText("公司简介", &小程序数据::introduce, &小程序数据::introduce_同步);
    bindText("公司电话", &小程序数据::tel, &小程序数据::tel_同步);
    bindText("公司地址", &小程序数据::address, &小程序数据::address_同步);
    bindPicture("logo更换", 小程序logo, 图类型::LOGO);
    bindPicture("分享图更换", 分享封面, 图类型::分享封面);
    bindPicture("背景图更换", 背景图, 图类型::背景图);
    start(loadPictures());
}

Action 小程序信息编辑页面::bindMark(const QString& control, Flag synced) {
    const ui::Item line = child(control + "行");
    line.set("unsynced", !(*saveInfo().小程序数据.*synced));
    // The action captures the line and the member pointer by value and looks up the save data when
    // it runs, so it holds no reference to a record.
    return [line, synced] {
        *saveInfo().小程序数据.*synced = false;
        line.set("unsynced", true);
        管理小程序页面::Set同步(false);
    };
}

void 小程序信息编辑页面::bindText(const QString& name, QString 小程序数据::* value, Flag synced) {
    const ui::Field field = child(name);
    // The field is filled before it is watched, so that showing the stored text does not count as
    // an edit.
    field.setText(*saveInfo().小程序数据.*value);
    检测实时保存(field, [value, markUnsynced = bindMark(name, synced)](const QString& text) {
        *saveInfo().小程序数据.*value = text;
        markUnsynced();
    });
}

void 小程序信息编辑页面::bindPicture(const QString& button, const ui::Image& image, 图类型 kind) {
    const StorefrontPicture& stored = StorefrontPicture::of(kind);
    image.setPicture(stored.loaded);
    // Holding `stored` by reference is sound because the picture table is static and outlives the
    // page.
    const auto replace = [&stored, image, markUnsynced = bindMark(button, stored.synced)](const Picture& cropped) {
        stored.replace(cropped);
        image.setPicture(cropped);
        markUnsynced();
    };
    ui::Button(child(button)).onClick([this, kind, replace] {
        设备硬件调用::打开图片选择(lifetime(), 1, [this, kind, replace](const QStringList& files) {
            // `value(0)` gives an empty path for an empty list, where indexing would be out of
            // range.
            start(裁剪图(files.value(0), kind, replace));
        });
    });
}

Task<> 小程序信息编辑页面::loadPictures() {
    // The logo is not loaded here: the management page does that, and this page shows what is
    // already held.
    co_await StorefrontPicture::of(图类型::背景图).load();
    背景图.setPicture(企业版信息::小程序顶部图);
    co_await StorefrontPicture::of(图类型::分享封面).load();
    分享封面.setPicture(企业版信息::小程序分享封面图);
}

Task<> 小程序信息编辑页面::裁剪图(QString file, 图类型 kind, std::function<void(const Picture&)> done) {
    // Held until the coroutine ends, so the overlay covers the loading of the file.
    const auto overlay = 等待();
    if (const Picture source = co_await loadPicture(file); !source.isNull())
        openPage<裁剪图片页面>(source, StorefrontPicture::of(kind).size, guard(done));
    else
        设备硬件调用::发送吐司("无法读取这张图片");
}

} // namespace tavo
