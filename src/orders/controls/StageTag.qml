// The stage of an order in the stage's colour. `打开小标签` fills it; without a stage it is hidden.
import QtQuick

Tag {
    visible: text !== ""
    tone: text === "意向" ? "#A8720F"
        : text === "报价确认" ? "#2F66C9"
        : text === "待执行" ? "#7A4BC2"
        : text === "完成" ? Theme.income
        : text === "未结清" ? Theme.accent : Theme.secondary
}
