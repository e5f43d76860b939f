// DayRuler's keyboard: the widget's keys, Tab into and out of the ruler, keys it does not take
// going on to its parents, and its keys coming before the window's shortcuts on them.
import QtQuick
import QtTest
import Dayrule

TestCase {
    id: test
    name: "Keys"
    width: 800
    height: 200
    visible: true
    when: windowShown

    // What reaches the ruler's parent (keyClick's own presses of the modifier keys aside), and
    // the window's shortcut on Delete.
    property var passedOn: []
    property int shortcuts: 0

    Item {
        id: parentItem
        width: 800
        height: 200
        Keys.onPressed: function (event) {
            if ([Qt.Key_Shift, Qt.Key_Control, Qt.Key_Alt].indexOf(event.key) < 0)
                test.passedOn.push(event.key)
        }

        // Tab order: before, the ruler, after.
        Item {
            id: before
            activeFocusOnTab: true
            width: 10
            height: 10
        }
        DayRuler {
            id: ruler
            y: 20
            width: 772
            height: 58
            startHour: 8
        }
        Item {
            id: after
            activeFocusOnTab: true
            y: 100
            width: 10
            height: 10
        }
    }

    Shortcut {
        sequence: "Delete"
        onActivated: test.shortcuts++
    }

    SignalSpy {
        id: selected
        target: ruler
        signalName: "rangeSelected"
    }

    function init() {
        ruler.clearRanges()
        ruler.halfHourIncrements = false
        ruler.focus = false
        passedOn = []
        shortcuts = 0
        selected.clear()
        ruler.forceActiveFocus()
        keyClick(Qt.Key_Home)
        verify(ruler.activeFocus)
    }

    function texts() {
        return ruler.ranges.map(function (r) { return r.start + "-" + r.end })
    }

    function keys(list) {
        for (var i = 0; i < list.length; ++i)
            keyClick(list[i][0], list[i].length > 1 ? list[i][1] : Qt.NoModifier)
    }

    function test_keys_store_what_the_caret_selects_data() {
        return [
            { tag: "Enter stores the caret's step", keys: [[Qt.Key_Right], [Qt.Key_Return]],
              read: ["08:15-08:30"] },
            { tag: "the keypad's Enter too", keys: [[Qt.Key_Enter, Qt.KeypadModifier]],
              read: ["08:00-08:15"] },
            { tag: "Space as Enter", keys: [[Qt.Key_End], [Qt.Key_Space]],
              read: ["19:45-20:00"] },
            { tag: "Shift extends from the caret", keys: [[Qt.Key_Right], [Qt.Key_Right],
                  [Qt.Key_Right, Qt.ShiftModifier], [Qt.Key_Right, Qt.ShiftModifier],
                  [Qt.Key_Return]], read: ["08:30-09:15"] },
            { tag: "Shift+Home back to the start", keys: [[Qt.Key_Right], [Qt.Key_Right],
                  [Qt.Key_Home, Qt.ShiftModifier], [Qt.Key_Return]], read: ["08:00-08:45"] },
            { tag: "Ctrl+Enter adds", keys: [[Qt.Key_Return], [Qt.Key_Right], [Qt.Key_Right],
                  [Qt.Key_Return, Qt.ControlModifier]], read: ["08:00-08:15", "08:30-08:45"] },
            { tag: "Enter replaces", keys: [[Qt.Key_Return], [Qt.Key_Right], [Qt.Key_Right],
                  [Qt.Key_Return]], read: ["08:30-08:45"] },
            { tag: "Escape drops a pending selection", keys: [[Qt.Key_Right, Qt.ShiftModifier],
                  [Qt.Key_Escape], [Qt.Key_Return]], read: ["08:15-08:30"] },
            { tag: "Delete removes the range under the caret", keys: [[Qt.Key_Return],
                  [Qt.Key_Right], [Qt.Key_Return, Qt.ControlModifier], [Qt.Key_Delete]],
              read: ["08:00-08:15"] },
            { tag: "Backspace as Delete", keys: [[Qt.Key_Return], [Qt.Key_Backspace]], read: [] },
        ]
    }

    function test_keys_store_what_the_caret_selects(data) {
        keys(data.keys)
        compare(texts(), data.read)
        compare(passedOn, [], "every key was the ruler's")
    }

    function test_a_key_commit_signals_as_a_drag() {
        keys([[Qt.Key_Right, Qt.ShiftModifier], [Qt.Key_Return, Qt.ControlModifier]])
        compare(selected.count, 1)
        compare(Array.prototype.slice.call(selected.signalArguments[0]), ["08:00", "08:30", true])
    }

    function test_half_hour_steps() {
        ruler.halfHourIncrements = true
        keys([[Qt.Key_Right], [Qt.Key_Right, Qt.ShiftModifier], [Qt.Key_Return]])
        compare(texts(), ["08:30-09:30"])
    }

    // Keys the ruler has no use for, Escape with nothing to cancel and keys with Alt go on.
    function test_other_keys_go_on_to_the_parent() {
        keys([[Qt.Key_A], [Qt.Key_Escape], [Qt.Key_Right, Qt.AltModifier], [Qt.Key_Up]])
        compare(passedOn, [Qt.Key_A, Qt.Key_Escape, Qt.Key_Right, Qt.Key_Up])
        compare(texts(), [])
    }

    function test_the_rulers_keys_come_before_the_windows_shortcuts() {
        keys([[Qt.Key_Return], [Qt.Key_Delete]])
        compare(texts(), [])
        compare(shortcuts, 0)
        // Elsewhere the shortcut works.
        after.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        compare(shortcuts, 1)
    }

    function test_tab_goes_through_the_ruler() {
        before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(ruler.activeFocus, "Tab reaches the ruler")
        keyClick(Qt.Key_Tab)
        verify(after.activeFocus, "and goes on")
    }

    // Escape during a drag cancels it: nothing is stored and nothing signals.
    function test_escape_cancels_a_drag() {
        mousePress(ruler, 2 + 16 * 4 + 8, 50)
        mouseMove(ruler, 2 + 16 * 9 + 8, 50)
        keyClick(Qt.Key_Escape)
        mouseRelease(ruler, 2 + 16 * 9 + 8, 50)
        compare(texts(), [])
        compare(selected.count, 0)
        compare(passedOn, [])
    }

    function test_a_press_gives_the_focus() {
        after.forceActiveFocus()
        mouseClick(ruler, 100, 50)
        verify(ruler.activeFocus)
    }
}
