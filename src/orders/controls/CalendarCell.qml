// A day with its lunar subtitle and the count of its orders, or a month or a year. A page with a calendar opens with
// 42 of them, so the item places and colours its parts itself and the template makes no binding.
import Tavo.Native

DayCellItem {}
