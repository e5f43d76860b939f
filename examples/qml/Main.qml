// The example's window: the ruler across the top, a line that says what was last selected, and
// the list of ranges, which follows the ruler through its signals alone.
import QtQuick
import QtQuick.Window
import Dayrule

Window {
    id: window
    title: "Dayrule QML example"
    width: 800
    height: 400
    visible: true

    required property bool printRanges
    required property bool editRanges
    required property QtObject output
    // What the ruler shows, for --check.
    readonly property string shown: ruler.description

    function rangeText(range) {
        return range.start + " - " + range.end
    }

    function showRanges() {
        var lines = ruler.ranges.map(rangeText)
        list.model = lines
        if (printRanges)
            output.line("ranges: " + lines.join(", "))
    }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        DayRuler {
            id: ruler
            // A working day: twelve hours from 8:00, across the window.
            width: parent.width
            startHour: 8
            editRanges: window.editRanges
            focus: true
            onRangesChanged: window.showRanges()
            onRangeSelected: function (start, end, appended) {
                status.text = "Selected " + start + " - " + end
                        + (appended ? ", added to the others" : "")
            }
            Component.onCompleted: window.showRanges()
        }

        Text {
            id: status
            text: "Drag across the ruler's bottom band to select a range."
        }

        ListView {
            id: list
            width: parent.width
            height: 280
            clip: true
            delegate: Text {
                required property string modelData
                text: modelData
            }
        }
    }
}
