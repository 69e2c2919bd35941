<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>Titles of the four graphs, written upwards beside them in 13-pixel bold (120 pixels).</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>100% Time</source>
        <translation>Zeit 100&#xa0;%</translation>
    </message>
    <message>
        <source>Av. Scores</source>
        <translation>Ø Punkte</translation>
    </message>
    <message>
        <source>Av. 100% Time</source>
        <translation>Ø Zeit 100&#xa0;%</translation>
    </message>
    <message>
        <source>Reading and writing key signatures in five clefs</source>
        <extracomment>The splash screen&apos;s subtitle, 22 pixels, at most 735 pixels wide.</extracomment>
        <translation>Vorzeichnungen lesen und schreiben in fünf Schlüsseln</translation>
    </message>
    <message>
        <source>D major</source>
        <extracomment>The keys of the splash screen&apos;s five cards, 132 pixels wide.</extracomment>
        <translation>D-Dur</translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation>Es-Dur</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>G-Dur</translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation>As-Dur</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>H-Dur</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source></source>
        <comment>Music names. The tonics Fb .. B# (b = flat, # = sharp, B = B natural) come in three forms: the one without disambiguation is the note alone, written large on a wrongly chosen staff (at most about three letters wide: use the usual short written form, such as &quot;fa♯&quot;); &quot;key&quot;, the tonic as it begins a key name in a label; &quot;key, lower case&quot;, the same for the modes your language writes with a small letter. The labels &quot;%1 Major:&quot; and so on name a key: %1 is the tonic in its &quot;key&quot; form; write %2 instead of %1 where the mode takes the &quot;key, lower case&quot; form (as German minor keys do: &quot;%2-Moll:&quot;). Labels end in a colon, written as your language writes one after a heading. The labels and mode buttons must fit the English width.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Fb</source>
        <comment>key</comment>
        <translation>Fes</translation>
    </message>
    <message>
        <source>Cb</source>
        <comment>key</comment>
        <translation>Ces</translation>
    </message>
    <message>
        <source>Gb</source>
        <comment>key</comment>
        <translation>Ges</translation>
    </message>
    <message>
        <source>Db</source>
        <comment>key</comment>
        <translation>Des</translation>
    </message>
    <message>
        <source>Ab</source>
        <comment>key</comment>
        <translation>As</translation>
    </message>
    <message>
        <source>Eb</source>
        <comment>key</comment>
        <translation>Es</translation>
    </message>
    <message>
        <source>Bb</source>
        <comment>key</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <comment>key</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <comment>key</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <comment>key</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <comment>key</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <comment>key</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <comment>key</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>B</source>
        <comment>key</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>F#</source>
        <comment>key</comment>
        <translation>Fis</translation>
    </message>
    <message>
        <source>C#</source>
        <comment>key</comment>
        <translation>Cis</translation>
    </message>
    <message>
        <source>G#</source>
        <comment>key</comment>
        <translation>Gis</translation>
    </message>
    <message>
        <source>D#</source>
        <comment>key</comment>
        <translation>Dis</translation>
    </message>
    <message>
        <source>A#</source>
        <comment>key</comment>
        <translation>Ais</translation>
    </message>
    <message>
        <source>E#</source>
        <comment>key</comment>
        <translation>Eis</translation>
    </message>
    <message>
        <source>B#</source>
        <comment>key</comment>
        <translation>His</translation>
    </message>
    <message>
        <source>Fb</source>
        <comment>key, lower case</comment>
        <translation>fes</translation>
    </message>
    <message>
        <source>Cb</source>
        <comment>key, lower case</comment>
        <translation>ces</translation>
    </message>
    <message>
        <source>Gb</source>
        <comment>key, lower case</comment>
        <translation>ges</translation>
    </message>
    <message>
        <source>Db</source>
        <comment>key, lower case</comment>
        <translation>des</translation>
    </message>
    <message>
        <source>Ab</source>
        <comment>key, lower case</comment>
        <translation>as</translation>
    </message>
    <message>
        <source>Eb</source>
        <comment>key, lower case</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Bb</source>
        <comment>key, lower case</comment>
        <translation>b</translation>
    </message>
    <message>
        <source>F</source>
        <comment>key, lower case</comment>
        <translation>f</translation>
    </message>
    <message>
        <source>C</source>
        <comment>key, lower case</comment>
        <translation>c</translation>
    </message>
    <message>
        <source>G</source>
        <comment>key, lower case</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>D</source>
        <comment>key, lower case</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>A</source>
        <comment>key, lower case</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>E</source>
        <comment>key, lower case</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>B</source>
        <comment>key, lower case</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>F#</source>
        <comment>key, lower case</comment>
        <translation>fis</translation>
    </message>
    <message>
        <source>C#</source>
        <comment>key, lower case</comment>
        <translation>cis</translation>
    </message>
    <message>
        <source>G#</source>
        <comment>key, lower case</comment>
        <translation>gis</translation>
    </message>
    <message>
        <source>D#</source>
        <comment>key, lower case</comment>
        <translation>dis</translation>
    </message>
    <message>
        <source>A#</source>
        <comment>key, lower case</comment>
        <translation>ais</translation>
    </message>
    <message>
        <source>E#</source>
        <comment>key, lower case</comment>
        <translation>eis</translation>
    </message>
    <message>
        <source>B#</source>
        <comment>key, lower case</comment>
        <translation>his</translation>
    </message>
    <message>
        <source>Major:</source>
        <translation>Dur:</translation>
    </message>
    <message>
        <source>Major/Ionian</source>
        <translation>Dur/Ionisch</translation>
    </message>
    <message>
        <source>%1 Major:</source>
        <translation>%1-Dur:</translation>
    </message>
    <message>
        <source>Dorian:</source>
        <translation>Dorisch:</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>%1 Dorian:</source>
        <translation>%1-Dorisch:</translation>
    </message>
    <message>
        <source>Phrygian:</source>
        <translation>Phrygisch:</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>%1 Phrygian:</source>
        <translation>%1-Phrygisch:</translation>
    </message>
    <message>
        <source>Lydian:</source>
        <translation>Lydisch:</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>%1 Lydian:</source>
        <translation>%1-Lydisch:</translation>
    </message>
    <message>
        <source>Mixolydian:</source>
        <translation>Mixolydisch:</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>%1 Mixolydian:</source>
        <translation>%1-Mixolydisch:</translation>
    </message>
    <message>
        <source>Minor:</source>
        <translation>Moll:</translation>
    </message>
    <message>
        <source>Minor/Aeolian</source>
        <translation>Moll/Äolisch</translation>
    </message>
    <message>
        <source>%1 Minor:</source>
        <translation>%2-Moll:</translation>
    </message>
    <message>
        <source>Locrian:</source>
        <translation>Lokrisch:</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>%1 Locrian:</source>
        <translation>%1-Lokrisch:</translation>
    </message>
    <message>
        <source>Fb</source>
        <translation>Fes</translation>
    </message>
    <message>
        <source>Cb</source>
        <translation>Ces</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Ges</translation>
    </message>
    <message>
        <source>Db</source>
        <translation>Des</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Eb</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>Bb</source>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>E#</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>B#</source>
        <translation>His</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
</context>
<context>
    <name>GraphPainter</name>
    <message>
        <source>%1 sec</source>
        <extracomment>Time axis of the graphs, in 9-pixel type left of the graph (about 26 pixels).</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source></source>
        <comment>The labels of the keyboard&apos;s keys with the real sharp and flat signs (♯ U+266F, ♭ U+266D), drawn in tiny type on the keys: a black key is 9 pixels wide, so keep each to a letter (or a short note name) and its sign. Also the tonic in the lists of the practice windows.</comment>
        <translation></translation>
    </message>
    <message>
        <source>F♭</source>
        <translation>F♭</translation>
    </message>
    <message>
        <source>C♭</source>
        <translation>C♭</translation>
    </message>
    <message>
        <source>G♭</source>
        <translation>G♭</translation>
    </message>
    <message>
        <source>D♭</source>
        <translation>D♭</translation>
    </message>
    <message>
        <source>A♭</source>
        <translation>A♭</translation>
    </message>
    <message>
        <source>E♭</source>
        <translation>E♭</translation>
    </message>
    <message>
        <source>B♭</source>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F♯</source>
        <translation>F♯</translation>
    </message>
    <message>
        <source>C♯</source>
        <translation>C♯</translation>
    </message>
    <message>
        <source>G♯</source>
        <translation>G♯</translation>
    </message>
    <message>
        <source>D♯</source>
        <translation>D♯</translation>
    </message>
    <message>
        <source>A♯</source>
        <translation>A♯</translation>
    </message>
    <message>
        <source>E♯</source>
        <translation>E♯</translation>
    </message>
    <message>
        <source>B♯</source>
        <translation>H♯</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source></source>
        <comment>How many accidentals a key signature has (&quot;3 flats&quot;), the tip of a staff in the Missed Signatures window.</comment>
        <translation></translation>
    </message>
    <message>
        <source>no accidentals</source>
        <translation>keine Vorzeichen</translation>
    </message>
    <message>
        <source>1 sharp</source>
        <translation>1 Kreuz</translation>
    </message>
    <message>
        <source>1 flat</source>
        <translation>1 Be</translation>
    </message>
    <message>
        <source>%1 sharps</source>
        <translation>%1 Kreuze</translation>
    </message>
    <message>
        <source>%1 flats</source>
        <translation>%1 Be</translation>
    </message>
</context>
<context>
    <name>MasteryMap</name>
    <message>
        <source>Writing</source>
        <extracomment>The mastery map&apos;s row of the writing task (all modes together); 66 pixels at most</extracomment>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>All Signatures</source>
        <translation>Alle Vorzeichnungen</translation>
    </message>
    <message>
        <source>Up to 2 Accidentals</source>
        <translation>Bis 2 Vorzeichen</translation>
    </message>
    <message>
        <source>Up to 4 Accidentals</source>
        <translation>Bis 4 Vorzeichen</translation>
    </message>
    <message>
        <source>Up to 6 Accidentals</source>
        <translation>Bis 6 Vorzeichen</translation>
    </message>
    <message>
        <source>Sharps Only</source>
        <translation>Nur Kreuztonarten</translation>
    </message>
    <message>
        <source>Flats Only</source>
        <translation>Nur B-Tonarten</translation>
    </message>
    <message>
        <source>Due for Review</source>
        <translation>Zur Wiederholung fällig</translation>
    </message>
    <message>
        <source>My Weak Signatures</source>
        <translation>Meine schwachen Vorzeichnungen</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene Auswahl…</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>–</source>
        <extracomment>A figure there is none of yet (no right answer, no first try)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <extracomment>A median answer time in seconds with one decimal</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>Date format (QDate::toString) of the Progress window: day, short month name, year</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>Date format (QDate::toString) under the Progress window&apos;s chart: day and short month</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>Date format (QDate::toString) of a day&apos;s read-out: short weekday, day, month, year</extracomment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What screen readers say for a figure there is none of yet (shown as a dash)</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>Date format (QDate::toString) as screen readers say it: day, month name, year</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>Date format (QDate::toString) as screen readers say it: weekday, day, month name, year</extracomment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>.</source>
        <comment>decimal separator</comment>
        <extracomment>The decimal separator of numbers such as &quot;1.5 min.&quot; and &quot;33.3&quot;.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <extracomment>An answer&apos;s time in seconds, in the Scores drawer (88 pixels) and the graph read-out.</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <extracomment>An answer&apos;s time in minutes with one decimal; as short as &quot;%1 sec.&quot;.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, &quot;100%&quot;; German and French set a no-break space before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>one</source>
        <comment>singular rule</comment>
        <extracomment>Which figures take the singular of a unit: &quot;one&quot; for exactly 1 (&quot;1 second&quot;, &quot;1.5 seconds&quot;), &quot;below two&quot; for every figure under 2 (&quot;0 minute&quot;, &quot;1,8 seconde&quot;). Keep one of the two in English.</extracomment>
        <translation>one</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <extracomment>A time as screen readers say it, in minutes, one decimal at most: &quot;1.5 minutes&quot;; the singular comes with the figures the singular rule names</extracomment>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 second</source>
        <extracomment>A time as screen readers say it, in seconds, one decimal at most: &quot;4.5 seconds&quot;; the singular comes with the figures the singular rule names</extracomment>
        <translation>%1 Sekunde</translation>
    </message>
</context>
<context>
    <name>velkora::AlertWindow</name>
    <message>
        <source>Select at least one clef and one scale!</source>
        <translation>Bitte mindestens einen Schlüssel und Modus wählen!</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velkora::AquaAboutBox</name>
    <message>
        <source>Velkora</source>
        <translation>Velkora</translation>
    </message>
    <message>
        <source>Improves the Reading and Writing of Key Signatures.</source>
        <translation>Verbessert das Lesen und Schreiben von Vorzeichnungen.</translation>
    </message>
    <message>
        <source>Email the author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>No program could open the mail link.</source>
        <translation>Kein Programm öffnet den Mail-Link.</translation>
    </message>
</context>
<context>
    <name>velkora::CustomSignaturesDialog</name>
    <message>
        <source>Custom Signatures</source>
        <translation>Eigene Vorzeichnungen</translation>
    </message>
    <message>
        <source>Tick the signatures to practise, in each clef and mode. Only the clefs and modes enabled in the settings are asked.</source>
        <translation>Kreuzen Sie die Vorzeichnungen an, die Sie üben wollen, für jeden Schlüssel und jeden Modus. Gefragt werden nur die Schlüssel und Modi, die in den Einstellungen eingeschaltet sind.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A tick box&apos;s name for screen readers: the clef in full (&quot;Treble clef&quot;), signature, mode</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Tick the Whole Clef</source>
        <translation>Ganzen Schlüssel ankreuzen</translation>
    </message>
    <message>
        <source>Clear the Clef</source>
        <translation>Schlüssel leeren</translation>
    </message>
</context>
<context>
    <name>velkora::DayChart</name>
    <message>
        <source>Practice by day</source>
        <extracomment>The chart of the Progress window, as screen readers name it</extracomment>
        <translation>Übung nach Tagen</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Upright titles of the Progress window&apos;s three graphs; 110 pixels at most</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>First Try</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Right Time</source>
        <translation>Zeit richtig</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>Seconds on the axis of the right-time graph, as the Stats window writes them</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <extracomment>A day&apos;s read-out in the Progress window&apos;s chart</extracomment>
        <translation>Antworten: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Beim ersten Versuch richtig: %1</translation>
    </message>
    <message>
        <source>Median right time: %1</source>
        <translation>Mittlere Zeit richtiger Antworten: %1</translation>
    </message>
    <message>
        <source>No practice from %1 to %2</source>
        <extracomment>The chart&apos;s description for screen readers when the days shown hold no answer</extracomment>
        <translation>Keine Übung vom %1 bis %2</translation>
    </message>
    <message>
        <source>From %1 to %2. Days practised: %3. Answers: %4. The arrow keys step from day to day.</source>
        <extracomment>The chart&apos;s description for screen readers: its days, how many were practised, answers. Each figure after a caption, which reads right for 1 and for more.</extracomment>
        <translation>Vom %1 bis %2. Tage geübt: %3. Antworten: %4. Die Pfeiltasten gehen von Tag zu Tag.</translation>
    </message>
</context>
<context>
    <name>velkora::Game</name>
    <message>
        <source>None of the ticked signatures is in an enabled clef and mode.</source>
        <translation>Keine der angekreuzten Vorzeichnungen liegt in einem gewählten Schlüssel und Modus.</translation>
    </message>
</context>
<context>
    <name>velkora::GraphWindow</name>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sets the spacing (units) of grid lines. </source>
        <translation>Legt den Abstand (in Einheiten) der Netzlinien fest. </translation>
    </message>
    <message>
        <source>Draws dots at the intersection of each entry.</source>
        <translation>Zeichnet an jedem Eintrag einen Punkt.</translation>
    </message>
    <message>
        <source>Use black or colors (green/excellent, red/poor).</source>
        <translation>Schwarz oder farbig (grün/sehr gut, rot/schwach).</translation>
    </message>
    <message>
        <source>Draws a &quot;drop shadow&quot; behind the graph line.</source>
        <translation>Zeichnet einen „Schlagschatten“ hinter die Kurve.</translation>
    </message>
    <message>
        <source>Draws straight or curved lines.</source>
        <translation>Zeichnet gerade oder gebogene Linien.</translation>
    </message>
    <message>
        <source>When selected, moving the mouse over a graph entry will display its exact value</source>
        <translation>Wenn gewählt, zeigt die Maus über einem Eintrag dessen genauen Wert</translation>
    </message>
    <message>
        <source>Closes this Stats Window</source>
        <translation>Schließt dieses Statistikfenster</translation>
    </message>
    <message>
        <source>Grid
Size:</source>
        <extracomment>Caption of the grid-size choices, on two lines of 35 pixels.</extracomment>
        <translation>Netz:</translation>
    </message>
    <message>
        <source>Ticks</source>
        <extracomment>The option captions sit under their check boxes, 35 to 49 pixels wide.</extracomment>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Mouse #s</source>
        <extracomment>Shows the exact numbers of the entry under the mouse.</extracomment>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>No grid; under a radio button, 17 pixels.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Description of the grid size buttons for screen readers</extracomment>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Scores graph</source>
        <extracomment>The four graphs of the Stats window, as screen readers name them</extracomment>
        <translation>Punktekurve</translation>
    </message>
    <message>
        <source>100% time graph</source>
        <translation>Zeitkurve 100&#xa0;%</translation>
    </message>
    <message>
        <source>Average score graph</source>
        <translation>Kurve der Durchschnittspunkte</translation>
    </message>
    <message>
        <source>Average 100% time graph</source>
        <translation>Kurve der Durchschnittszeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Noch keine Antworten</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Screen readers&apos; description of a graph ends with how many of the answers were right</extracomment>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Last answer right</source>
        <translation>Letzte Antwort richtig</translation>
    </message>
    <message>
        <source>Last answer wrong</source>
        <translation>Letzte Antwort falsch</translation>
    </message>
    <message>
        <source>Last answer scored %1</source>
        <extracomment>The demonstration data&apos;s scores lie between right and wrong</extracomment>
        <translation>Letzte Antwort: %1</translation>
    </message>
    <message>
        <source>Last answer in %1</source>
        <translation>Letzte Antwort in %1</translation>
    </message>
    <message>
        <source>median %1</source>
        <extracomment>The median time of the right answers so far, in a graph&apos;s description</extracomment>
        <translation>Median %1</translation>
    </message>
    <message>
        <source>Average score: %1</source>
        <translation>Punktedurchschnitt: %1</translation>
    </message>
    <message>
        <source>No right answer yet</source>
        <translation>Noch keine richtige Antwort</translation>
    </message>
    <message>
        <source>Average time of a right answer: %1</source>
        <translation>Mittlere Zeit einer richtigen Antwort: %1</translation>
    </message>
    <message>
        <source>Numbers under the mouse</source>
        <extracomment>The Mouse #s option as screen readers say it, in full</extracomment>
        <translation>Werte unter der Maus</translation>
    </message>
</context>
<context>
    <name>velkora::InfoWindow</name>
    <message>
        <source>P.L.V. Instructions</source>
        <translation>Velkora – Anleitung</translation>
    </message>
    <message>
        <source>General/Test Mode</source>
        <translation>Allgemein/Testmodus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Stats Window</source>
        <translation>Statistikfenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts a game with the chosen clefs, modes and game type; so does the space bar.</source>
        <translation>Startet ein Spiel mit den gewählten Schlüsseln, Modi und der Spielart; ebenso die Leertaste.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends the running game; the space bar does the same while a game runs.</source>
        <translation>Beendet das laufende Spiel; während eines Spiels tut die Leertaste dasselbe.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Names what to find: the mode, or in writing games the tonic and the mode.</source>
        <translation>Nennt, was zu finden ist: den Modus, beim Schreiben den Grundton und den Modus.</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Zeitbalken</translation>
    </message>
    <message>
        <source>In 30-second games, the time left. The game ends when it is empty.</source>
        <translation>In 30-Sekunden-Spielen die verbleibende Zeit. Ist er leer, endet das Spiel.</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>The key signature to identify; in writing games, four staves to choose from.</source>
        <translation>Die zu bestimmende Vorzeichnung; beim Schreiben vier Notensysteme zur Wahl.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Click the tonic. Upper halves of black keys are sharps, lower halves flats; the tops of E, F, B and the high C are Fb, E#, Cb and B#.</source>
        <translation>Klicken Sie auf den Grundton. Obere Hälften der schwarzen Tasten sind Kreuztöne, untere b-Töne; die oberen Teile von E, F, H und dem hohen C sind Fes, Eis, Ces und His.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opens or closes the Settings drawer below the main window.</source>
        <translation>Öffnet oder schließt die Schublade „Optionen“ unter dem Hauptfenster.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Opens or closes the Scores drawer at the right of the main window.</source>
        <translation>Öffnet oder schließt die Schublade „Punkte“ rechts am Hauptfenster.</translation>
    </message>
    <message>
        <source>Clefs</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>In the Settings drawer: click a clef to take it in or leave it out.</source>
        <translation>In der Schublade „Optionen“: Ein Klick nimmt einen Schlüssel hinzu oder heraus.</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Click a mode to take it in or leave it out; any number may be chosen.</source>
        <translation>Ein Klick nimmt einen Modus hinzu oder heraus; beliebig viele sind möglich.</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>In the Scores drawer: the score of the last answer, 100% or 0%.</source>
        <translation>In der Schublade „Punkte“: die Punkte der letzten Antwort, 100&#xa0;% oder 0&#xa0;%.</translation>
    </message>
    <message>
        <source>Time to 100%</source>
        <translation>Zeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>How long the last right answer took.</source>
        <translation>Wie lange die letzte richtige Antwort brauchte.</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Ø Punkte</translation>
    </message>
    <message>
        <source>The share of right answers in this game.</source>
        <translation>Der Anteil richtiger Antworten in diesem Spiel.</translation>
    </message>
    <message>
        <source>Av. 100% Time</source>
        <translation>Ø Zeit 100&#xa0;%</translation>
    </message>
    <message>
        <source>The average time of the right answers in this game.</source>
        <translation>Die durchschnittliche Zeit der richtigen Antworten in diesem Spiel.</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Running for</source>
        <translation>Läuft seit</translation>
    </message>
    <message>
        <source>How long Velkora has been running.</source>
        <translation>Wie lange Velkora schon läuft.</translation>
    </message>
    <message>
        <source>Mouse Tips</source>
        <translation>Maustipps</translation>
    </message>
    <message>
        <source>In the Help menu: turns on or off the tips that show when the mouse rests on a control.</source>
        <translation>Im Menü „Hilfe“: schaltet die Tipps ein oder aus, die erscheinen, wenn die Maus auf einem Bedienelement ruht.</translation>
    </message>
    <message>
        <source>Scores Graph</source>
        <translation>Punktekurve</translation>
    </message>
    <message>
        <source>The score of each answer, 100% or 0%, for the last 30 answers of the game; the newest is at the right.</source>
        <translation>Die Punkte jeder Antwort, 100&#xa0;% oder 0&#xa0;%, für die letzten 30 Antworten des Spiels; die neueste steht rechts.</translation>
    </message>
    <message>
        <source>100% Time Graph</source>
        <translation>Zeitkurve 100&#xa0;%</translation>
    </message>
    <message>
        <source>The time each right answer took: the higher, the faster. The top is 0 seconds, the bottom 25 seconds.</source>
        <translation>Die Zeit jeder richtigen Antwort: je höher, desto schneller. Oben sind 0 Sekunden, unten 25 Sekunden.</translation>
    </message>
    <message>
        <source>Av. Scores</source>
        <translation>Ø Punkte</translation>
    </message>
    <message>
        <source>The average score after each answer.</source>
        <translation>Der Punktedurchschnitt nach jeder Antwort.</translation>
    </message>
    <message>
        <source>The average time of the right answers after each answer.</source>
        <translation>Die durchschnittliche Zeit der richtigen Antworten nach jeder Antwort.</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>The spacing of the grid lines: 10, 20, 33.3 or 50 units (100 units span a graph), or Off for no grid.</source>
        <translation>Der Abstand der Netzlinien: 10, 20, 33,3 oder 50 Einheiten (eine Kurve umfasst 100 Einheiten), oder „Aus“ für kein Netz.</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Draws a dot at every entry.</source>
        <translation>Zeichnet an jedem Eintrag einen Punkt.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colours the graphs by value, green for excellent and red for poor, instead of black.</source>
        <translation>Färbt die Kurven nach Wert, grün für sehr gut und rot für schwach, statt schwarz.</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Draws a drop shadow behind the graph line.</source>
        <translation>Zeichnet einen Schlagschatten hinter die Kurve.</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Joins the entries with straight lines instead of curves.</source>
        <translation>Verbindet die Einträge mit geraden Linien statt mit Bögen.</translation>
    </message>
    <message>
        <source>Mouse #s</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Moving the mouse over an entry shows its exact value, and on the Scores Graph its question.</source>
        <translation>Die Maus über einem Eintrag zeigt dessen genauen Wert, auf der Punktekurve auch seine Frage.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hold %1 while clicking the Stats button to fill the graphs with demonstration data; hold %2 to empty them.</source>
        <translation>Mit %1 beim Klick auf den Statistik-Knopf füllen sich die Kurven mit Beispieldaten; mit %2 werden sie geleert.</translation>
    </message>
    <message>
        <source>Velkora trains you to read and write key signatures at a glance. It asks about the fifteen signatures from seven flats to seven sharps in the treble, bass, soprano, alto and tenor clefs, in seven modes: Major/Ionian, Dorian, Phrygian, Lydian, Mixolydian, Minor/Aeolian and Locrian.

Choose what to practise in the Settings drawer below the main window: the clefs (click a clef to take it in or leave it out), the modes (the buttons beside the clefs) and the game type (the slider). Then press Start, or the space bar. Reset, or the space bar again, ends the game. At least one clef and one mode must be chosen for a game to start.

THE GAME TYPES

Normal Identification: one key signature is shown above a piano keyboard, with a mode such as &quot;Dorian:&quot;. Click the key that names the tonic of that signature in that mode. The keys are spelled: the upper half of a black key is its sharp and the lower half its flat, and the upper parts of E, F, B and the high C stand for Fb, E#, Cb and B#. Only the written name counts: when the tonic is F#, Gb is wrong.

Flashed Identification: as Normal Identification, but the staff goes blank one second after each signature appears. Answer from memory; the answer is judged against the signature that was shown.

30-Second Identification: as Normal Identification, against the clock. The thin bar above the staff empties in 30 seconds, and then the game ends by itself.

Normal Writing: four different key signatures are shown, with a key such as &quot;D&quot; and &quot;Dorian:&quot;. Click the staff that carries that key. A staff chosen wrongly shows its own tonic and takes no more clicks until the question is answered.

Flashed Writing: as Normal Writing, but all four staves go blank three seconds after they appear.

30-Second Writing: as Normal Writing, against the 30-second clock.

A right answer brings the next question at once. A wrong answer flashes a large red XX over the staff and keeps the question, so you can try again.

TEST MODE

Every answer of a game is recorded: its score (100% right, 0% wrong), the time a right answer took from the moment its question appeared, and the averages of both. Start begins a new series; Reset ends the game but keeps the figures, so you can read them afterwards. To test yourself, choose the clefs and modes you want to master, play a 30-second game, and follow your latest score and times in the Scores drawer at the right of the main window. Its Stats button opens the Stats window, which graphs the last 30 answers of the series.</source>
        <translation>Velkora übt das Lesen und Schreiben von Vorzeichnungen auf einen Blick. Gefragt werden die fünfzehn Vorzeichnungen von sieben b bis sieben Kreuzen im Violin-, Bass-, Sopran-, Alt- und Tenorschlüssel, in sieben Modi: Dur/Ionisch, Dorisch, Phrygisch, Lydisch, Mixolydisch, Moll/Äolisch und Lokrisch.

Was geübt wird, legen Sie in der Schublade „Optionen“ unter dem Hauptfenster fest: die Schlüssel (ein Klick auf einen Schlüssel nimmt ihn hinzu oder heraus), die Modi (die Knöpfe neben den Schlüsseln) und die Spielart (der Schieberegler). Dann „Start“ drücken oder die Leertaste. „Stopp“ oder nochmals die Leertaste beendet das Spiel. Damit ein Spiel beginnt, müssen mindestens ein Schlüssel und ein Modus gewählt sein.

DIE SPIELARTEN

Bestimmen – normal: Über einer Klaviatur steht eine Vorzeichnung, dazu ein Modus wie „Dorisch:“. Klicken Sie auf die Taste, die den Grundton dieser Vorzeichnung in diesem Modus nennt. Die Tasten sind nach Schreibweise getrennt: Die obere Hälfte einer schwarzen Taste ist ihr Kreuzton, die untere ihr b-Ton, und die oberen Teile von E, F, H und dem hohen C stehen für Fes, Eis, Ces und His. Es zählt nur der geschriebene Name: Ist der Grundton Fis, so ist Ges falsch.

Bestimmen – Blitz: wie „Bestimmen – normal“, doch das Notensystem wird eine Sekunde nach dem Erscheinen jeder Vorzeichnung leer. Antworten Sie aus dem Gedächtnis; gewertet wird gegen die gezeigte Vorzeichnung.

Bestimmen – 30 Sek.: wie „Bestimmen – normal“, gegen die Uhr. Der schmale Balken über dem Notensystem leert sich in 30 Sekunden, dann endet das Spiel von selbst.

Schreiben – normal: Vier verschiedene Vorzeichnungen werden gezeigt, dazu eine Tonart wie „D-Dorisch:“. Klicken Sie auf das Notensystem, das diese Tonart trägt. Ein falsch gewähltes Notensystem zeigt seinen eigenen Grundton und nimmt keine Klicks mehr an, bis die Frage beantwortet ist.

Schreiben – Blitz: wie „Schreiben – normal“, doch alle vier Notensysteme werden drei Sekunden nach dem Erscheinen leer.

Schreiben – 30 Sek.: wie „Schreiben – normal“, gegen die 30-Sekunden-Uhr.

Eine richtige Antwort bringt sofort die nächste Frage. Eine falsche lässt ein großes rotes XX über dem Notensystem aufblinken und behält die Frage, sodass Sie es noch einmal versuchen können.

TESTMODUS

Jede Antwort eines Spiels wird festgehalten: ihre Punkte (100&#xa0;% richtig, 0&#xa0;% falsch), die Zeit, die eine richtige Antwort ab dem Erscheinen ihrer Frage brauchte, und die Durchschnitte von beidem. „Start“ beginnt eine neue Reihe; „Stopp“ beendet das Spiel, behält aber die Zahlen, sodass Sie sie danach lesen können. Um sich zu testen, wählen Sie die Schlüssel und Modi, die Sie beherrschen wollen, spielen ein 30-Sekunden-Spiel und verfolgen Ihre letzten Punkte und Zeiten in der Schublade „Punkte“ rechts am Hauptfenster. Deren Statistik-Knopf öffnet das Statistikfenster, das die letzten 30 Antworten der Reihe als Kurven zeigt.</translation>
    </message>
    <message>
        <source>Slide to one of the six game types; its name shows under the slider, and the General/Test Mode tab describes each. A change ends the game.</source>
        <translation>Auf eine der sechs Spielarten schieben; ihr Name steht unter dem Schieberegler, und der Reiter „Allgemein/Testmodus“ beschreibt jede. Ein Wechsel beendet das Spiel.</translation>
    </message>
    <message>
        <source>Opens the Stats window with graphs of the last 30 answers of this game.</source>
        <translation>Öffnet das Statistikfenster mit Kurven der letzten 30 Antworten dieses Spiels.</translation>
    </message>
    <message>
        <source>KEYBOARD PLAY

Every game can be played without the mouse. Tab moves the focus through Start, Reset, the keyboard, the staves, Settings, Scores, the clefs, the modes, the game-type slider and the Stats button; Shift+Tab moves back. On the keyboard the Left and Right arrow keys go from key to key in pitch order (C, C sharp, D flat, D and so on; Home and End go to the ends), and Return or Enter answers with the key that has the focus, just as a click does: the answer is judged when Return comes up. In writing games the arrow keys move between the four staves and Return chooses one. Return also switches a clef, a mode, Settings or Scores, and presses Stats; the Up and Down arrow keys move within the column of clefs and within the column of modes, and on the slider the arrow keys choose the game type. The space bar always starts and resets, wherever the focus is. Once you use the keyboard the focus is marked in your desktop&apos;s focus colour; a mouse click hides the mark again.

Screen readers find every control by its name: the keys by their notes (&quot;C sharp&quot;, &quot;D flat&quot;), the writing staves as Staff 1 to Staff 4 (top left, top right, bottom left, bottom right), and the question by its text. A new question and a wrong answer are announced with the question.</source>
        <translation>TASTATURSPIEL

Jedes Spiel lässt sich ohne Maus spielen. Tab führt den Fokus durch Start, Stopp, die Klaviatur, die Notensysteme, Optionen, Punkte, die Schlüssel, die Modi, den Schieberegler der Spielart und den Statistik-Knopf; Umschalt+Tab geht zurück. Auf der Klaviatur gehen die Pfeiltasten links und rechts von Taste zu Taste nach der Tonhöhe (C, Cis, Des, D und so weiter; Pos1 und Ende springen an die Enden), und die Eingabetaste antwortet mit der Taste, die den Fokus hat, genau wie ein Klick: gewertet wird, wenn die Eingabetaste losgelassen wird. In Schreibspielen gehen die Pfeiltasten zwischen den vier Notensystemen hin und her, und die Eingabetaste wählt eines. Die Eingabetaste schaltet auch einen Schlüssel, einen Modus, Optionen oder Punkte um und drückt Statistik; die Pfeiltasten auf und ab bewegen sich in der Spalte der Schlüssel und in der Spalte der Modi, und auf dem Schieberegler wählen die Pfeiltasten die Spielart. Die Leertaste startet und stoppt immer, wo auch der Fokus steht. Sobald Sie die Tastatur benutzen, ist der Fokus in der Fokusfarbe Ihres Desktops markiert; ein Mausklick blendet die Markierung wieder aus.

Bildschirmleser finden jedes Bedienelement unter seinem Namen: die Tasten unter ihren Tönen („Cis“, „Des“), die Notensysteme der Schreibspiele als Notensystem 1 bis Notensystem 4 (oben links, oben rechts, unten links, unten rechts) und die Frage unter ihrem Text. Eine neue Frage und eine falsche Antwort werden mit der Frage angesagt.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>A menu of aids for learning, described on the first tab.</source>
        <translation>Hilfen zum Üben, beschrieben auf der ersten Registerkarte.</translation>
    </message>
    <message>
        <source>In identification games you can also type the tonic: a letter from A to G, then # for a sharp or a small b for a flat (&quot;F#&quot;, &quot;Bb&quot;). The name shows at the right of the question as you type it; Return or Enter answers with it, wherever the focus is, exactly as a click on that key would. Backspace takes back the last character and Escape the whole name.</source>
        <translation>In Bestimmungsspielen können Sie den Grundton auch tippen: deutsch (C D E F G A H, B, Cis, Dis … His, Ces, Des, Es, Fes, Ges, As) oder englisch, einen Buchstaben von A bis G, dann # für ein Kreuz oder ein kleines b für ein b („F#“, „Bb“). Ein B allein ist das deutsche B. Der Name erscheint beim Tippen rechts neben der Frage; die Eingabetaste antwortet mit ihm, wo auch der Fokus steht, genau wie ein Klick auf diese Taste. Die Rücktaste nimmt das letzte Zeichen zurück, Escape den ganzen Namen.</translation>
    </message>
    <message>
        <source>Command+Shift</source>
        <translation>Befehl+Umschalt</translation>
    </message>
    <message>
        <source>Command+Option</source>
        <translation>Befehl+Wahl</translation>
    </message>
    <message>
        <source>Ctrl+Shift</source>
        <translation>Strg+Umschalt</translation>
    </message>
    <message>
        <source>Ctrl+Alt</source>
        <translation>Strg+Alt</translation>
    </message>
    <message>
        <source>PRACTICE AIDS

The Practice menu of the main window offers aids for learning. All of them are off when Velkora starts, and none is kept for the next run. With mouse tips on, each item of the menu explains itself when the pointer rests on it.

Label the Keys: the keyboard shows the name of every key you can answer: the sharp on the upper and the flat on the lower half of each black key, E♯, F♭, B♯ and C♭ on the upper parts of F, E, C and B, the naturals at the foot of the white keys.

Name the Pressed Key: after a wrong answer on the keyboard, the name of the key you pressed shows under the red XX while it flashes, so you see what you mixed up.

Show the Answer After Three Misses: after the third wrong answer to the same question, the right key (or, in writing games, the right staff) is marked in green until you click it. Every answer is still recorded as it was given.

Signatures: asks only the signatures of the chosen set: all of them, those with up to 2, 4 or 6 accidentals, the sharp keys or the flat keys (C major belongs to every set), in every clef and mode you have chosen.

Summary After a Timed Game: when a 30-second game runs out, a small sheet shows its answers, right and wrong, the right answers per minute, their average time and the signature that took longest. Return, Escape or a click puts it away.

Missed Signatures: a window that lists every signature you answered wrongly in this series, with its staff, clef, key and mode, its misses and its attempts, most missed first. It follows the game while it is open; Return, Escape or its close box closes it.</source>
        <translation>ÜBUNGSHILFEN

Das Menü „Üben“ des Hauptfensters bietet Hilfen zum Lernen. Beim Start von Velkora sind alle ausgeschaltet, und keine wird für den nächsten Start behalten. Mit eingeschalteten Maustipps erklärt sich jeder Eintrag des Menüs, sobald der Mauszeiger darauf ruht.

Tasten beschriften: Die Klaviatur zeigt den Namen jeder Taste, mit der man antworten kann: auf der oberen Hälfte jeder schwarzen Taste den Kreuzton, auf der unteren den b-Ton, Eis, Fes, His und Ces auf den oberen Teilen von F, E, C und H, die Stammtöne unten auf den weißen Tasten.

Gedrückte Taste nennen: Nach einer falschen Antwort auf der Klaviatur erscheint unter dem roten XX, solange es blinkt, der Name der gedrückten Taste – so sieht man, was man verwechselt hat.

Lösung nach drei Fehlern zeigen: Nach der dritten falschen Antwort auf dieselbe Frage wird die richtige Taste (in Schreibspielen das richtige Notensystem) grün markiert, bis man sie anklickt. Jede Antwort wird weiterhin so gezählt, wie sie gegeben wurde.

Vorzeichen: Abgefragt werden nur die Vorzeichnungen der gewählten Gruppe: alle, die mit bis zu 2, 4 oder 6 Vorzeichen, die Kreuztonarten oder die B-Tonarten (C-Dur gehört zu jeder Gruppe), in allen gewählten Schlüsseln und Modi.

Zusammenfassung nach einem Zeitspiel: Wenn ein 30-Sekunden-Spiel abgelaufen ist, zeigt ein kleines Blatt die Antworten, richtige und falsche, die richtigen Antworten pro Minute, ihre mittlere Zeit und die Tonart, die am längsten gedauert hat. Eingabe, Escape oder ein Klick schließen es.

Falsch beantwortete Vorzeichnungen: ein Fenster mit allen Vorzeichnungen, die in dieser Serie falsch beantwortet wurden, mit Notensystem, Schlüssel, Grundton und Modus, mit Fehlern und Versuchen, die häufigsten Fehler zuerst. Solange es offen ist, folgt es dem Spiel; Eingabe, Escape oder sein Schließfeld schließen es.</translation>
    </message>
    <message>
        <source>Closes the Stats window; Return or Escape does the same. It opens again where it was, with the options back at their first values.</source>
        <translation>Schließt das Statistikfenster; die Eingabetaste und Escape ebenso. Es öffnet sich wieder an derselben Stelle, mit den Optionen auf ihren Anfangswerten.</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>spoken</comment>
        <extracomment>An entry&apos;s name as screen readers say it, in full where the caption is shortened</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average Score</source>
        <comment>spoken</comment>
        <translation>Durchschnittliche Punkte</translation>
    </message>
    <message>
        <source>Average Time to 100%</source>
        <translation>Durchschnittliche Zeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>Average Score Graph</source>
        <translation>Kurve der Durchschnittspunkte</translation>
    </message>
    <message>
        <source>Average 100% Time Graph</source>
        <translation>Kurve der Durchschnittszeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <comment>spoken</comment>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Numbers Under the Mouse</source>
        <translation>Werte unter der Maus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An entry of the instructions as screen readers read it: its name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>velkora::License</name>
    <message>
        <source>Velkora(R) End User License Agreement</source>
        <translation>Velkora – Lizenz (MIT)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velkora::MasteryMap</name>
    <message>
        <source>Not practised yet</source>
        <extracomment>A cell of the mastery map that was never answered</extracomment>
        <translation>Noch nicht geübt</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <translation>Antworten: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Beim ersten Versuch richtig: %1</translation>
    </message>
    <message>
        <source>Median right time: %1</source>
        <translation>Mittlere Zeit richtiger Antworten: %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Zuletzt geübt: %1</translation>
    </message>
    <message>
        <source>Recall now: %1</source>
        <translation>Erinnerung jetzt: %1</translation>
    </message>
    <message>
        <source>Next review: due today</source>
        <translation>Nächste Wiederholung: heute fällig</translation>
    </message>
    <message>
        <source>Next review: %1</source>
        <translation>Nächste Wiederholung: %1</translation>
    </message>
    <message>
        <source>Recall now:</source>
        <extracomment>The mastery map&apos;s legend, before its scale of colours</extracomment>
        <translation>Erinnerung jetzt:</translation>
    </message>
    <message>
        <source>not yet</source>
        <extracomment>The mastery map&apos;s legend: a white cell was never answered</extracomment>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>due today</source>
        <extracomment>The mastery map&apos;s legend: a marked corner is due for review today</extracomment>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, for its figures.</source>
        <extracomment>The mastery map&apos;s details when no cell is pointed at or focused</extracomment>
        <translation>Zeigen Sie auf ein Feld oder gehen Sie mit den Pfeiltasten hin, um seine Zahlen zu sehen.</translation>
    </message>
    <message>
        <source>Each cell is a key: coloured by how well you recall it now, from red at 50% or less to green at 100%, white if not practised yet, with a dark corner if due for review today. The arrow keys move from cell to cell.</source>
        <extracomment>The mastery map&apos;s legend as screen readers say it</extracomment>
        <translation>Jedes Feld ist eine Tonart: gefärbt danach, wie gut Sie sich jetzt an sie erinnern, von rot bei 50&#xa0;% oder weniger bis grün bei 100&#xa0;%, weiß, wenn noch nicht geübt, mit einer dunklen Ecke, wenn heute zur Wiederholung fällig. Die Pfeiltasten gehen von Feld zu Feld.</translation>
    </message>
    <message>
        <source>%1, %2, writing</source>
        <extracomment>A cell of the mastery map&apos;s writing row: the clef in full (&quot;Treble clef&quot;), signature</extracomment>
        <translation>%1, %2, Schreiben</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A cell of the mastery map: the clef in full (&quot;Treble clef&quot;), signature, the key as the writing questions name it (&quot;D Dorian&quot;)</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>velkora::Menu</name>
    <message>
        <source>About Velkora</source>
        <translation>Über Velkora</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Lizenzvertrag </translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Turn Mouse Tips OFF</source>
        <translation>Maustipps ausschalten</translation>
    </message>
    <message>
        <source>Turn Mouse Tips ON</source>
        <translation>Maustipps einschalten</translation>
    </message>
</context>
<context>
    <name>velkora::MissedSignaturesWindow</name>
    <message>
        <source>Missed Signatures</source>
        <translation>Falsch beantwortete Vorzeichnungen</translation>
    </message>
    <message>
        <source>The signatures answered wrongly in this series, most missed first.</source>
        <translation>Die in dieser Serie falsch beantworteten Vorzeichnungen, die häufigsten Fehler zuerst.</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>No wrong answers in this series yet.</source>
        <translation>In dieser Serie noch keine falsche Antwort.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velkora::Notes</name>
    <message>
        <source>F flat</source>
        <translation>Fes</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>Ces</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>Ges</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>Des</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>As</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>His</translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Soprano clef</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>Alto clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Tenor clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeCsv</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeHistory</name>
    <message>
        <source>The practice history could not be read.</source>
        <translation>Der Übungsverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Velkora goes on without recording your answers.</source>
        <translation>Velkora läuft weiter, ohne Ihre Antworten aufzuzeichnen.</translation>
    </message>
    <message>
        <source>Recording has stopped; the answers kept so far are safe, and the game goes on.</source>
        <translation>Die Aufzeichnung ist beendet; die bisher gespeicherten Antworten sind sicher, und das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Velkora cannot keep a practice history: Qt&apos;s SQLite driver is not installed (Debian package libqt6sql6-sqlite).</source>
        <translation>Velkora kann keinen Übungsverlauf führen: Der SQLite-Treiber von Qt ist nicht installiert (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The folder for the practice history is missing and could not be made.</source>
        <translation>Der Ordner für den Übungsverlauf fehlt und konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder of the practice history is read-only.</source>
        <translation>Der Ordner des Übungsverlaufs ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Where the practice history should be there is something that is not a file. Velkora leaves it alone.</source>
        <translation>Wo der Übungsverlauf liegen sollte, liegt etwas, das keine Datei ist. Velkora lässt es unberührt.</translation>
    </message>
    <message>
        <source>The practice history file is larger than a history can be (over 1 GB). Velkora leaves it alone.</source>
        <translation>Die Datei des Übungsverlaufs ist größer, als ein Verlauf sein kann (über 1 GB). Velkora lässt sie unberührt.</translation>
    </message>
    <message>
        <source>The practice history file is read-only.</source>
        <translation>Die Datei des Übungsverlaufs ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The practice history file was damaged and could not be read. Velkora moved it aside, as %1, and started a new history.</source>
        <translation>Die Datei des Übungsverlaufs war beschädigt und konnte nicht gelesen werden. Velkora hat sie als %1 beiseitegelegt und einen neuen Verlauf begonnen.</translation>
    </message>
    <message>
        <source>The practice history file is damaged, and it could not be moved aside. Velkora leaves it as it is.</source>
        <translation>Die Datei des Übungsverlaufs ist beschädigt und konnte nicht beiseitegelegt werden. Velkora lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The practice history was written by a newer version of Velkora. Velkora leaves it as it is.</source>
        <translation>Der Übungsverlauf wurde von einer neueren Version von Velkora geschrieben. Velkora lässt ihn, wie er ist.</translation>
    </message>
    <message>
        <source>The practice history file is a database, but not one of Velkora&apos;s. Velkora leaves it as it is.</source>
        <translation>Die Datei des Übungsverlaufs ist eine Datenbank, aber keine von Velkora. Velkora lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The practice history file is locked by another program.</source>
        <translation>Die Datei des Übungsverlaufs ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The disk that holds the practice history is full.</source>
        <translation>Der Datenträger mit dem Übungsverlauf ist voll.</translation>
    </message>
    <message>
        <source>The practice history file was removed or replaced while Velkora was running.</source>
        <translation>Die Datei des Übungsverlaufs wurde entfernt oder ersetzt, während Velkora lief.</translation>
    </message>
    <message>
        <source>Velkora could not write to the practice history (%1).</source>
        <translation>Velkora konnte nicht in den Übungsverlauf schreiben (%1).</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeMenu</name>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Label the Keys</source>
        <translation>&amp;Tasten beschriften</translation>
    </message>
    <message>
        <source>Writes the name of every key on the keyboard: the sharp on the upper and the flat on the lower half of each black key, E♯, F♭, B♯ and C♭ on the upper parts of the white keys.</source>
        <translation>Schreibt den Namen jeder Taste auf die Klaviatur: den Kreuzton auf die obere und den b-Ton auf die untere Hälfte jeder schwarzen Taste, Eis, Fes, His und Ces auf die oberen Teile der weißen Tasten.</translation>
    </message>
    <message>
        <source>&amp;Name the Pressed Key</source>
        <translation>Gedrückte Taste &amp;nennen</translation>
    </message>
    <message>
        <source>After a wrong answer on the keyboard, the name of the key you pressed shows under the red mark.</source>
        <translation>Nach einer falschen Antwort auf der Klaviatur erscheint unter der roten Markierung der Name der gedrückten Taste.</translation>
    </message>
    <message>
        <source>Show the &amp;Answer After Three Misses</source>
        <translation>&amp;Lösung nach drei Fehlern zeigen</translation>
    </message>
    <message>
        <source>After the third wrong answer to the same question the right key or staff is marked until you click it. Every answer still counts.</source>
        <translation>Nach der dritten falschen Antwort auf dieselbe Frage wird die richtige Taste oder das richtige Notensystem markiert, bis man es anklickt. Jede Antwort zählt weiterhin.</translation>
    </message>
    <message>
        <source>&amp;Signatures</source>
        <translation>&amp;Vorzeichnungen</translation>
    </message>
    <message>
        <source>S&amp;ummary After a Timed Game</source>
        <translation>&amp;Zusammenfassung nach einem Zeitspiel</translation>
    </message>
    <message>
        <source>When a 30-second game ends, a summary shows its answers, right and wrong, the right answers per minute, their average time and the signature that took longest.</source>
        <translation>Wenn ein 30-Sekunden-Spiel abgelaufen ist, zeigt eine Zusammenfassung die Antworten, richtige und falsche, die richtigen Antworten pro Minute, ihre mittlere Zeit und die Tonart, die am längsten gedauert hat.</translation>
    </message>
    <message>
        <source>&amp;Missed Signatures…</source>
        <translation>&amp;Falsch beantwortete Vorzeichnungen…</translation>
    </message>
    <message>
        <source>Lists the signatures answered wrongly in this series, with their misses and attempts, most missed first.</source>
        <translation>Listet die in dieser Serie falsch beantworteten Vorzeichnungen mit ihren Fehlern und Versuchen auf, die häufigsten Fehler zuerst.</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>&amp;Fortschritt …</translation>
    </message>
    <message>
        <source>The kept answers day by day, how well you know each key now and what is due for review.</source>
        <translation>Die gespeicherten Antworten Tag für Tag, wie gut Sie jede Tonart jetzt kennen und was zur Wiederholung fällig ist.</translation>
    </message>
    <message>
        <source>Asks only the signatures of the chosen set, in every enabled clef and mode. C major belongs to every set above the line; those below it follow your practice history or your ticks.</source>
        <translation>Fragt nur die Vorzeichnungen der gewählten Gruppe ab, in allen gewählten Schlüsseln und Modi. C-Dur gehört zu jeder Gruppe über der Linie; die Gruppen darunter folgen Ihrem Übungsverlauf oder Ihrer Auswahl.</translation>
    </message>
    <message>
        <source>Asks the signatures your practice history says are due for review; when none is due, those you are most likely to have forgotten.</source>
        <translation>Fragt die Vorzeichnungen ab, die laut Ihrem Übungsverlauf zur Wiederholung fällig sind; ist keine fällig, die, die Sie am ehesten vergessen haben.</translation>
    </message>
    <message>
        <source>Asks more often the signatures you missed or answered slowly lately.</source>
        <translation>Fragt die Vorzeichnungen öfter ab, die Sie zuletzt falsch oder langsam beantwortet haben.</translation>
    </message>
    <message>
        <source>Asks only the signatures you tick, per clef and mode.</source>
        <translation>Fragt nur die Vorzeichnungen ab, die Sie ankreuzen, je Schlüssel und Modus.</translation>
    </message>
    <message>
        <source>&amp;Keep My Progress</source>
        <translation>Meinen Fortschritt &amp;behalten</translation>
    </message>
    <message>
        <source>Keeps every answer from now on in a practice history on this computer. While it is off, nothing is written.</source>
        <translation>Speichert von nun an jede Antwort in einem Übungsverlauf auf diesem Computer. Solange es aus ist, wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Forget My Progress…</source>
        <translation>Meinen Fortschritt &amp;vergessen…</translation>
    </message>
    <message>
        <source>Deletes the practice history, once you have confirmed it.</source>
        <translation>Löscht den Übungsverlauf, nachdem Sie es bestätigt haben.</translation>
    </message>
    <message>
        <source>&amp;Export Progress…</source>
        <translation>Fortschritt &amp;exportieren…</translation>
    </message>
    <message>
        <source>Writes every kept answer to a CSV file, which a spreadsheet opens.</source>
        <translation>Schreibt jede gespeicherte Antwort in eine CSV-Datei, die eine Tabellenkalkulation öffnet.</translation>
    </message>
</context>
<context>
    <name>velkora::ProgressCommands</name>
    <message>
        <source>one answer</source>
        <translation>eine Antwort</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>one day</source>
        <translation>einem Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>No progress has been kept.</source>
        <translation>Es wurde kein Übungsverlauf gespeichert.</translation>
    </message>
    <message>
        <source>The progress could not be exported: %1</source>
        <translation>Der Fortschritt konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Forget My Progress</source>
        <translation>Meinen Fortschritt vergessen</translation>
    </message>
    <message>
        <source>Your practice history holds %1 from %2 of practice. Forget them all?</source>
        <translation>Ihr Übungsverlauf enthält %1 aus %2 Übung. Alle vergessen?</translation>
    </message>
    <message>
        <source>They cannot be brought back. To keep a copy, export your progress first.</source>
        <translation>Sie lassen sich nicht zurückholen. Um eine Kopie zu behalten, exportieren Sie Ihren Fortschritt zuerst.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Velkora progress %1.csv</source>
        <translation>Velkora-Fortschritt %1.csv</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>velkora::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The Progress window&apos;s totals, each under its figure; two lines of 118 pixels at most</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Median right time</source>
        <translation>Mittlere Zeit richtig</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Tage geübt</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Tage in Folge</translation>
    </message>
    <message>
        <source>Due for review today</source>
        <translation>Heute zur Wiederholung fällig</translation>
    </message>
    <message>
        <source>Days:</source>
        <extracomment>The Progress window&apos;s choice of days for the chart</extracomment>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>30</source>
        <extracomment>The chart&apos;s choices of days: the last 30, 90 or 365 days, or all of the history</extracomment>
        <translation>30</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>365</source>
        <translation>365</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Days shown in the chart</source>
        <extracomment>Description of the chart&apos;s choices of days for screen readers</extracomment>
        <translation>Im Diagramm gezeigte Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>Clef:</source>
        <extracomment>The Progress window&apos;s choice of clef for the mastery map</extracomment>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>Clef of the mastery map</source>
        <extracomment>Description of the mastery map&apos;s choices of clef for screen readers</extracomment>
        <translation>Schlüssel der Übersicht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <extracomment>The chart&apos;s caption: the days it shows</extracomment>
        <translation>Die letzten 30 Tage</translation>
    </message>
    <message>
        <source>The last 90 days</source>
        <translation>Die letzten 90 Tage</translation>
    </message>
    <message>
        <source>The last 365 days</source>
        <translation>Die letzten 365 Tage</translation>
    </message>
    <message>
        <source>No answers kept yet</source>
        <extracomment>The chart&apos;s caption while the history holds no answer</extracomment>
        <translation>Noch keine Antworten gespeichert</translation>
    </message>
    <message>
        <source>%1: 1 day of data, since %2</source>
        <extracomment>The chart&apos;s caption when the history is shorter than the days chosen, or All</extracomment>
        <translation>%1: Daten von 1 Tag, seit %2</translation>
    </message>
    <message>
        <source>%1: %2 days of data, since %3</source>
        <translation>%1: Daten von %2 Tagen, seit %3</translation>
    </message>
    <message>
        <source>How well you know each key now: %1 clef</source>
        <extracomment>The mastery map&apos;s caption; %1 is the clef&apos;s name as the clef buttons give it</extracomment>
        <translation>Wie gut Sie jede Tonart jetzt kennen: %1schlüssel</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A total as screen readers read it, as one: its caption and its figure</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>How well you know each key now: %1</source>
        <extracomment>The mastery map&apos;s caption as screen readers say it; %1 is the clef in full (&quot;Treble clef&quot;)</extracomment>
        <translation>Wie gut Sie jede Tonart jetzt kennen: %1</translation>
    </message>
</context>
<context>
    <name>velkora::Settings</name>
    <message>
        <source>Mouse Tips</source>
        <translation>Maustipps</translation>
    </message>
    <message>
        <source>When selected, holding the mouse over a control will show its help box.</source>
        <translation>Wenn gewählt, zeigt die Maus über einem Bedienelement dessen Hilfetext.</translation>
    </message>
    <message>
        <source>Normal Identification</source>
        <translation>Bestimmen – normal</translation>
    </message>
    <message>
        <source>Flashed Identification</source>
        <translation>Bestimmen – Blitz</translation>
    </message>
    <message>
        <source>30-Second Identification</source>
        <translation>Bestimmen – 30 Sek.</translation>
    </message>
    <message>
        <source>Normal Writing</source>
        <translation>Schreiben – normal</translation>
    </message>
    <message>
        <source>Flashed Writing</source>
        <translation>Schreiben – Blitz</translation>
    </message>
    <message>
        <source>30-Second Writing</source>
        <translation>Schreiben – 30 Sek.</translation>
    </message>
    <message>
        <source>Game type</source>
        <extracomment>The slider that chooses the game type, as screen readers name it</extracomment>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Normal Identification</source>
        <comment>spoken</comment>
        <translation>Bestimmen – normal</translation>
    </message>
    <message>
        <source>Flashed Identification</source>
        <comment>spoken</comment>
        <translation>Bestimmen – Blitz</translation>
    </message>
    <message>
        <source>30-Second Identification</source>
        <comment>spoken</comment>
        <translation>Bestimmen – 30 Sekunden</translation>
    </message>
    <message>
        <source>Normal Writing</source>
        <comment>spoken</comment>
        <translation>Schreiben – normal</translation>
    </message>
    <message>
        <source>Flashed Writing</source>
        <comment>spoken</comment>
        <translation>Schreiben – Blitz</translation>
    </message>
    <message>
        <source>30-Second Writing</source>
        <comment>spoken</comment>
        <translation>Schreiben – 30 Sekunden</translation>
    </message>
</context>
<context>
    <name>velkora::Settings2</name>
    <message>
        <source>Score:</source>
        <translation>Pkt.:</translation>
    </message>
    <message>
        <source>Av. 100% Time:</source>
        <translation>Ø Zeit 100&#xa0;%:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Ø Punkte:</translation>
    </message>
    <message>
        <source>Time to 100%:</source>
        <translation>Zeit für 100&#xa0;%:</translation>
    </message>
    <message>
        <source>Stats (out of 0)</source>
        <translation>Statistik (von 0)</translation>
    </message>
    <message>
        <source>Running for 0 minutes</source>
        <translation>Läuft seit 0 Minuten</translation>
    </message>
    <message>
        <source>Stats (out of %1)</source>
        <translation>Statistik (von %1)</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>The statistics drawer&apos;s button that opens the Stats window</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The Scores drawer&apos;s captions as screen readers say them, in full</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time to 100%</source>
        <translation>Zeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittliche Punkte</translation>
    </message>
    <message>
        <source>Average time to 100%</source>
        <translation>Durchschnittliche Zeit für 100&#xa0;%</translation>
    </message>
    <message>
        <source>Stats (out of %1)</source>
        <comment>spoken</comment>
        <extracomment>The Stats button&apos;s caption as screen readers say it, in full</extracomment>
        <translation>Statistik (von %1)</translation>
    </message>
    <message>
        <source>Running for %1 minutes</source>
        <comment>spoken</comment>
        <translation>Läuft seit %1 Minuten</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no figure</comment>
        <extracomment>A figure of the Scores drawer as screen readers say it while there is none yet</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Running for %1 minute</source>
        <comment>spoken</comment>
        <extracomment>The running time as screen readers say it, in full</extracomment>
        <translation>Läuft seit %1 Minute</translation>
    </message>
</context>
<context>
    <name>velkora::StaffDescription</name>
    <message>
        <source></source>
        <comment>What a screen reader says of a staff: its clef (the spoken clef names of velkora::Notes), then its key signature as a music teacher names it, then the accidentals in the order they are written. These texts are only heard, never shown: write the words in full, as they are spoken.</comment>
        <translation></translation>
    </message>
    <message>
        <source>one flat</source>
        <translation>ein B</translation>
    </message>
    <message>
        <source>two flats</source>
        <translation>zwei B</translation>
    </message>
    <message>
        <source>three flats</source>
        <translation>drei B</translation>
    </message>
    <message>
        <source>four flats</source>
        <translation>vier B</translation>
    </message>
    <message>
        <source>five flats</source>
        <translation>fünf B</translation>
    </message>
    <message>
        <source>six flats</source>
        <translation>sechs B</translation>
    </message>
    <message>
        <source>seven flats</source>
        <translation>sieben B</translation>
    </message>
    <message>
        <source>one sharp</source>
        <translation>ein Kreuz</translation>
    </message>
    <message>
        <source>two sharps</source>
        <translation>zwei Kreuze</translation>
    </message>
    <message>
        <source>three sharps</source>
        <translation>drei Kreuze</translation>
    </message>
    <message>
        <source>four sharps</source>
        <translation>vier Kreuze</translation>
    </message>
    <message>
        <source>five sharps</source>
        <translation>fünf Kreuze</translation>
    </message>
    <message>
        <source>six sharps</source>
        <translation>sechs Kreuze</translation>
    </message>
    <message>
        <source>seven sharps</source>
        <translation>sieben Kreuze</translation>
    </message>
    <message>
        <source>%1, no sharps or flats</source>
        <extracomment>A staff without accidentals; %1 is the clef (&quot;Treble clef&quot;)</extracomment>
        <translation>%1, ohne Vorzeichen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A staff with accidentals: %1 the clef, %2 how many (&quot;three flats&quot;), %3 their names in the order they are written (&quot;B flat, E flat, A flat&quot;)</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>velkora::SummarySheet</name>
    <message>
        <source>%1 sec.</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Antworten:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Right answers per minute:</source>
        <translation>Richtige Antworten pro Minute:</translation>
    </message>
    <message>
        <source>Average time of a right answer:</source>
        <translation>Mittlere Zeit einer richtigen Antwort:</translation>
    </message>
    <message>
        <source>Took longest:</source>
        <translation>Langsamste Antwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time&apos;s up: %1</source>
        <translation>Die Zeit ist um: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1-Dur</translation>
    </message>
    <message>
        <source>%1 Dorian</source>
        <translation>%1-Dorisch</translation>
    </message>
    <message>
        <source>%1 Phrygian</source>
        <translation>%1-Phrygisch</translation>
    </message>
    <message>
        <source>%1 Lydian</source>
        <translation>%1-Lydisch</translation>
    </message>
    <message>
        <source>%1 Mixolydian</source>
        <translation>%1-Mixolydisch</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%2-Moll</translation>
    </message>
    <message>
        <source>%1 Locrian</source>
        <translation>%1-Lokrisch</translation>
    </message>
    <message>
        <source>treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>soprano clef</source>
        <translation>Sopranschlüssel</translation>
    </message>
    <message>
        <source>alto clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>tenor clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>%1, %2
%3</source>
        <translation>%1, %2
%3</translation>
    </message>
</context>
<context>
    <name>velkora::Window1</name>
    <message>
        <source>Velkora</source>
        <translation>Velkora</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Running for 0 minutes</source>
        <translation>Läuft seit 0 Minuten</translation>
    </message>
    <message>
        <source>Running for 1 minute</source>
        <translation>Läuft seit 1 Minute</translation>
    </message>
    <message>
        <source>Running for %1 minutes</source>
        <translation>Läuft seit %1 Minuten</translation>
    </message>
    <message>
        <source>Starts a new game. The space bar also starts a game, and resets a running one.</source>
        <translation>Startet ein neues Spiel. Die Leertaste startet ebenfalls ein Spiel und beendet ein laufendes.</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>What screen readers call the large red XX shown after a wrong answer</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Staff %1</source>
        <extracomment>A writing staff, by its place: 1 top left, 2 top right, 3 bottom left, 4 bottom right</extracomment>
        <translation>Notensystem %1</translation>
    </message>
    <message>
        <source>Key signature</source>
        <extracomment>The staff that shows the question in identification games</extracomment>
        <translation>Vorzeichnung</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>The picture of the piano keyboard under the keys</extracomment>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>Told to screen readers with the question after a wrong answer</extracomment>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Typed answer</source>
        <extracomment>Screen readers&apos; name for the note name being typed as an answer</extracomment>
        <translation>Getippte Antwort</translation>
    </message>
    <message>
        <source>Wrong answer: %1</source>
        <extracomment>The same, with the name of the key pressed (the practice aid Name the Pressed Key)</extracomment>
        <translation>Falsche Antwort: %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>The leftmost key of the keyboard; %1 is its note (&quot;C&quot;)</extracomment>
        <translation>tiefes %1</translation>
    </message>
    <message>
        <source>high %1</source>
        <extracomment>The rightmost key of the keyboard; %1 is its note (&quot;C&quot;)</extracomment>
        <translation>hohes %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken key</comment>
        <extracomment>A key as screen readers say it: %1 the tonic (&quot;E flat&quot;), %2 the mode (&quot;Dorian&quot;)</extracomment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken question</comment>
        <extracomment>A new question as screen readers say it: %1 the label (&quot;Dorian:&quot;), %2 the staff (&quot;Treble clef, two sharps: F sharp, C sharp&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>spoken staff</comment>
        <extracomment>One staff of a writing question as screen readers say it: %1 its name (&quot;Staff 1&quot;), %2 what it shows (&quot;Treble clef, two sharps: F sharp, C sharp&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>spoken writing question</comment>
        <extracomment>A writing question as screen readers say it: %1 the key asked (&quot;E flat Dorian&quot;), %2 the four staves, one after the other</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Time&apos;s up. Answers: %1, right: %2, wrong: %3.</source>
        <extracomment>Said by screen readers as a 30-second game runs out</extracomment>
        <translation>Die Zeit ist um. Antworten: %1, richtig: %2, falsch: %3.</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <extracomment>Said by screen readers at a wrong answer: %1 the key pressed (&quot;C sharp&quot;)</extracomment>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2</source>
        <extracomment>Said by screen readers at a wrong answer in writing: %1 the staff chosen (&quot;Staff 3&quot;), %2 the key it shows in the mode asked (&quot;G Dorian&quot;)</extracomment>
        <translation>Falsch: %1 steht in %2</translation>
    </message>
</context>
<context>
    <name>velkora::commandline</name>
    <message>
        <source>Usage: %1 [options]
Velkora improves the reading and writing of key signatures: name the
tonic of a signature on a piano keyboard, or pick the staff that carries
a named key, in five clefs and seven modes.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

</source>
        <translation>Aufruf: %1 [Optionen]
Velkora übt das Lesen und Schreiben von Vorzeichnungen: den Grundton
einer Vorzeichnung auf einer Klaviatur nennen oder das Notensystem wählen,
das eine genannte Tonart trägt, in fünf Schlüsseln und sieben Modi.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.

</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted:</source>
        <translation>Die Optionen von Qt selbst werden angenommen:</translation>
    </message>
</context>
</TS>
