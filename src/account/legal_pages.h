// The pages that show a packaged legal text, and the links within such texts.
#pragma once

#include "shell/page.h"

namespace tavo {

/// Puts the text "assets/<name>.txt" into a `LegalText`. A link that leads nowhere in this installation stays plain.
void showLegalText(const ui::Label& view, const QString& name);

/// Opens the page that a link names and gives it. Any other link goes to the browser, and gives null: to the address
/// that the settings hold for it, or else as it stands.
UiBase* 根据字符串执行不同的跳转(const QString& zfc);

/// Its template has a `LegalPage` as its root.
class 协议加载 : public UiBase {
public:
    explicit 协议加载(const QString& templatePath);

private:
    Task<> load();

    ui::Label c = child("c");
    ui::Item 加载中 = child("加载中");
};

/// Shows what the app knows that identifies the user and this device.
class 已收集信息 : public UiBase {
public:
    已收集信息();
};

} // namespace tavo
