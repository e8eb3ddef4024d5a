import Tavo

TagPanel {
    objectName: "上传方案选标签"
    title: "婚礼 标签选择"
    fromRight: true

    TagColumn {}
}
