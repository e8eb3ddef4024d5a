import Tavo

WheelSheet {
    title: "选择年月"
    leftName: "年"
    rightName: "月"
}
