import Tavo

LegalPage {
    title: "投诉与建议"
    文档路径: "协议/投诉与建议"
}
