import Tavo

WheelSheet {
    title: "选择时间"
    leftName: "小时"
    rightName: "分钟"
}
