// A day of a `MonthGrid`. It is made in no calendar's scope, so that it outlives the page that it was made for and
// serves the next calendar: it sizes itself by whichever grid it stands in, and by none while it waits.
import Tavo

CalendarCell {
    width: parent ? parent.width / 7 : 0
    height: parent ? parent.height / 6 : 0
}
