// The kinds of message that travel over the socket.
#pragma once

namespace tavo {

enum class AgreementType {
    掉线弹窗 = -1, ///< Names the offline alert; never on the wire.
    验证码 = -1000,
    心跳检测 = -1001,
    Hello = 0,
    Kick = 3,
    TavOHello = 1000,
    TavOLogin = 1001,
    TavO注册 = 1002,
    TavO重置密码 = 1003,
    TavO修改基本信息 = 1006,
    TavO分享 = 1007,
    TavO单方案分享 = 1008,
    PsdLink = 1009,
    TavO企业版刷新信息 = 1011,
    TavO移除移动端设备 = 1012,
    TavO企业版解析通知 = 1013,
    TavO企业版_同意_拒绝用户加入企业 = 1014,
    TavO企业版_踢出成员 = 1015,
    TavO注销账号 = 1016,
    TavO获取权限验证 = 1017,
};

} // namespace tavo
