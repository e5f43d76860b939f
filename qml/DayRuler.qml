// DayRuler: the time-slot ruler for Qt Quick. DayRulerItem (C++) draws it and takes the mouse,
// fingers and keys; this adds what assistive technology reads: a list named "Time ruler" whose
// description gives the ranges and the hours shown. Set Accessible.name or
// Accessible.description on a DayRuler to say something else.
import QtQuick
import Dayrule

DayRulerItem {
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Time ruler")
    Accessible.description: rangesText.length > 0 ? rangesText + "; " + description : description
}
