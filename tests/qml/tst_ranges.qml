// DayRuler's ranges from JavaScript: {start, end, kind} objects written as clock texts or Dates
// and read back as "HH:mm", rounded up to their quarter; refusals that store nothing and say
// why; the signals; and the mouse through the item, onto the same ruler the widget hosts.
import QtQuick
import QtTest
import Dayrule

TestCase {
    id: test
    name: "Ranges"
    width: 800
    height: 200
    visible: true
    when: windowShown

    Component {
        id: rulerComponent
        // A working day: twelve slots from 8:00 on 772 pixels, each quarter 16 pixels wide.
        DayRuler {
            width: 772
            height: 58
            startHour: 8
        }
    }

    SignalSpy {
        id: changed
        signalName: "rangesChanged"
    }
    SignalSpy {
        id: selected
        signalName: "rangeSelected"
    }

    function makeRuler(properties) {
        var ruler = createTemporaryObject(rulerComponent, test, properties || {})
        verify(ruler !== null)
        changed.clear()
        changed.target = ruler
        selected.clear()
        selected.target = ruler
        return ruler
    }

    // Quarter q of the ruler from 8:00: its left tick, and its middle, in the item's pixels; the
    // middle row of the bottom band.
    function edge(q) { return 2 + 16 * q }
    function middle(q) { return edge(q) + 8 }
    readonly property int bandY: 50

    function selection(i) {
        return Array.prototype.slice.call(selected.signalArguments[i])
    }

    function texts(ruler) {
        return ruler.ranges.map(function (r) { return r.start + "-" + r.end + "/" + r.kind })
    }

    function test_write_and_read_data() {
        return [
            { tag: "clock texts", ranges: [{ start: "09:00", end: "10:30" }],
              read: ["09:00-10:30/0"] },
            { tag: "texts without a leading zero and with seconds",
              ranges: [{ start: "9:00", end: "13:45:00" }], read: ["09:00-13:45/0"] },
            { tag: "between quarters round up", ranges: [{ start: "09:10", end: "10:00:01" }],
              read: ["09:15-10:15/0"] },
            { tag: "dates count by their local time", ranges:
                  [{ start: new Date(2026, 6, 4, 13, 5), end: new Date(2026, 6, 4, 14, 0) }],
              read: ["13:15-14:00/0"] },
            { tag: "kind 0", ranges: [{ start: "09:00", end: "10:00", kind: 0 }],
              read: ["09:00-10:00/0"] },
            { tag: "an end of midnight", ranges: [{ start: "20:00", end: "00:00" }],
              read: ["20:00-00:00/0"] },
            { tag: "two, in order", ranges: [{ start: "13:00", end: "14:00" },
                                             { start: "09:00", end: "10:00" }],
              read: ["13:00-14:00/0", "09:00-10:00/0"] },
        ]
    }

    function test_write_and_read(data) {
        var ruler = makeRuler()
        var result = ruler.setRanges(data.ranges)
        verify(result.ok, result.message)
        compare(result.error, DayRulerItem.NoError)
        compare(texts(ruler), data.read)
        compare(changed.count, 1)
        // The same ranges again, also as other texts of the same quarters, change nothing.
        ruler.ranges = data.ranges
        compare(changed.count, 1)
    }

    function test_refusals_data() {
        return [
            { tag: "after the last quarter", ranges: [{ start: "23:50", end: "00:00" }],
              error: DayRulerItem.AfterLastQuarter, index: 0,
              message: "range 1: a time after 23:45, the ruler's last quarter" },
            { tag: "empty", ranges: [{ start: "09:00", end: "10:00" },
                                     { start: "10:00", end: "09:50" }],
              error: DayRulerItem.EmptyRange, index: 1 },
            { tag: "no clock text", ranges: [{ start: "noon", end: "13:00" }],
              error: DayRulerItem.UnreadableText, index: 0 },
            { tag: "12-hour text", ranges: [{ start: "1:30 PM", end: "14:00" }],
              error: DayRulerItem.UnreadableText, index: 0 },
            { tag: "a number", ranges: [{ start: 9, end: "10:00" }],
              error: DayRulerItem.InvalidTime, index: 0 },
            { tag: "no end", ranges: [{ start: "09:00" }],
              error: DayRulerItem.InvalidTime, index: 0 },
            { tag: "not an object", ranges: ["09:00-10:00"],
              error: DayRulerItem.InvalidTime, index: 0 },
            { tag: "an unknown kind", ranges: [{ start: "09:00", end: "10:00", kind: 2 }],
              error: DayRulerItem.NoSuchKind, index: 0,
              message: "range 1: its kind has no entry in the table of kinds" },
            { tag: "a kind that is no number", ranges: [{ start: "09:00", end: "10:00",
                                                         kind: "blocked" }],
              error: DayRulerItem.NoSuchKind, index: 0 },
        ]
    }

    // A refused list stores nothing of itself: the ranges before it stay, and nothing signals.
    function test_refusals(data) {
        var ruler = makeRuler()
        verify(ruler.addRange("15:00", "16:00").ok)
        changed.clear()
        var result = ruler.setRanges(data.ranges)
        compare(result.ok, false)
        compare(result.error, data.error)
        compare(result.index, data.index)
        if (data.message)
            compare(result.message, data.message)
        verify(result.message.length > 0)
        compare(texts(ruler), ["15:00-16:00/0"])
        compare(changed.count, 0)
        // Written as the property, the same list warns and stores nothing either.
        ignoreWarning(new RegExp("ranges not set: " + result.message.replace(/[()]/g, ".")))
        ruler.ranges = data.ranges
        compare(texts(ruler), ["15:00-16:00/0"])
        compare(changed.count, 0)
    }

    function test_add_remove_clear() {
        var ruler = makeRuler()
        verify(ruler.addRange("09:00", "10:00").ok)
        verify(ruler.addRange(new Date(2026, 0, 1, 11, 0), "12:00").ok)
        var refused = ruler.addRange("12:00", "12:00")
        compare(refused.error, DayRulerItem.EmptyRange)
        compare(refused.index, 2)
        compare(texts(ruler), ["09:00-10:00/0", "11:00-12:00/0"])
        var none = ruler.removeRange(2)
        compare(none.error, DayRulerItem.NoSuchRange)
        compare(none.message, "range 3: there is no such range")
        compare(ruler.removeRange(-1).ok, false)
        verify(ruler.removeRange(0).ok)
        compare(texts(ruler), ["11:00-12:00/0"])
        ruler.clearRanges()
        compare(ruler.ranges, [])
        compare(changed.count, 4)
    }

    // In AM/PM form the ruler stores "hh:mm AM/PM" texts; the item still reads "HH:mm".
    function test_texts_read_alike_in_either_clock_form() {
        var ruler = makeRuler({ ampmFormat: true })
        verify(ruler.addRange("13:00", "14:30").ok)
        compare(texts(ruler), ["13:00-14:30/0"])
        compare(ruler.rangesText, "01:00 PM to 02:30 PM")
    }

    // Quarters 4 to 9 of a ruler from 8:00: 09:00 to 10:30 once the end widens by a step.
    function test_a_mouse_drag_selects_and_signals() {
        var ruler = makeRuler()
        mouseDrag(ruler, middle(4), bandY, middle(9) - middle(4), 0)
        compare(texts(ruler), ["09:00-10:30/0"])
        compare(changed.count, 1)
        compare(selected.count, 1)
        compare(selection(0), ["09:00", "10:30", false])
        // Ctrl at the release adds the range to the others.
        mousePress(ruler, middle(12), bandY)
        mouseMove(ruler, middle(13), bandY)
        mouseRelease(ruler, middle(13), bandY, Qt.LeftButton, Qt.ControlModifier)
        compare(texts(ruler), ["09:00-10:30/0", "11:00-11:30/0"])
        compare(selection(1), ["11:00", "11:30", true])
        var image = grabImage(ruler)
        compare(image.pixel(middle(6), bandY), ruler.selectedColor)
        verify(image.pixel(middle(2), bandY) !== ruler.selectedColor)
    }

    // At 400 pixels the ruler is 388 wide (quarters of 8) and starts 6 pixels into the item: the
    // pointer maps through that offset.
    function test_a_drag_maps_through_the_centring_offset() {
        var ruler = makeRuler({ width: 400 })
        var quarter = function (q) { return 6 + 2 + 8 * q + 4 }
        mouseDrag(ruler, quarter(4), bandY, quarter(9) - quarter(4), 0)
        compare(texts(ruler), ["09:00-10:30/0"])
    }

    function test_a_click_selects_one_step_and_a_double_click_no_more() {
        var ruler = makeRuler()
        mouseClick(ruler, middle(8), bandY)
        compare(texts(ruler), ["10:00-10:15/0"])
        mouseDoubleClickSequence(ruler, middle(20), bandY)
        compare(texts(ruler), ["13:00-13:15/0"])
        compare(selected.count, 3)
    }

    // With editRanges the mouse drags a block's edge and the block, and the right button
    // removes it; editing raises rangesChanged only.
    function test_editing_in_place_with_the_mouse() {
        var ruler = makeRuler({ editRanges: true })
        verify(ruler.addRange("09:00", "10:30").ok)
        changed.clear()
        mouseDrag(ruler, edge(10), bandY, 2 * 16, 0)
        compare(texts(ruler), ["09:00-11:00/0"])
        mouseDrag(ruler, middle(6), bandY, 4 * 16, 0)
        compare(texts(ruler), ["10:00-12:00/0"])
        mouseClick(ruler, middle(12), bandY, Qt.RightButton)
        compare(ruler.ranges, [])
        compare(changed.count, 3)
        compare(selected.count, 0)
    }

    // A drag the date band starts is no drag.
    function test_a_press_in_the_date_band_stores_nothing() {
        var ruler = makeRuler()
        mouseDrag(ruler, middle(4), 5, 5 * 16, 0)
        compare(ruler.ranges, [])
        compare(changed.count, 0)
    }

    // Read only, the user changes nothing, by the mouse or by the keys; calls still do.
    function test_read_only_stores_nothing_the_user_does() {
        var ruler = makeRuler({ readOnly: true, editRanges: true })
        verify(ruler.addRange("09:00", "10:30").ok)
        changed.clear()
        mouseDrag(ruler, middle(12), bandY, 5 * 16, 0)
        mouseDrag(ruler, edge(10), bandY, 2 * 16, 0)
        mouseClick(ruler, middle(6), bandY, Qt.RightButton)
        ruler.forceActiveFocus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Delete)
        compare(texts(ruler), ["09:00-10:30/0"])
        compare(changed.count, 0)
        compare(selected.count, 0)
    }

    function test_disabled_takes_no_mouse() {
        var ruler = makeRuler({ enabled: false })
        mouseDrag(ruler, middle(4), bandY, 5 * 16, 0)
        compare(ruler.ranges, [])
    }
}
