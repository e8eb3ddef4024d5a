/*
 * Calls the HTTP scripts and compares their replies, often character by character. Most tests
 * write through one script and read back through another, with the enterprise's phone number
 * choosing whose data is meant. They pin down what happens when writes repeat or arrive out of
 * order, which texts must come back untouched, who sees which entries, and that a failed request
 * leaves nothing behind.
 */
#include "services/services_fixture.h"

namespace tavo::test {
namespace {

using namespace services;
using ScriptReplies = ServicesTest;

TEST_F(ScriptReplies, RepeatedAndOvertakenWritesLeaveTheNewestStateVerbatim) {
    // Two families of scripts follow the same rules and differ in their names and in the key that
    // holds the code. One key is written with JSON escapes, so a plain text search would miss it.
    struct Paths {
        QByteArray list, create, save, remove;
        QString codeKey;
    };
    for (const Paths& paths :
         {Paths{"Get_zongdangqi", "Up_zongdangqi", "xiugaidangqi", "Deletedangqi", "\\u6863\\u671F"},
          Paths{"Get_zongliulanjilu", "Up_zongliulanjilu", "xiugailiulanjilu", "Deleteliulanjilu", "浏览记录"}}) {
        const auto record = [&](const QString& code, const QString& note) {
            // Rewriting the JSON would show: the keys are out of order, the number is 1.0, the
            // spacing is odd, and the note holds characters that matter to forms and to bracket
            // matching.
            return "{\n    \"z\" : 1.0,\n    \"" + paths.codeKey + "唯一码\" : \"" + code + "\", \"a\": \"" + note +
                   " &=+%41']}\\\"\"\n}";
        };
        const auto create = [&](const QString& code) {
            script("QiYe/Save/" + paths.create, {{"tel", owner}, {"json", "\n[\n    " + record(code, "new") + "\n]"}});
        };
        const auto save = [&](const QString& code) {
            script("QiYe/Save/change/" + paths.save,
                   {{"tel", owner}, {"json", record(code, "saved")}, {"唯一码", code}});
        };
        const auto remove = [&](const QString& code) {
            script("QiYe/Save/change/" + paths.remove, {{"tel", owner}, {"唯一码", code}});
        };
        // The second create of Z must not undo the save.
        create("Z"), create("Y"), save("Z"), create("Z");
        // A save may overtake its create: it stores the record, and the late create changes
        // nothing.
        save("early"), create("early");
        // A removal is final, so neither a late save nor a late create brings the record back.
        create("gone"), remove("gone"), save("gone"), create("gone");
        // A removal counts even ahead of the create, so unknown never appears; an empty code
        // removes nothing.
        remove("unknown"), create("unknown"), remove("");

        EXPECT_EQ(script("QiYe/Save/" + paths.list, {{"tel", owner}}),
                  jsonList({record("Z", "saved"), record("Y", "new"), record("early", "saved")}));
        EXPECT_EQ(script("QiYe/Save/" + paths.list, {{"tel", rival}}), "[]");
    }
}

TEST_F(ScriptReplies, StaffGetTheirOwnBillsAndShares) {
    for (const QString& phone : {staff, admin}) {
        const QString json = jsonText(QJsonObject{{"账单所属账号", phone}});
        // The form names admin as 归属人 for both bills, so an answer filtered by that field would be
        // empty for staff.
        script("QiYe/Save/BillFlow/SynchronizeBilling",
               {{"tel", owner}, {"唯一码", phone}, {"Json", json}, {"归属人", admin}});
        script("QiYe/Save/SmallRoutine/SyncFenXiang",
               {{"企业tel", owner}, {"人员tel", phone}, {"Json", json}, {"唯一码", phone}});
    }
    for (const char* name : {"QiYe/Save/BillFlow/Get_zongZhangDanLiuShui", "QiYe/Save/SmallRoutine/Get_FenXiang"}) {
        const auto owners = [&](const char* isAdmin) {
            const Fields fields{
                {"tel", owner}, {"企业tel", owner}, {"归属人", staff}, {"人员tel", staff}, {"管理员", isAdmin}};
            return column(script(name, fields), "账单所属账号");
        };
        EXPECT_EQ(owners("False"), QStringList{staff});
        EXPECT_EQ(owners("True"), (QStringList{staff, admin}));
    }
}

TEST_F(ScriptReplies, PlansKeepTheirUploadFlagAndReuseTheirCodes) {
    const auto write = [&](const QByteArray& name, const QString& json) {
        return script("QiYe/Save/DiyFangAn/" + name, {{"tel", owner}, {"唯一ID", "2/5"}, {"json", json}});
    };
    const auto plans = [&] {
        // Joins text and flag, so {"v": 1}0 is the first text with its upload not yet marked as
        // complete.
        QStringList found;
        for (const QJsonValue plan : parseObject(script("QiYe/Save/DiyFangAn/Get_DiyFangAn", {{"tel", owner}})))
            found << plan[u"Json"].toString() + plan[u"上传完成"].toString();
        return found.join(' ');
    };
    EXPECT_TRUE(write("CreateDiyFangAn", R"({"v": 1})").contains("成功"));
    EXPECT_EQ(plans(), R"({"v": 1}0)");
    script("qiye//Save/DiyFangAn/UP_DiyFangAnFileIsOK", {{"tel", owner}, {"id", "2/5"}});
    // A sync replaces the text but keeps the flag at 1; a create sets it back to 0.
    write("SyncDiyFangAn", R"({"v": 2})");
    EXPECT_EQ(plans(), R"({"v": 2}1)");
    write("CreateDiyFangAn", R"({"v": 3})");
    EXPECT_EQ(plans(), R"({"v": 3}0)");

    EXPECT_EQ(script("qiye/Save/DiyFangAn/Delete_DiyFangAn", {{"tel", owner}, {"list", R"(["2/5"])"}}), "删除成功");
    // After a deletion a sync brings nothing back, but a create may use the code again, unlike the
    // records tested above.
    write("SyncDiyFangAn", R"({"v": 4})");
    EXPECT_EQ(plans(), "");
    write("CreateDiyFangAn", R"({"v": 5})");
    EXPECT_EQ(plans(), R"({"v": 5}0)");
}

TEST_F(ScriptReplies, WholeTextsComeBackAsSaved) {
    const std::array<const char*, 4> cases[] = {
        {"Get_DiyYeWu", "Up_DiyYeWu", "Json", "{}"},
        {"DiyFangAn/Get_DiyGuanFangBiaoQian", "DiyFangAn/CreateDiyGuanFangBiaoQian", "json", "{}"},
        {"DiyFangAn/Get_YinCangFangAn", "DiyFangAn/CreateYinCangFangAn", "json", "[]"},
        {"SmallRoutine/Get_SRBiaoQian", "SmallRoutine/SyncSRBiaoQian", "Json", "{}"},
        {"SmallRoutine/Get_zongSRFangAnPaiXu", "SmallRoutine/SyncSRFangAnPaiXu", "Json", "{}"},
        {"SmallRoutine/Get_SRtime", "SmallRoutine/SyncSRtime", "time", ""},
    };
    const QByteArray save = "QiYe/Save/";
    for (const auto& [read, write, field, unset] : cases) {
        // The leading newline, the spacing and the key order must all survive, for the time field
        // as well.
        const QString text = "\n{\"9\" : 1, \"-1\" : 2}";
        EXPECT_EQ(script(save + read, {{"tel", owner}}), unset);
        script(save + write, {{"tel", owner}, {field, text}});
        EXPECT_EQ(script(save + read, {{"tel", owner}}), text);
    }
}

TEST_F(ScriptReplies, TheStorefrontHasSixTextsAndItsLikesInOrder) {
    const auto info = [&] { return script("QiYe/Save/SmallRoutine/Get_SRinfo", {{"tel", owner}}); };
    EXPECT_EQ(info(), R"(["","","","","",""])");
    // introduce is null and other fields are missing; both come out as empty text, and each value
    // has a fixed place, with name first and ads_bg last.
    script("sr/syncsr",
           {{"tel", owner}, {"json", R"({"tel":"t","name":"n","address":"a","introduce":null,"ads_bg":"b"})"}});
    EXPECT_EQ(info(), R"(["n","","a","t","","b"])");

    servers.withStore([](Store& store) {
        store.visitors.add({.openid = "a", .nickname = "访客"});
        store.visitors.addLike(owner, "a", currentTime(), "");
        // A like for another owner, put in between, must not appear.
        store.visitors.addLike(rival, "a", currentTime(), "other");
        store.visitors.addLike(owner, "a", currentTime(), "P;图片;1.jpg");
    });
    const auto likes = RawClient(scriptPort()).ask("GET", "/zvtavo/sr/GetLikes.php?btel=" + owner.toUtf8());
    EXPECT_EQ(column(likes.body, "点赞"), (QStringList{"", "P;图片;1.jpg"}));
    EXPECT_EQ(column(script("sr/GetUserinfo", {{"ids", "a;unknown;"}}), "昵称"), QStringList{"访客"});
}

TEST_F(ScriptReplies, StorefrontPlansAndNicknamesAreSaved) {
    // The reply keeps the order of saving, B before A, and leaves out the deleted plan.
    for (const char* code : {"B", "gone", "A"})
        script("QiYe/Save/SmallRoutine/SyncSRFangAn",
               {{"tel", owner}, {"小程序方案id", code}, {"Json", jsonText(QJsonObject{{"名称", code}})}});
    script("QiYe/Save/SmallRoutine/DeleteSRFangAn", {{"tel", owner}, {"唯一码", "gone"}});
    EXPECT_EQ(column(script("QiYe/Save/Get_zongSRFangAn", {{"tel", owner}}), "名称"), (QStringList{"B", "A"}));

    script("QiYe/zhanghao/XiuGaiqiyenicheng", {{"qytel", owner}, {"tel", staff}, {"昵称", "新昵称"}});
    EXPECT_EQ(logIn(staff).login["企业内昵称"].toString(), "新昵称");
}

TEST_F(ScriptReplies, NoticesAreNumberedAndReadOnce) {
    // The Id of 0 is replaced by the server, and the second call returns the number that the list
    // shows last.
    const QString notice = jsonText(QJsonObject{{"Id", 0}, {"企业账号", owner}, {"已读人员", QString(owner + ';')}});
    script("QiYe/Notice/AddNotice", {{"通知json", notice}});
    const QString id = script("QiYe/Notice/AddNotice", {{"通知json", notice}});
    // Staff reads twice and the owner is already listed, so one name is added, and to that notice
    // alone.
    for (const QString& reader : {staff, staff, owner})
        script("QiYe/Notice/SetYiDuNotice", {{"id", id}, {"已读tel", reader}});
    const QString all = script("QiYe/Notice/GetAllNotice", {{"企业tel", owner}});
    EXPECT_EQ(column(all, "Id").last(), id);
    EXPECT_EQ(column(all, "已读人员"), (QStringList{owner + ';', owner + ';' + staff + ';'}));
}

TEST_F(ScriptReplies, TheListingIsRecursiveAndByPlainPrefix) {
    for (const char* key : {"图/a/1.jpg", "图/ab.jpg", "图/b.jpg"})
        servers.putObject(key, "x");
    // The path is a bare prefix, not a folder: it matches 图/a/1.jpg inside the folder and 图/ab.jpg
    // beside it.
    EXPECT_EQ(script("Getmuluwenjian", {{"path", "图/a"}}), "图/a/1.jpg?图/ab.jpg");
    for (const char* path : {"图/c/", "../", "/"})
        EXPECT_EQ(script("Getmuluwenjian", {{"path", path}}), "");
}

TEST_F(ScriptReplies, ABadRequestFailsAndStoresNothing) {
    // Some inputs contain 成功, so a failure that repeated them would look like a success. One batch
    // holds a good record and one without a code, and the empty list at the end shows that the
    // good one was not kept either.
    const std::pair<QByteArray, Fields> cases[] = {
        {"QiYe/Save/change/xiugaidangqi", {{"tel", owner}, {"唯一码", "成功"}, {"json", "{成功"}}},
        {"QiYe/Save/change/xiugaidangqi", {{"tel", owner}, {"json", "{}"}}},
        {"QiYe/Save/Up_zongdangqi", {{"tel", owner}, {"json", R"([{"档期唯一码": "A"}, {}])"}}},
        {"QiYe/Save/Up_zongdangqi", {{"tel", owner}, {"json", "成功"}}},
        {"QiYe/Save/Up_DiyYeWu", {{"tel", owner}, {"Json", "nonsense"}}},
        {"QiYe/ManagePeople/SuCaiEdito", {{"企业tel", owner}, {"转移tel", rival}}},
        {"QiYe/NoSuchScript", {}},
    };
    for (const auto& [name, fields] : cases) {
        const HttpResponse response = post(name, fields);
        EXPECT_GE(response.status, 400) << name.toStdString();
        EXPECT_FALSE(response.body.contains("成功"));
    }
    EXPECT_EQ(RawClient(scriptPort()).ask("POST", "/zvtavo/GetHLFA.php", {}, "a=%zz").status, 400);
    EXPECT_EQ(script("QiYe/Save/Get_zongdangqi", {{"tel", owner}}), "[]");
}

} // namespace
} // namespace tavo::test
