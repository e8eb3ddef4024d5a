/*
 * Loads packaged legal texts, colours the links that lead somewhere and reduces the others to
 * their words, and follows a link when it is tapped. A link either names a page in the app or goes
 * to the browser by way of the settings. A text that cannot be read is logged, and the view keeps
 * what it had.
 */
#include "account/legal_pages.h"

#include "data/game_manager.h"
#include "link/start_sockets.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/settings.h"

#include <QRegularExpression>

namespace tavo {
namespace {

bool namesPage(const QString& link) {
    return link == "用户协议" || link == "第三方SDK";
}

bool leadsSomewhere(const QString& link) {
    // A link with a dot is taken as an address in itself; a bare name counts only if the settings
    // have an entry for it.
    return namesPage(link) || settings().links.contains(link) || link.contains('.');
}

QString withMarkedLinks(const QString& markup) {
    static const QRegularExpression links(R"re(<link="([^"]*)">(.*?)</link>)re");
    const QString accent = ui::Window::instance().color("accent").name();
    QString marked;
    // Marks the end of the last match. With a link at 10 to 40, the first 10 characters are copied
    // as they are, then the link's replacement, and copying goes on from 40.
    qsizetype done = 0;
    for (const auto& match : links.globalMatch(markup)) {
        const QString link = match.captured(1);
        const QString words = match.captured(2);
        marked += markup.mid(done, match.capturedStart() - done);
        marked +=
            leadsSomewhere(link) ? format(R"(<link="{0}"><color={1}>{2}</color></link>)", link, accent, words) : words;
        done = match.capturedEnd();
    }
    return marked + markup.mid(done);
}

} // namespace

void showLegalText(const ui::Label& view, const QString& name) {
    try {
        view.setMarkup(withMarkedLinks(readTextFile(":/assets/" + name + ".txt").trimmed()));
    } catch (const Error&) {
        logError("Failed to load txt file: " + name);
    }
}

UiBase* 根据字符串执行不同的跳转(const QString& zfc) {
    if (namesPage(zfc))
        return &openPage<协议加载>("协议/" + zfc);
    native::host().openLink(settings().links.value(zfc, zfc));
    return nullptr;
}

协议加载::协议加载(const QString& templatePath) : UiBase(templatePath) {
    c.on("linkActivated", [](const QVariantList& link) { 根据字符串执行不同的跳转(link.first().toString()); });
    start(load());
}

Task<> 协议加载::load() {
    co_await delay(150ms); // Laying out a long text would stall the start of the fade.
    // The template supplies the text's name; showLegalText adds the folder and the extension.
    showLegalText(c, root().get("文档路径").toString());
    加载中.hide();
}

已收集信息::已收集信息() : UiBase("协议/已收集信息") {
    // The values are escaped because the label reads markup, and an angle bracket in them could be
    // taken for a tag.
    ui::Label(child("内容"))
        .setMarkup(format("<size=18><align=\"center\"><b>已收集信息</b></align></size>\n\n"
                          "绑定手机号：{0}\n极光推送设备号：{1}\n设备编码：{2}",
                          ui::escaped(GameManager::Sl实例->用户账号()),
                          ui::escaped(native::host().push().registrationId()),
                          ui::escaped(StartSockets::Instance->本机数据.设备唯一码)));
}

} // namespace tavo
