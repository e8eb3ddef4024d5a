// What the journeys through the upload pages share.
#pragma once

#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "data/transfer_list.h"
#include "journey/journey.h"
#include "link/scripts.h"
#include "shell/page.h"
#include "upload/own_plans.h"
#include "upload/plan_draft.h"

#include <QQuickItem>

namespace tavo::test {

class UploadJourney : public Journey {
protected:
    using Plan = std::shared_ptr<方案信息类>;

    /// Copies a file of the demo's fullest official plan to where the user can pick it: "图片_1.jpg", "视频_1.mp4".
    QString pickable(const QString& file) {
        const QString name = demo::fullPlan.name;
        const QString key = storageKeys::officialPlans + name + '/' + QString(file).replace('_', '_' + name + '_');
        writeFile(folder.filePath("album/" + file), server.object(key).value());
        return folder.filePath("album/" + file);
    }

    PlanDraft draftOf(const QString& name, int business = weddingBusiness) {
        const QString file = pickable("图片_1.jpg");
        return {.business = business, .name = name, .cover = readPicture(file), .pictures = {{file, {}}}};
    }

    /// The texts within the open page that exist although nothing shows them.
    static QStringList hiddenTexts() {
        QStringList texts;
        for (const QQuickItem* item : UIManager::Sl实例->top()->root().quickItem()->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickText") && !item->isVisible() && !item->property("text").toString().isEmpty())
                texts << item->property("text").toString();
        }
        return texts;
    }

    static void pick(User& user, const QStringList& files, const QString& button = "btn上传") {
        user.perform("pick", {files});
        user.tap(button);
    }

    static void giveName(User& user, const QString& name) {
        user.type("inputField", name);
        user.tap("标签信息弹窗 > 确认");
        ASSERT_TRUE(user.misses("标签信息弹窗"));
    }

    /// Opens the upload page and gives it a name, one picture, and that picture as its cover.
    void compose(User& user, const QString& name) {
        user.tap({"底部导航 > 我的", "上传方案"});
        user.type("方案名称", name);
        pick(user, {pickable("图片_1.jpg")});
        user.tap("图片上传页面 > 图片");
        user.tap("裁剪图片 > 确定");
        ASSERT_TRUE(user.sees("更换封面"));
    }

    static void dismissFailures(User& user, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(user.sees("*传输失败！"));
            user.tap("对话框 > 确认");
            user.settle();
        }
    }

    static void openOwnPlans(User& user) { user.tap({"底部导航 > 我的", "公司方案"}); }

    /// Null when no plan of the enterprise has the name.
    static Plan planNamed(const QString& name) {
        for (const auto& [business, plans] : saveInfo().Local方案信息类) {
            if (const auto found = std::ranges::find(plans, name, &方案信息类::名称); found != plans.end())
                return *found;
        }
        return nullptr;
    }

    /// The same, as the server has it.
    static Plan stored(const QString& name) {
        finish(功能相关::Get获取全部Diy方案());
        return planNamed(name);
    }

    static bool uploads(const QString& name) {
        return eventually([&] { return planNamed(name) && planNamed(name)->上传完成; });
    }

    /// The names of the objects in a plan's folder, which is "-1/名称".
    QStringList objectsOf(const QString& planFolder) const {
        const QString prefix = format("ZvTavO/用户/{0}/企业版/Diy/{1}/", demo::owner.phone, planFolder);
        QStringList names = server.objectKeys(prefix);
        return names.replaceInStrings(prefix, "");
    }

    static QStringList filesIn(const QString& planFolder) {
        return QDir(GameManager::Sl实例->Cfg._DiyFAPath + planFolder).entryList(QDir::Files);
    }

    const QString lakeside = demo::ownWeddingPlan.name;
    const QString baby = demo::ownBabyPlan.name;
};

} // namespace tavo::test
