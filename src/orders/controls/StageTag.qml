// The stage of an order in the stage's colour. `打开小标签` fills it; without a stage it is hidden.
import Tavo.Orders

StageTagItem {}
