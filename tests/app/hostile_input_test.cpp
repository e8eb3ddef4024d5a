// What a server or a colleague sends must not reach outside the data folder, nor make a label fetch anything.
#include "data/enterprise.h"
#include "data/game_manager.h"
#include "journey/journey.h"
#include "link/agreement_type.h"
#include "link/login_reply.h"
#include "link/notices.h"
#include "platform/format.h"
#include "platform/frame.h"
#include "platform/json/json.h"
#include "shell/ui_manager.h"
#include "support/wait.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>

namespace tavo::test {
namespace {

// Declared ahead because the two functions call each other: a text may hold JSON, whose texts may
// hold JSON again.
QString poisonedJson(const QString& json, const QString& poison);

/// Numbers and dates stay, so that the records can still be read and belong to their owners.
QJsonValue poisoned(const QJsonValue& value, const QString& poison) {
    // Matches only when the whole text consists of these characters: "2024-05-01 12:30" stays, and
    // so does a phone number, while "a1" is poisoned. An empty text does not match, so it becomes
    // the poison alone.
    static const QRegularExpression numberOrDate(R"(^[-+\d:;./TZ ]+$)");
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue element : value.toArray())
            list << poisoned(element, poison);
        return list;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The reference writes through to the object, so each member is replaced in place. Names
        // of members are never poisoned, or no reader would find its fields.
        for (QJsonValueRef member : object)
            member = poisoned(member, poison);
        return object;
    }
    // A value that is no string gives an empty text here, and the isString check below returns it
    // unchanged. Poisoned texts lose their outer spaces, because the trimmed copy is used.
    const QString text = value.toString().trimmed();
    if (!value.isString() || numberOrDate.match(text).hasMatch())
        return value;
    // Poison in front of nested JSON would only make it unreadable, so it goes to the texts
    // within. With the poison "../", the text {"a":"b"} becomes {"a":"../b"}.
    return text.startsWith('{') || text.startsWith('[') ? poisonedJson(text, poison) : poison + text;
}

QString poisonedJson(const QString& json, const QString& poison) {
    // The brackets turn any value, even a bare string or number, into an array that can be parsed
    // and written as a document. The next line cuts them off again. Input that does not parse ends
    // as an empty text.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    return QJsonDocument(poisoned(wrapped, poison).toArray()).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// Writes an object, an array or a single value through the same wrapping: QJsonDocument itself
// holds only an object or an array, so the value goes in as the one element of an array.
QString compact(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

/// Like `poisonedJson`, for one record, whose members in `keep` stay as they were. Those in `phones` are poisoned
/// too, although they hold only digits.
QString poisonedRecord(const QString& json, const QString& poison, const QStringList& keep = {},
                       const QStringList& phones = {}) {
    // The untouched record is kept beside the poisoned one, since both loops below take their
    // values from it.
    const QJsonObject original = QJsonDocument::fromJson(json.toUtf8()).object();
    QJsonObject record = poisoned(original, poison).toObject();
    // A kept name that the record lacks stays absent, because assigning an undefined value removes
    // the member.
    for (const QString& name : keep)
        record[name] = original[name];
    // Starts from the original value, so the poison stands there once, whether or not the first
    // pass changed it. This loop runs last, so a name in both lists ends up poisoned.
    for (const QString& name : phones)
        record[name] = poison + original[name].toString();
    return compact(record);
}

// Serves poisoned replies to a device that logs in and walks through the pages, then lets a test
// compare what lies around the data folder before and after. The replies have to be in place
// before the login, because the device starts loading with it.
class HostileInput : public Journey {
protected:
    /// Deep enough for `climb` to end within the test's own folder.
    const QString device = QString("deep/").repeated(10) + "phone";
    // Must climb as many steps as `device` has "deep/" levels. Ten steps up from the data folder
    // end in the outermost "deep", which is the folder that entriesOutsideTheDataFolder searches.
    const QString climb = QString("../").repeated(10);

    void poisonReplies(const QString& poison) {
        // One set of fields serves all the scripts below, so the account is passed under each of
        // three names.
        QList<std::pair<QString, QString>> fields{{"管理员", "True"}};
        for (const char* name : {"tel", "企业tel", "btel"})
            fields.emplace_back(name, demo::owner.phone);
        for (const char* script :
             {"GetHLFA", "QiYe/ManagePeople/AllMembers", "QiYe/Notice/GetAllNotice", "QiYe/Save/Get_zongdangqi",
              "QiYe/Save/Get_zongliulanjilu", "QiYe/Save/BillFlow/Get_zongZhangDanLiuShui", "QiYe/Save/Get_DiyYeWu",
              "QiYe/Save/DiyFangAn/Get_DiyFangAn", "QiYe/Save/Get_zongSRFangAn", "QiYe/Save/SmallRoutine/Get_SRinfo",
              "QiYe/Save/SmallRoutine/Get_FenXiang", "QiYe/Save/SmallRoutine/Get_SRBiaoQian", "sr/GetLikes"}) {
            const QString path = format("Zvtavo/{0}.php", script);
            // The real reply is fetched first and its poisoned copy then takes its place, so the
            // device gets the records it expects with only their texts changed.
            server.answer(path, poisonedJson(server.runScript(path, fields), poison));
        }
        // This reply is no JSON but a list of names parted by question marks, so the poison is put
        // before each name by hand.
        server.answer("Getmuluwenjian", format("{0}a.jpg?{0}b.jpg", poison));
    }

    // Starts the device in the deep folder, which the climbing names rely on, and waits until its
    // data has loaded before it opens pages.
    Device& visitThePages(const std::function<void(Device&)>& whileOpen = {}) {
        Device& user = start(device);
        submitLogin(user, demo::owner.phone);
        user.perform("loaded", {});
        walkThePages(user, whileOpen);
        return user;
    }

    /// `whileOpen` runs once the pages of each walk are open.
    static void walkThePages(Device& user, const std::function<void(Device&)>& whileOpen = {}) {
        // The order matters. Closing the pages of one walk leaves its tab selected, and walks that
        // name no tab start from there: 标签业务编辑, for one, needs the 我的 tab that the walk before it
        // chose.
        const std::vector<QStringList> walks{{"小心心"},
                                             {"底部导航 > 订单"},
                                             {"进入档期详情#0", "喜欢列表"},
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
            // An empty function would throw when called, and the default argument is one.
            if (whileOpen) {
                whileOpen(user);
                user.look();
            }
            // Settles before each look at the top page, so that a page still closing is not taken
            // for an open one. Going back until none is left brings the next walk to a bare tab.
            for (user.settle(); UIManager::Sl实例->top(); user.settle())
                user.back();
        }
    }

    // Lists files and folders alike, so an empty folder made in the wrong place shows up too. The
    // folders above the data folder are in the list as well, so they must exist before the first
    // listing.
    QStringList entriesOutsideTheDataFolder() const {
        QStringList entries;
        for (QDirIterator walk(folderOf("deep"), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             walk.hasNext();) {
            // next() moves on and returns the path; filePath() then gives that same entry without
            // moving again.
            if (!walk.next().startsWith(folderOf(device)))
                entries << walk.filePath();
        }
        // A directory is read in no fixed order, and the two lists are compared element by
        // element.
        entries.sort();
        return entries;
    }
};

/// What the enterprise's other devices and the socket server can send, with every text that they choose poisoned.
class HostilePeers : public HostileInput {
protected:
    /// Pushes each kind of frame that carries a colleague's or the server's text, and waits until all have been
    /// handled.
    void sendFromPeers(const QString& poison) {
        // The whole list is built before the first frame is pushed, so it rests on the state
        // before this round.
        for (const Frame& frame : peerFrames(poison))
            server.push(demo::owner.phone, frame);
        // The count makes each round's last name new: with the poison "../" they are "../1",
        // "../2" and so on. A repeated name would already stand from the round before and end the
        // wait at once. Once it appears, the frames pushed ahead of it have had their turn.
        const QString last = format("{0}{1}", poison, ++rounds_);
        server.push(demo::owner.phone, liveSync(企业版刷新分类::刷新公司信息, {last, last, last, last}));
        EXPECT_TRUE(eventually([&] { return GameManager::Sl实例->Cfg.公司名称 == last; }));
    }

    /// Answers the dialogs that the frames raised, the second button where there is one.
    static void answerDialogs(Device& user) {
        // Several frames can each raise a dialog, and another may show only after one has closed,
        // so the count is taken afresh after every answer.
        for (user.settle(); user.count("对话框") > 0; user.settle())
            user.tap(user.count("对话框 > 取消") > 0 ? "对话框 > 取消" : "对话框 > 确定");
    }

    /// Taps each notice of the first round, which lead to the pages that their poisoned jumps name.
    void tapTheNotices(Device& user) {
        // Rebuilds the ids that peerFrames gave in its first round, 900001 to 900006 for the six
        // types. That round must have been sent before this is called.
        for (int id = firstNotice + 1; id <= firstNotice + int(noticeTypes.size()); ++id) {
            // A notice may have led to another tab, so each turn starts from the full list again.
            user.tap("底部导航 > 通知");
            user.tap("分页 > 全部");
            user.scrollTo("全部列表", QString::number(id));
            user.tap(QString::number(id));
            answerDialogs(user);
            user.look();
            for (user.settle(); UIManager::Sl实例->top(); user.settle())
                user.back();
        }
        user.tap("底部导航 > 方案");
    }

    /// Login replies out of turn, whose every text is poisoned, the enterprise's account too: nobody waits for them.
    void sendLoginReplies(Device& user, const QString& poison) {
        // Builds a complete record first and poisons it afterwards, so the reply can still be read
        // as a login reply.
        const auto reply = [&](bool success) {
            登录数据管理Json record{.企业版 = true,
                                    .Osss = {"bucket", "endpoint", "id", "secret"},
                                    .公司名 = "公司",
                                    .基本信息 = joinFields({"签名", "电话", "地址"}),
                                    .错误提示 = "密码错误",
                                    .加入企业时间 = DateTime::now(),
                                    .企业内昵称 = "昵称"};
            QJsonObject poisonedReply =
                QJsonDocument::fromJson(poisonedRecord(json::write(record), poison).toUtf8()).object();
            // Set by hand after the poisoning: a phone number consists of digits, which `poisoned`
            // would leave alone.
            poisonedReply["企业版账号"] = poison + demo::owner.phone;
            return Frame::withFlag(qint32(AgreementType::TavOLogin), success, compact(poisonedReply));
        };
        // Sends the success and the failure, since each may be handled in its own way.
        for (const bool success : {true, false})
            server.push(demo::owner.phone, reply(success));
        sendFromPeers(poison); // Handled after the replies.
        answerDialogs(user);
        // The device must keep its own account and its main page, whatever the late replies say.
        EXPECT_EQ(GameManager::Sl实例->企业版所属账号, demo::owner.phone);
        EXPECT_TRUE(user.sees("底部导航"));
    }

    /// A sentinel file beside the data folder, which nothing may change.
    void placeSentinel() {
        // Creates the parent folders too. This has to come before the first listing, where they
        // would otherwise be missing and later count as new.
        QDir().mkpath(folderOf(device));
        QFile file(sentinel());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("sentinel");
    }

    // A sentinel that has vanished or cannot be read gives an empty result, which fails the
    // comparison just as a changed one does.
    QByteArray sentinelContent() const {
        QFile file(sentinel());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString sentinel() const { return folderOf(device + "-sentinel"); }

    // Packs a category and its list of details as JSON into one text frame; the meaning of each
    // detail depends on the category.
    static Frame liveSync(企业版刷新分类 category, const QStringList& details) {
        return Frame::withText(qint32(AgreementType::TavO企业版刷新信息),
                               json::write(企业版Socket通讯内容Json::toAll(category, details)));
    }

    static Frame text(AgreementType kind, const QString& text) { return Frame::withText(qint32(kind), text); }

    // Unlike `text`, carries a flag for success or failure beside the text.
    static Frame reply(AgreementType kind, bool success, const QString& text) {
        return Frame::withFlag(qint32(kind), success, text);
    }

    QList<Frame> peerFrames(const QString& poison) const {
        using enum 企业版刷新分类;
        const auto P = [&](const QString& text) { return poison + text; };
        const SaveInfo& saved = saveInfo();
        // The same number appears in the application and in the later approval, so the approval
        // meets an applicant that the device knows. The refusal names a number that never applied.
        const QString applicant = P("13900000001");
        // The order counts. The material role first goes to a poisoned account and then back to
        // its holder, whose number is read while the list is built and so before the poison
        // arrives.
        QList<Frame> frames{
            liveSync(刷新公司信息, {P("公司"), P("签名"), P("电话"), P("地址")}),
            liveSync(刷新人员信息, {"全部成员", poisonedJson(json::write(企业版信息::全部成员), poison)}),
            liveSync(刷新人员信息,
                     {"申请成员", compact(QJsonObject{{"申请账号", applicant}, {"昵称", P("申请人")}, {"拒绝", "0"}})}),
            liveSync(刷新人员信息, {"取消申请成员", P("13900000002")}),
            liveSync(刷新人员信息, {"已离职未交接", compact(QJsonArray{QJsonObject{{"离职账号", P("13900000003")},
                                                                                   {"离职时的昵称", P("离职")}}})}),
            liveSync(刷新人员信息, {"移除已离职未交接", P("13900000004")}),
            liveSync(刷新人员信息, {"设置为素材管理者", P("")}),
            liveSync(刷新人员信息, {"设置为素材管理者", GameManager::Sl实例->素材管理员}),
            liveSync(刷新企业头像, {}),
            liveSync(刷新DIy方案, {}),
            liveSync(刷新自定义义业务_标签, {poisonedJson(json::write(saved.自定义业务), poison)}),
            liveSync(删除档期或浏览记录或账单, {"档期", P("")}),
            liveSync(删除档期或浏览记录或账单, {"浏览记录", P("")}),
            liveSync(删除档期或浏览记录或账单, {"流水账单", P("")}),
            liveSync(刷新修改的官方标签,
                     {"1", compact(QJsonObject{{"自定义风格", P("")}, {"自定义色系", P("")}, {"自定义环境", P("")}})}),
            liveSync(刷新隐藏方案, {"-1", "1", "True", P("")}),
            liveSync(刷新隐藏方案, {"-1", "1", "False", P("")}),
            text(AgreementType::Hello, compact(QJsonArray{QJsonObject{
                                           {"软件类型", "Tavo_Android"}, {"版本号", 999}, {"下载地址", P("a.apk")}}})),
            reply(AgreementType::验证码, false, joinFields({"本地权限", P("验证码")})),
            reply(AgreementType::TavO注册, true, P("注册")),
            reply(AgreementType::TavO重置密码, false, P("重置")),
            text(AgreementType::TavO分享, P("分享")),
            text(AgreementType::TavO单方案分享, P("分享")),
            reply(AgreementType::PsdLink, true, P("psd")),
            text(AgreementType::TavO获取权限验证, P("true")),
            text(AgreementType::TavO企业版_同意_拒绝用户加入企业,
                 compact(QJsonObject{{"Item1", true}, {"Item2", P("批准")}, {"Item3", applicant}})),
            text(AgreementType::TavO企业版_同意_拒绝用户加入企业,
                 compact(QJsonObject{{"Item1", false}, {"Item2", P("拒绝")}, {"Item3", P("13900000005")}})),
            text(AgreementType::TavO企业版_踢出成员, compact(QJsonArray{P("13900000006"), P("离职者")})),
        };
        // The device's own account, a colleague's, and a poisoned number that belongs to no
        // member.
        for (const QString& phone : QStringList{demo::owner.phone, demo::staff.phone, P(demo::staff.phone)})
            frames << liveSync(刷新个人修改信息, {json::write(刷新个人修改信息_Json{phone, P("昵称"), false})});
        // Every record in place of the one that this device has, and the first also as a new one of nobody's.
        const auto records = [&](企业版刷新分类 category, const auto& list, const QString& code, const QString& owner) {
            for (const auto& record : list.all()) {
                const QString json = json::write(*record);
                // Compares with the front only inside the loop, so an empty list never gets asked
                // for its first element. With nothing kept and the owner poisoned as well, this
                // copy belongs to no known account.
                if (record == list.all().front())
                    frames << liveSync(category, {poisonedRecord(json, poison, {}, {owner})});
                // The code stays as it was, so the device finds its own record and takes the
                // poisoned one in its place.
                frames << liveSync(category, {poisonedRecord(json, poison, {code})});
            }
        };
        records(档期数据同步, saved.总档期, "档期唯一码", "归属账号");
        records(浏览记录同步, saved.总浏览记录, "浏览记录唯一码", "归属账号");
        records(刷新流水账单, saved.总账单流水, "账单唯一码", "账单所属账号");

        // Gives each round a hundred ids of its own: 900001 to 900006 at first, then 900101 to
        // 900106. More than a hundred types would make the rounds overlap.
        int id = firstNotice + rounds_ * 100;
        for (const char* type : noticeTypes) {
            通知 notice;
            notice.Id = ++id;
            notice.类型 = type;
            notice.企业账号 = P(demo::owner.phone);
            notice.发送人 = P("");
            notice.标题 = P("标题");
            notice.内容 = P("内容");
            // An order's notice opens the design pictures of a poisoned schedule.
            notice.跳转信息 = notice.类型 == "订单类" && !saved.总档期.all().empty()
                                  ? 通知::orderJump(订单类跳转细分::订单设计图, saved.总档期.all().front()->档期唯一码)
                                  : P("申请");
            notice.已读人员 = P("");
            notice.权限 = 0;
            企业版Socket通知内容 body = 企业版Socket通知内容::toAll(notice);
            // The sender stands in the envelope and not in the notice, so it is poisoned after the
            // envelope is made.
            body.转发人员.发送者唯一码 = P("");
            frames << text(AgreementType::TavO企业版解析通知, json::write(body));
        }
        return frames;
    }

    static constexpr int firstNotice = 900'000;
    // The position of a type decides its id, and tapTheNotices counts on the size of this array.
    static constexpr std::array noticeTypes{"订单类", "账单收支类", "人员类", "公司信息", "小程序", "未知"};
    int rounds_ = 0;
};

/// "../" climbs, climbs with backslashes, and absolute paths into the test's own folder.
class PeerPaths : public HostilePeers, public testing::WithParamInterface<int> {
protected:
    // The absolute path lies under "deep" but outside the data folder, so a file written there
    // appears in the listing that the test compares.
    QString poison() const {
        switch (GetParam()) {
        case 0: return climb;
        case 1: return QString(climb).replace('/', '\\');
        default: return folderOf("deep") + "/absolute/";
        }
    }
};

TEST_P(PeerPaths, TouchNothingOutsideTheDataFolder) {
    placeSentinel();
    // Taken after the sentinel and its folders are in place, so that only what the device makes
    // can differ.
    const QStringList before = entriesOutsideTheDataFolder();
    // Runs once for each of the twelve walks, so the frames arrive while different pages are open
    // and have to be redrawn.
    Device& user = visitThePages([&](Device& open) {
        sendFromPeers(poison());
        answerDialogs(open);
    });
    tapTheNotices(user);
    sendLoginReplies(user, poison());
    // Sent last because it ends the connection. Its message also shows that the frames before it
    // were handled, so the folders are compared only then.
    server.push(demo::owner.phone, Frame::withText(qint32(AgreementType::Kick), poison()));
    EXPECT_TRUE(user.sees("断开连接"));
    EXPECT_EQ(entriesOutsideTheDataFolder(), before);
    EXPECT_EQ(sentinelContent(), "sentinel");
}

// The values are the cases of `poison`; any other number would repeat the absolute path.
INSTANTIATE_TEST_SUITE_P(Climbs, PeerPaths, testing::Values(0, 1, 2));

TEST_F(HostilePeers, MarkupFetchesNothing) {
    QTcpServer lure;
    // No port is named, so the system picks a free one, which the poison then takes from
    // serverPort().
    ASSERT_TRUE(lure.listen(QHostAddress::LocalHost));
    // Closes tags that a label may have opened around the text, then tries an image, links and
    // sizes, so that markup which a label does interpret would lead to this server.
    const QString poison = format("</b></size><img src='http://127.0.0.1:{0}/a.png'><a href=http://127.0.0.1:{0}/>"
                                  "<link=http://127.0.0.1:{0}/l><size=999><b><i>",
                                  lure.serverPort());
    Device& user = visitThePages([&](Device& open) {
        sendFromPeers(poison);
        answerDialogs(open);
    });
    tapTheNotices(user);
    sendLoginReplies(user, poison);
    server.push(demo::owner.phone, Frame::withText(qint32(AgreementType::Kick), poison));
    EXPECT_TRUE(user.sees("断开连接"));
    // Nothing here accepts connections, so one that had been made would still be pending.
    EXPECT_FALSE(lure.hasPendingConnections());
}

TEST_F(HostileInput, NamesThatClimbTouchNothingOutsideTheDataFolder) {
    // The data folder and those above it must exist before the listing, or the device's own start
    // would add them to the second one.
    QDir().mkpath(folderOf(device));
    const QStringList before = entriesOutsideTheDataFolder();
    // Comes before the visit, whose login already asks for these replies.
    poisonReplies(climb);
    visitThePages();
    EXPECT_EQ(entriesOutsideTheDataFolder(), before);
}

TEST_F(HostileInput, MarkupFetchesNothing) {
    QTcpServer lure;
    ASSERT_TRUE(lure.listen(QHostAddress::LocalHost));
    // Here the image address arrives in the script replies and not in frames, so it passes through
    // loading and saving before a label shows it.
    poisonReplies(format("</b></size><img src='http://127.0.0.1:{0}/a.png'>", lure.serverPort()));
    visitThePages();
    EXPECT_FALSE(lure.hasPendingConnections());
}

} // namespace
} // namespace tavo::test
