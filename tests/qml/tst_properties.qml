// DayRuler's properties: the day widget's defaults, writes that read back clamped as the ruler
// clamps them and notify only on a change, colours that reset to the palette's, the accessible
// texts, and the picture: the ruler's own surface, centred in the item by the width rule.
import QtQuick
import QtTest
import Dayrule

TestCase {
    id: test
    name: "Properties"
    width: 800
    height: 200
    visible: true
    when: windowShown

    Component {
        id: rulerComponent
        DayRuler {}
    }

    SignalSpy {
        id: spy
    }

    function makeRuler(properties) {
        var ruler = createTemporaryObject(rulerComponent, test, properties || {})
        verify(ruler !== null)
        return ruler
    }

    // The widget's defaults (docs/widget.md).
    function test_defaults() {
        var ruler = makeRuler()
        compare(ruler.timeSlots, 12)
        compare(ruler.startHour, 0)
        compare(ruler.ampmFormat, false)
        compare(ruler.halfHourIncrements, false)
        compare(ruler.centerTime, false)
        compare(ruler.editRanges, false)
        compare(ruler.mergeRanges, false)
        compare(ruler.readOnly, false)
        compare(ruler.ranges, [])
        compare(ruler.lineSelectColor, Qt.color("#808080"))
        compare(ruler.font.family, Qt.application.font.family)
        compare(ruler.dateTextFont.family, Qt.application.font.family)
        compare(ruler.dateTextFont.bold, true)
        compare(ruler.date.toDateString(), new Date().toDateString())
        verify(/^\d{1,2}\/\d{1,2}\/\d{2}$/.test(ruler.dateText), ruler.dateText)
        compare(ruler.width, ruler.implicitWidth)
        compare(ruler.activeFocusOnTab, true)
    }

    // With the ruler's classic font the item asks for the classic size: twelve slots of 32
    // pixels and the bevels, 58 rows.
    function test_classic_size() {
        var ruler = makeRuler({ "font.family": "MS Sans Serif", "font.pixelSize": 11 })
        compare(ruler.dateTextFont.pixelSize, 11)
        compare(ruler.implicitWidth, 388)
        compare(ruler.implicitHeight, 58)
    }

    function test_writes_data() {
        return [
            { tag: "slots clamp to 24", property: "timeSlots", value: 30, read: 24, notifies: 1 },
            { tag: "slots clamp to 1", property: "timeSlots", value: -3, read: 1, notifies: 1 },
            { tag: "the same slots again", property: "timeSlots", value: 12, read: 12, notifies: 0 },
            { tag: "start hour", property: "startHour", value: 9, read: 9, notifies: 1 },
            { tag: "start hour outside", property: "startHour", value: 24, read: 0, notifies: 0 },
            { tag: "half hours", property: "halfHourIncrements", value: true, read: true, notifies: 1 },
            { tag: "centred labels", property: "centerTime", value: true, read: true, notifies: 1 },
            { tag: "editing", property: "editRanges", value: true, read: true, notifies: 1 },
            { tag: "merging", property: "mergeRanges", value: true, read: true, notifies: 1 },
            { tag: "a date text", property: "dateText", value: "7/4/26", read: "7/4/26",
              notifies: 1 },
            { tag: "no date text", property: "dateText", value: "soon", read: "0/0/0",
              notifies: 1 },
            { tag: "read only", property: "readOnly", value: true, read: true, notifies: 1 },
        ]
    }

    function test_writes(data) {
        var ruler = makeRuler()
        spy.clear()
        spy.target = ruler
        spy.signalName = data.property + "Changed"
        ruler[data.property] = data.value
        compare(ruler[data.property], data.read)
        compare(spy.count, data.notifies)
    }

    // As on the widget, switching to AM/PM keeps the hours in view.
    function test_ampm_keeps_the_start_hour() {
        var ruler = makeRuler({ startHour: 14 })
        spy.clear()
        spy.target = ruler
        spy.signalName = "startHourChanged"
        ruler.ampmFormat = true
        compare(ruler.startHour, 14)
        compare(spy.count, 0)
    }

    // The date is a calendar day, shown in the short date format; an invalid Date shows no
    // caption, and a caption text reads back as the day it names.
    function test_date_and_its_text() {
        var ruler = makeRuler()
        var texts = []
        ruler.dateTextChanged.connect(function (text) { texts.push(text) })
        ruler.date = new Date(2026, 6, 4)
        compare(ruler.dateText, "7/4/26")
        compare(ruler.date.getFullYear(), 2026)
        ruler.date = new Date(NaN)
        compare(ruler.dateText, "")
        compare(isNaN(ruler.date.getTime()), true)
        ruler.dateText = "12/24/26"
        compare(ruler.date.getMonth(), 11)
        compare(ruler.date.getDate(), 24)
        compare(texts, ["7/4/26", "", "12/24/26"])
    }

    function test_the_caption_font_follows_the_labels_until_set() {
        var ruler = makeRuler({ "font.pixelSize": 20 })
        compare(ruler.dateTextFont.pixelSize, 20)
        ruler.dateTextFont = Qt.font({ family: "DejaVu Sans", pixelSize: 9 })
        ruler.font.pixelSize = 14
        compare(ruler.dateTextFont.pixelSize, 9)
        ruler.dateTextFont = undefined
        compare(ruler.dateTextFont.pixelSize, 14)
        compare(ruler.dateTextFont.bold, true)
    }

    function test_colour_resets_to_the_palette() {
        var ruler = makeRuler()
        var palette = ruler.selectedColor
        spy.clear()
        spy.target = ruler
        spy.signalName = "selectedColorChanged"
        ruler.selectedColor = "#ff8000"
        compare(ruler.selectedColor, Qt.color("#ff8000"))
        ruler.selectedColor = undefined
        compare(ruler.selectedColor, palette)
        compare(spy.count, 2)
    }

    function test_implicit_size_follows_the_slots() {
        var ruler = makeRuler({ timeSlots: 24, "font.family": "MS Sans Serif", "font.pixelSize": 11 })
        compare(ruler.implicitWidth, 4 + 24 * 32)
        ruler.timeSlots = 6
        compare(ruler.implicitWidth, 4 + 6 * 32)
    }

    function test_accessible_texts() {
        var ruler = makeRuler({ startHour: 8 })
        compare(ruler.Accessible.role, Accessible.List)
        compare(ruler.Accessible.name, "Time ruler")
        compare(ruler.Accessible.description, "08:00 to 20:00, quarter hours")
        verify(ruler.addRange("09:00", "10:30").ok)
        compare(ruler.rangesText, "09:00 to 10:30")
        compare(ruler.Accessible.description, "09:00 to 10:30; 08:00 to 20:00, quarter hours")
        ruler.halfHourIncrements = true
        compare(ruler.description, "08:00 to 20:00, half hours")
    }

    Rectangle {
        id: backdrop
        width: 420
        height: 60
        color: "#ff00ff"
    }

    // A 400 pixel wide item holds a ruler of 388 (4 + 12 slots of 4 quarters of 8), centred: six
    // columns on either side show what lies behind it. Row 30 crosses the hour-label band, whose
    // column 1 is the bevel's shadow edge and whose last column its highlight edge.
    function test_picture_is_the_rulers_centred_by_the_width_rule() {
        var ruler = createTemporaryObject(rulerComponent, backdrop, { width: 400, height: 58 })
        var image
        tryVerify(function () {
            image = grabImage(backdrop)
            return image.pixel(6 + 1, 30) === ruler.shadowColor
        }, 2000, "the ruler's shadow edge in column 7")
        compare(image.pixel(5, 30), Qt.color("#ff00ff"))
        compare(image.pixel(6 + 387, 30), ruler.highlightColor)
        compare(image.pixel(6 + 388, 30), Qt.color("#ff00ff"))
    }
}
