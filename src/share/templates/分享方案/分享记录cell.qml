import QtQuick
import Tavo
import Tavo.Share

// Its parts are made and placed by the row itself: made of labels, positioners and bindings here, the row cost its page
// several times as much.
ShareRecordRowItem {
    stageTag: Component { StageTag { objectName: "订单小标签" } }
}
