import Tavo

LegalPage {
    title: "第三方SDK清单"
    文档路径: "协议/第三方SDK"
}
