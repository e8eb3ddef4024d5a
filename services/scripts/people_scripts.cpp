// The scripts behind members, applications and devices.
#include "platform/error.h"
#include "platform/format.h"
#include "services/member_list.h"
#include "services/record_text.h"
#include "services/scripts/script.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

Member requireMember(const Call& call, const QString& enterpriseField, const QString& phoneField) {
    const auto member = call.store.enterprises.member(call[enterpriseField], call[phoneField]);
    if (!member)
        throw Error("not a member of the enterprise");
    return *member;
}

QString listMembers(const Call& call) {
    return memberListJson(call.store.enterprises, call["企业tel"]);
}

QString isStillMember(const Call& call) {
    return call.store.enterprises.member(call["企业tel"], call["账号"]) ? "true" : "false";
}

QString setRole(const Call& call) {
    const auto owner = call.store.enterprises.member(call["企业tel"], call["当前登录账号"]);
    if (!owner || owner->role != Role::Owner ||
        !call.store.accounts.passwordMatches(owner->phone, call["登录账号的密码"]))
        return "没有权限";
    auto member = call.store.enterprises.member(owner->enterprise, call["成员tel"]);
    const QString level = call["等级"];
    if (!member || member->role == Role::Owner || (level != "0" && level != "1"))
        return "无法设置该成员";
    member->role = level == "1" ? Role::Administrator : Role::Staff;
    call.store.enterprises.saveMember(*member);
    return success;
}

QString setMaterialManager(const Call& call) {
    const Member member = requireMember(call, "企业tel", "转移tel");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a member's enterprise exists, since both go at once.
    Enterprise enterprise = call.store.enterprises.find(member.enterprise).value();
    enterprise.materialManager = member.phone;
    call.store.enterprises.update(enterprise);
    return success;
}

QString setNickname(const Call& call) {
    Member member = requireMember(call, "qytel", "tel");
    member.nickname = call["昵称"];
    call.store.enterprises.saveMember(member);
    return success;
}

QString listDeparted(const Call& call) {
    QJsonArray list;
    for (const DepartedMember& member : call.store.enterprises.departed(call["企业tel"]))
        list << QJsonObject{{"离职账号", member.phone}, {"离职时的昵称", member.nickname}};
    return jsonText(list);
}

QString completeHandover(const Call& call) {
    call.store.enterprises.forgetDeparted(call["企业tel"], call["离职账号"]);
    return success;
}

/// Stores the notification that the applicant's app goes on to relay, and gives its id.
int notifyAdministrators(const Call& call, const Application& application, const char* title, const char* deed,
                         const char* target) {
    return call.store.notices.add({{"企业账号", application.enterprise},
                                   {"发送人", "系统"},
                                   {"类型", "人员类"},
                                   {"标题", title},
                                   {"内容", format("{0} {1} {2}", application.nickname, application.phone, deed)},
                                   {"跳转信息", target},
                                   {"已读人员", QString(application.phone + ';')},
                                   {"发出时间", recordTime(currentTime())},
                                   {"权限", int(Role::Administrator)}});
}

QString apply(const Call& call) {
    const Application application{call["本人tel"], call["企业tel"], call["昵称"]};
    const auto enterprise = call.store.enterprises.find(application.enterprise);
    if (!call.store.accounts.exists(application.phone))
        return "该手机号未注册";
    if (call.store.enterprises.member(application.phone))
        return "请先退出当前企业";
    if (!enterprise || !enterprise->usable)
        return "该企业不存在或已停用";
    // The replies about an application are split at semicolons.
    if (application.nickname.isEmpty() || application.nickname.contains(';'))
        return "姓名不能为空，也不能包含分号";
    call.store.applications.save(application);
    return format("申请成功;{0}", notifyAdministrators(call, application, "成员申请加入", "申请加入企业", "申请加入"));
}

QString withdraw(const Call& call) {
    const auto application = call.store.applications.of(call["本人tel"]);
    if (!application)
        return "没有申请记录";
    call.store.applications.withdraw(application->phone);
    const int notice = application->refused
                           ? 0
                           : notifyAdministrators(call, *application, "成员取消申请", "已取消加入企业申请", "取消申请");
    return format("已删除;{0};{1}", application->nickname, notice);
}

QString describeApplication(const Call& call) {
    const auto application = call.store.applications.of(call["本人tel"]);
    if (!application)
        return "没有申请记录";
    return format("已在申请列表;{0};{1};{2}", application->enterprise, application->nickname,
                  int(application->refused));
}

QString listApplicants(const Call& call) {
    QJsonArray list;
    for (const Application& application : call.store.applications.pending(call["企业tel"]))
        list << QJsonObject{{"申请账号", application.phone}, {"昵称", application.nickname}, {"拒绝", "0"}};
    return jsonText(list);
}

QString listDevices(const Call& call) {
    QJsonArray list;
    for (const Device& device : call.store.accounts.devices(call["tel"]))
        list << QJsonObject{
            {"唯一码", device.code}, {"设备昵称", device.name}, {"硬件名", device.model}, {"设备类型", device.type}};
    return jsonText(list);
}

QString setPushId(const Call& call) {
    call.store.accounts.setPushId(call["tel"], call["wym"], call["JPushID"]);
    return success;
}

} // namespace

ScriptTable peopleScripts() {
    return {
        {"QiYe/ManagePeople/AllMembers", listMembers},
        {"QiYe/ManagePeople/haizaiqiye", isStillMember},
        {"QiYe/ManagePeople/SeMmemberLevel", setRole},
        {"QiYe/ManagePeople/SuCaiEdito", setMaterialManager},
        {"QiYe/ManagePeople/AllyiLizhi", listDeparted},
        {"QiYe/ManagePeople/yiLizhiisOK", completeHandover},

        {"QiYe/ManagePeople/ApplyJoinEnterprise", apply},
        {"QiYe/ManagePeople/CancelJoinRequest", withdraw},
        {"QiYe/ManagePeople/IsHaveApplicationlist", describeApplication},
        {"QiYe/ManagePeople/GetApplicant", listApplicants},

        {"QiYe/ZhangHao/GetMyMobileDevice", listDevices},
        {"QiYe/ZhangHao/XiuGaiJPushID", setPushId},
        {"QiYe/ZhangHao/XiuGaiqiyenicheng", setNickname},
    };
}

} // namespace tavo::services
