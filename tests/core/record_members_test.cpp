// The members, their order and their defaults are what the server, the mini program and other devices expect.
#include "core_fixture.h"
#include "data/plan_overrides.h"
#include "data/share.h"
#include "data/storefront.h"
#include "link/media_transfer.h"
#include "platform/json/json.h"

#include <QRegularExpression>

namespace tavo::test {
namespace {

/// The record's JSON without layout and quotes, and with its escapes undone.
std::string outline(const auto& record) {
    // Takes out line breaks with their indentation, blanks around colons, and quotes, so that a
    // line break, two blanks and "id" : 0 become id:0. An empty text leaves nothing after its
    // colon, while a missing one reads null.
    static const QRegularExpression layout(R"(\n *| +(?=:)|(?<=:) |")");
    // The quotes have to be gone by now, because the rest is put between a new pair and read as
    // one JSON text, which turns escapes back into characters.
    return json::read<QString>('"' + json::write(record).remove(layout) + '"').toStdString();
}

class RecordMembers : public DeviceTest {
protected:
    void SetUp() override {
        actAs();
        // Fixes the time that a hidden-plan record takes as its default, 01/31/2024 09:05:00 in
        // the last test. The other times start at the year 1.
        setWallClock(DateTime(2024, 1, 31, 9, 5));
    }
};

TEST_F(RecordMembers, OfShares) {
    EXPECT_EQ(outline(Share()),
              "{TopTexturePath:null,UesrLogoPath:null,分享封面图Path:null,UserName:null,Signature:null,"
              "Uesrinfo:[],Texts:[],SeparatePicturePaths:[],Combined:[],Order:[],"
              "方案名称:null,方案价格:null,方案场地:null,方案描述:null,方案封面:null}");
    EXPECT_EQ(outline(Share::PathAndDataType()), "{dataPath:null,TexturePath:null,Type:-1,text:null}");
    // Numbers written as text are read as numbers, and Kind is written first although the text
    // names index first.
    EXPECT_EQ(outline(json::read<Share::TypeRecord>("{'index': '3', 'Kind': '2'}")), "{Kind:2,index:3}");
    // The sharer defaults to the account in use, so the expected text is built from it.
    EXPECT_EQ(outline(Tavo分享()), "{uuid:null,time:01/01/0001 00:00:00,类型:null,Json:null,分享人:" +
                                       game.用户账号().toStdString() + ",uuid文件夹路径:}");
}

TEST_F(RecordMembers, OfTheStorefront) {
    // Set before the storefront is made, since a new one takes its name, telephone, address and
    // introduction from these settings.
    game.Cfg.公司名称 = "花间";
    game.Cfg.电话 = "0571";
    game.Cfg.地址 = "杭州";
    game.Cfg.签名 = "如愿";
    const std::string pictures = 文件网络传输::OssHttps目录头().toStdString() + "ZvTavO/公共/SR/";
    EXPECT_EQ(
        outline(小程序数据()),
        "{name:花间,name_同步:true,tel:0571,tel_同步:true,address:杭州,address_同步:true,"
        "introduce:如愿,introduce_同步:true,ads_logo:" +
            pictures +
            "默认头像.png?x-oss-process=image/auto-orient,0/quality,q_90/format,jpg,logo_同步:true,ads_bg:" + pictures +
            "默认背景.png?x-oss-process=image/auto-orient,0/quality,q_90/sharpen,1/format,jpg,bg_同步:true,"
            "ads_分享图:null,分享图_同步:true,小程序方案s:[],总标签:{},全部同步完成:false}");
    // The plan inside is compared with the outline of a fresh plan; its own members are spelled
    // out in the next test.
    EXPECT_EQ(outline(小程序方案data()),
              "{名称:,酒店:,描述:,标签组:[],报价:0,方案数据:" + outline(方案信息类()) + ",已同步:false}");
    EXPECT_EQ(outline(小程序c端用户()), "{id:0,openid:null,性别:null,电话:null,头像:null,昵称:null}");
    EXPECT_EQ(outline(点赞记录()), "{id:0,openid:null,点赞时间:01/01/0001 00:00:00,点赞:null}");
}

TEST_F(RecordMembers, OfPlansAndPeople) {
    // Lists what is written in full, so a member added to the JSON, renamed or moved makes this
    // fail.
    EXPECT_EQ(
        outline(方案信息类()),
        "{id:0,名称:null,图片:null,视频:null,全景图:null,风格:null,色系:null,环境:null,自定义标签:{},"
        "创建时间:01/01/0001 00:00:00,迎宾区:null,外链:null,PSD价格:0,官隐:0,diyID:,小程序方案id:null,地址位置_:0}");
    EXPECT_EQ(outline(隐藏方案记录()), "{方案业务类:0,方案ID:0,Diyid:null,隐藏时间:01/31/2024 09:05:00}");
    EXPECT_EQ(outline(自定义官方方案标签()), "{自定义标签:{},自定义风格:null,自定义色系:null,自定义环境:null}");
    EXPECT_EQ(outline(tavoname()), "{tel:null,企业内昵称:null,企业权限:0,最后登陆时间:01/01/0001 00:00:00}");
    EXPECT_EQ(outline(企业版申请加入列表()), "{申请账号:null,昵称:null,拒绝:null}");
    EXPECT_EQ(outline(已离职未转移()), "{离职账号:null,离职时的昵称:null}");
}

} // namespace
} // namespace tavo::test
