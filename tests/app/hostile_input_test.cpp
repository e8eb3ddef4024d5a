// What a server or a colleague sends must not reach outside the data folder, nor make a label fetch anything.
#include "journey/journey.h"
#include "platform/format.h"
#include "shell/ui_manager.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>

namespace tavo::test {
namespace {

QString poisonedJson(const QString& json, const QString& poison);

/// Numbers and dates stay, so that the records can still be read and belong to their owners.
QJsonValue poisoned(const QJsonValue& value, const QString& poison) {
    static const QRegularExpression numberOrDate(R"(^[-+\d:;./TZ ]+$)");
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue element : value.toArray())
            list << poisoned(element, poison);
        return list;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (QJsonValueRef member : object)
            member = poisoned(member, poison);
        return object;
    }
    const QString text = value.toString().trimmed();
    if (!value.isString() || numberOrDate.match(text).hasMatch())
        return value;
    return text.startsWith('{') || text.startsWith('[') ? poisonedJson(text, poison) : poison + text;
}

QString poisonedJson(const QString& json, const QString& poison) {
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    return QJsonDocument(poisoned(wrapped, poison).toArray()).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

class HostileInput : public Journey {
protected:
    /// Deep enough for `climb` to end within the test's own folder.
    const QString device = QString("deep/").repeated(10) + "phone";
    const QString climb = QString("../").repeated(10);

    void poisonReplies(const QString& poison) {
        QList<std::pair<QString, QString>> fields{{"管理员", "True"}};
        for (const char* name : {"tel", "企业tel", "btel"})
            fields.emplace_back(name, demo::owner.phone);
        for (const char* script :
             {"GetHLFA", "QiYe/ManagePeople/AllMembers", "QiYe/Notice/GetAllNotice", "QiYe/Save/Get_zongdangqi",
              "QiYe/Save/Get_zongliulanjilu", "QiYe/Save/BillFlow/Get_zongZhangDanLiuShui", "QiYe/Save/Get_DiyYeWu",
              "QiYe/Save/DiyFangAn/Get_DiyFangAn", "QiYe/Save/Get_zongSRFangAn", "QiYe/Save/SmallRoutine/Get_SRinfo",
              "QiYe/Save/SmallRoutine/Get_FenXiang", "QiYe/Save/SmallRoutine/Get_SRBiaoQian", "sr/GetLikes"}) {
            const QString path = format("Zvtavo/{0}.php", script);
            server.answer(path, poisonedJson(server.runScript(path, fields), poison));
        }
        server.answer("Getmuluwenjian", format("{0}a.jpg?{0}b.jpg", poison));
    }

    void visitThePages() {
        Device& user = start(device);
        submitLogin(user, demo::owner.phone);
        user.perform("loaded", {});
        const std::vector<QStringList> walks{{"小心心"},
                                             {"底部导航 > 订单", "进入档期详情#0", "喜欢列表"},
                                             {"进入档期详情#0", "设计效果图"},
                                             {"底部导航 > 账单"},
                                             {"底部导航 > 通知", "分页 > 全部"},
                                             {"底部导航 > 我的", "公司方案"},
                                             {"标签业务编辑"},
                                             {"打开小程序后台", "进入编辑资料"},
                                             {"打开分享记录"},
                                             {"打开客户点赞记录"},
                                             {"进入设置页面", "企业账号管理"}};
        for (const QStringList& walk : walks) {
            for (const QString& entry : walk) {
                user.tap(entry);
                user.look();
            }
            for (user.settle(); UIManager::Sl实例->top(); user.settle())
                user.back();
        }
    }

    QStringList entriesOutsideTheDataFolder() const {
        QStringList entries;
        for (QDirIterator walk(folderOf("deep"), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             walk.hasNext();) {
            if (!walk.next().startsWith(folderOf(device)))
                entries << walk.filePath();
        }
        entries.sort();
        return entries;
    }
};

TEST_F(HostileInput, NamesThatClimbTouchNothingOutsideTheDataFolder) {
    QDir().mkpath(folderOf(device));
    const QStringList before = entriesOutsideTheDataFolder();
    poisonReplies(climb);
    visitThePages();
    EXPECT_EQ(entriesOutsideTheDataFolder(), before);
}

TEST_F(HostileInput, MarkupFetchesNothing) {
    QTcpServer lure;
    ASSERT_TRUE(lure.listen(QHostAddress::LocalHost));
    poisonReplies(format("</b></size><img src='http://127.0.0.1:{0}/a.png'>", lure.serverPort()));
    visitThePages();
    EXPECT_FALSE(lure.hasPendingConnections());
}

} // namespace
} // namespace tavo::test
