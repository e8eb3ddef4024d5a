import Tavo

LegalPage {
    title: "用户协议与隐私政策"
    文档路径: "协议/用户协议"
}
