<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DayruleResult</name>
    <message>
        <source>not a valid time</source>
        <extracomment>Why a range was refused: a start or end is no valid time.</extracomment>
        <translation>keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>a time after 23:45, the ruler&apos;s last quarter</source>
        <extracomment>Why a range was refused: a time after 23:45, which the ruler cannot show.</extracomment>
        <translation>eine Uhrzeit nach 23:45, der letzten Viertelstunde der Zeitleiste</translation>
    </message>
    <message>
        <source>start and end fall on the same quarter</source>
        <extracomment>Why a range was refused: it would be shorter than a quarter hour.</extracomment>
        <translation>Beginn und Ende liegen in derselben Viertelstunde</translation>
    </message>
    <message>
        <source>there is no such range</source>
        <extracomment>Why a removal was refused: the ruler has no range of that number.</extracomment>
        <translation>diesen Bereich gibt es nicht</translation>
    </message>
    <message>
        <source>the text is no clock time</source>
        <extracomment>Why a range was refused: one of its texts does not read as a clock time.</extracomment>
        <translation>der Text ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>the start and end lists differ in length</source>
        <extracomment>Why ranges given as texts were refused: there are more starts than ends or the other way round.</extracomment>
        <translation>die Listen der Anfänge und der Enden sind verschieden lang</translation>
    </message>
    <message>
        <source>range %1: %2</source>
        <extracomment>A refusal of one range: %1 is its number, counted from 1, %2 the reason.</extracomment>
        <translation>Bereich %1: %2</translation>
    </message>
    <message>
        <source>not a day of the week</source>
        <extracomment>Why a schedule&apos;s range was refused: its day is none of Monday to Sunday.</extracomment>
        <translation>kein Wochentag</translation>
    </message>
    <message>
        <source>its kind has no entry in the table of kinds</source>
        <extracomment>Why a range was refused: its kind (a category such as &quot;Comfort&quot;) is not in the table.</extracomment>
        <translation>seine Art steht nicht in der Tabelle der Arten</translation>
    </message>
    <message>
        <source>more ranges than a day keeps (%1)</source>
        <extracomment>Why ranges were refused: %1 is the most a day of a schedule holds.</extracomment>
        <translation>mehr Bereiche, als ein Tag aufnimmt (%1)</translation>
    </message>
    <message>
        <source>a kind needs a name of 1 to %1 characters</source>
        <extracomment>Why a kind was refused: %1 is the longest name a kind may have.</extracomment>
        <translation>eine Art braucht einen Namen von 1 bis %1 Zeichen</translation>
    </message>
    <message>
        <source>another kind has the same name</source>
        <extracomment>Why a kind was refused: two kinds of the table have the same name.</extracomment>
        <translation>eine andere Art hat denselben Namen</translation>
    </message>
    <message>
        <source>a stored range has this kind, which the new table lacks</source>
        <extracomment>Why a table of kinds was refused: it lacks a kind that a stored range has.</extracomment>
        <translation>ein gespeicherter Bereich hat diese Art, die der neuen Tabelle fehlt</translation>
    </message>
    <message>
        <source>more kinds than a schedule keeps (%1)</source>
        <extracomment>Why a table of kinds was refused: %1 is the most kinds a schedule holds.</extracomment>
        <translation>mehr Arten, als ein Plan aufnimmt (%1)</translation>
    </message>
    <message>
        <source>kind %1: %2</source>
        <extracomment>A refusal of one kind: %1 is its kind number, %2 the reason.</extracomment>
        <translation>Art %1: %2</translation>
    </message>
    <message>
        <source>it lies in blocked time</source>
        <extracomment>Why a range was refused: it lies in time the application blocked (a lunch hour).</extracomment>
        <translation>er liegt in gesperrter Zeit</translation>
    </message>
    <message>
        <source>it, or what it leaves of another range, is shorter than the minimum</source>
        <extracomment>Why a range was refused: it, or what trimming it off would leave of another range, is shorter than the shortest range the application allows.</extracomment>
        <translation>er, oder was er von einem anderen Bereich übrig lässt, ist kürzer als das Minimum</translation>
    </message>
    <message>
        <source>one range more than the most the ruler keeps</source>
        <extracomment>Why a range was refused: the application allows no more ranges.</extracomment>
        <translation>ein Bereich mehr, als die Zeitleiste höchstens aufnimmt</translation>
    </message>
    <message>
        <source>it overlaps another range</source>
        <extracomment>Why a range was refused: it overlaps another, and the application forbids overlaps.</extracomment>
        <translation>er überschneidet einen anderen Bereich</translation>
    </message>
</context>
<context>
    <name>DayruleWeekWidget</name>
    <message>
        <source>Copy %1 &amp;to</source>
        <extracomment>The context menu&apos;s submenu: copy a day&apos;s ranges (%1, &quot;Monday&quot;) to the days chosen in it.</extracomment>
        <translation>%1 kopieren &amp;nach</translation>
    </message>
    <message>
        <source>&amp;Every other day</source>
        <extracomment>In the submenu &quot;Copy Monday to&quot;: every other day shown.</extracomment>
        <translation>&amp;Jeden anderen Tag</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The context menu: copy the day&apos;s ranges to the clipboard.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The context menu: copy the day&apos;s ranges to the clipboard, then remove them.</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The context menu: the copied day&apos;s ranges in place of this day&apos;s.</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear %1</source>
        <extracomment>The context menu: remove every range of the day (%1, &quot;Monday&quot;).</extracomment>
        <translation>%1 &amp;leeren</translation>
    </message>
    <message>
        <source>Clear &amp;every day</source>
        <extracomment>The context menu: remove every range of every day.</extracomment>
        <translation>Alle &amp;Tage leeren</translation>
    </message>
    <message>
        <source>Add %1 to %2</source>
        <extracomment>An undo step: a range (%1, &quot;09:00-10:30&quot;) added to the ranges of one or more days (%2, &quot;Monday&quot;, or &quot;Monday, Tuesday and Wednesday&quot;).</extracomment>
        <translation>%1 zu %2 hinzufügen</translation>
    </message>
    <message>
        <source>Set the ranges of %1</source>
        <extracomment>An undo step: the application replaced the ranges of a day (%1, &quot;Monday&quot;).</extracomment>
        <translation>Bereiche von %1 setzen</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <extracomment>An undo step: a range (%1, &quot;09:00-10:30&quot;) removed from a day (%2, &quot;Monday&quot;).</extracomment>
        <translation>%1 aus %2 entfernen</translation>
    </message>
    <message>
        <source>Set the week</source>
        <extracomment>An undo step: the application replaced the ranges of every day.</extracomment>
        <translation>Woche setzen</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>An undo step: a day&apos;s ranges (%1, &quot;Monday&quot;) copied to other days (%2, &quot;Tuesday and Wednesday&quot;).</extracomment>
        <translation>%1 nach %2 kopieren</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <extracomment>An undo step: every range of a day (%1, &quot;Monday&quot;) removed.</extracomment>
        <translation>%1 leeren</translation>
    </message>
    <message>
        <source>Clear every day</source>
        <extracomment>An undo step: every range of every day removed.</extracomment>
        <translation>Alle Tage leeren</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <extracomment>An undo step: a copied day&apos;s ranges put in place of a day&apos;s own (%1, &quot;Monday&quot;).</extracomment>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A tooltip: what the rules refused (%2, a sentence) on a day (%1, &quot;Wednesday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <extracomment>An undo step: the user resized, moved or removed a range of a day (%1, &quot;Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Select %1 on %2</source>
        <extracomment>An undo step: a range the user dragged (%1, &quot;09:00-17:00&quot;) put in place of the ranges of the days the drag covered (%2, &quot;Monday, Tuesday and Wednesday&quot;).</extracomment>
        <translation>%1 am %2 wählen</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>What a screen reader calls the week widget, a table of days and their ranges.</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Range %1</source>
        <extracomment>A screen reader&apos;s name of a column of the week&apos;s table: its ranges&apos; place in their day (%1 counts from 1).</extracomment>
        <translation>Bereich %1</translation>
    </message>
</context>
<context>
    <name>DayruleWidget</name>
    <message>
        <source>AM</source>
        <extracomment>Designator of the hours before noon in the 12-hour labels and the times a screen reader says (&quot;9:00 AM&quot;). Texts the ruler stores keep &quot;AM&quot;, which reads back in any language.</extracomment>
        <translation>vorm.</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Designator of the hours from noon in the 12-hour labels and the times a screen reader says (&quot;1:00 PM&quot;). Texts the ruler stores keep &quot;PM&quot;.</extracomment>
        <translation>nachm.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of time as a screen reader says it: %1 its first time, %2 its last (&quot;09:00 to 10:30&quot;). A range&apos;s name, and the hours the ruler shows.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>24 hours from %1</source>
        <extracomment>What a ruler of a whole day shows, for a screen reader: %1 is its first time (&quot;24 hours from 08:00&quot;).</extracomment>
        <translation>24 Stunden ab %1</translation>
    </message>
    <message>
        <source>quarter hours</source>
        <extracomment>The ruler&apos;s grid, for a screen reader: &quot;00:00 to 12:00, quarter hours&quot;.</extracomment>
        <translation>Viertelstunden</translation>
    </message>
    <message>
        <source>half hours</source>
        <extracomment>The ruler&apos;s grid with half-hour steps, for a screen reader: &quot;00:00 to 12:00, half hours&quot;.</extracomment>
        <translation>halbe Stunden</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the ranges a screen reader reads one after the other, and between the ruler&apos;s hours and its grid (a comma and a space).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The tooltip during a drag: %1 and %2 are the start and the end a release would store (&quot;01:30 - 03:15&quot;).</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Time ruler</source>
        <extracomment>What a screen reader calls the ruler, a list of time ranges.</extracomment>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Blocked %1 - %2</source>
        <extracomment>A tooltip over time where no range may lie: its first and last time.</extracomment>
        <translation>Gesperrt %1 - %2</translation>
    </message>
    <message>
        <source>Set %1</source>
        <extracomment>An undo step: a new range, %1, in place of the others.</extracomment>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step: a range, %1 (&quot;09:00-10:30&quot;), added to the others.</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Resize %1 to %2</source>
        <extracomment>An undo step: an edge of range %1 dragged, making it %2.</extracomment>
        <translation>Größe von %1 auf %2 ändern</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>An undo step: range %1 moved along the ruler to %2.</extracomment>
        <translation>%1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>An undo step: range %1 removed.</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1, merged into %2</source>
        <extracomment>An undo step, %1, whose range joined the ranges it touched into %2.</extracomment>
        <translation>%1, zusammengefügt zu %2</translation>
    </message>
    <message>
        <source>%1, trimming another range</source>
        <extracomment>An undo step, %1, whose range cut away a part of one other range.</extracomment>
        <translation>%1, einen anderen Bereich gekürzt</translation>
    </message>
    <message>
        <source>%1, trimming %2 ranges</source>
        <extracomment>An undo step, %1, whose range cut away parts of %2 other ranges.</extracomment>
        <translation>%1, %2 Bereiche gekürzt</translation>
    </message>
    <message>
        <source>Set ranges</source>
        <extracomment>An undo step: the application replaced all ranges.</extracomment>
        <translation>Bereiche setzen</translation>
    </message>
    <message>
        <source>Clear ranges</source>
        <translation>Bereiche leeren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A range&apos;s times and the name of its kind, as a screen reader and the tooltips say them: %1 the times (&quot;09:00 to 10:30&quot;), %2 the kind (&quot;Comfort&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
