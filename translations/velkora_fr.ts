<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Treble</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Clé d’ut 1re ligne</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Clé d’ut 4e ligne</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>Titles of the four graphs, written upwards beside them in 13-pixel bold (120 pixels).</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>100% Time</source>
        <translation>Temps 100&#xa0;%</translation>
    </message>
    <message>
        <source>Av. Scores</source>
        <translation>Scores moy.</translation>
    </message>
    <message>
        <source>Av. 100% Time</source>
        <translation>Temps moy.</translation>
    </message>
    <message>
        <source>Reading and writing key signatures in five clefs</source>
        <extracomment>The splash screen&apos;s subtitle, 22 pixels, at most 735 pixels wide.</extracomment>
        <translation>Lire et écrire les armures dans cinq clés</translation>
    </message>
    <message>
        <source>D major</source>
        <extracomment>The keys of the splash screen&apos;s five cards, 132 pixels wide.</extracomment>
        <translation>Ré majeur</translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation>Mi♭ majeur</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>Sol majeur</translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation>La♭ majeur</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>Si majeur</translation>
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
        <translation>Fa bémol</translation>
    </message>
    <message>
        <source>Cb</source>
        <comment>key</comment>
        <translation>Do bémol</translation>
    </message>
    <message>
        <source>Gb</source>
        <comment>key</comment>
        <translation>Sol bémol</translation>
    </message>
    <message>
        <source>Db</source>
        <comment>key</comment>
        <translation>Ré bémol</translation>
    </message>
    <message>
        <source>Ab</source>
        <comment>key</comment>
        <translation>La bémol</translation>
    </message>
    <message>
        <source>Eb</source>
        <comment>key</comment>
        <translation>Mi bémol</translation>
    </message>
    <message>
        <source>Bb</source>
        <comment>key</comment>
        <translation>Si bémol</translation>
    </message>
    <message>
        <source>F</source>
        <comment>key</comment>
        <translation>Fa</translation>
    </message>
    <message>
        <source>C</source>
        <comment>key</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>G</source>
        <comment>key</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>D</source>
        <comment>key</comment>
        <translation>Ré</translation>
    </message>
    <message>
        <source>A</source>
        <comment>key</comment>
        <translation>La</translation>
    </message>
    <message>
        <source>E</source>
        <comment>key</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>B</source>
        <comment>key</comment>
        <translation>Si</translation>
    </message>
    <message>
        <source>F#</source>
        <comment>key</comment>
        <translation>Fa dièse</translation>
    </message>
    <message>
        <source>C#</source>
        <comment>key</comment>
        <translation>Do dièse</translation>
    </message>
    <message>
        <source>G#</source>
        <comment>key</comment>
        <translation>Sol dièse</translation>
    </message>
    <message>
        <source>D#</source>
        <comment>key</comment>
        <translation>Ré dièse</translation>
    </message>
    <message>
        <source>A#</source>
        <comment>key</comment>
        <translation>La dièse</translation>
    </message>
    <message>
        <source>E#</source>
        <comment>key</comment>
        <translation>Mi dièse</translation>
    </message>
    <message>
        <source>B#</source>
        <comment>key</comment>
        <translation>Si dièse</translation>
    </message>
    <message>
        <source>Fb</source>
        <comment>key, lower case</comment>
        <translation>fa bémol</translation>
    </message>
    <message>
        <source>Cb</source>
        <comment>key, lower case</comment>
        <translation>do bémol</translation>
    </message>
    <message>
        <source>Gb</source>
        <comment>key, lower case</comment>
        <translation>sol bémol</translation>
    </message>
    <message>
        <source>Db</source>
        <comment>key, lower case</comment>
        <translation>ré bémol</translation>
    </message>
    <message>
        <source>Ab</source>
        <comment>key, lower case</comment>
        <translation>la bémol</translation>
    </message>
    <message>
        <source>Eb</source>
        <comment>key, lower case</comment>
        <translation>mi bémol</translation>
    </message>
    <message>
        <source>Bb</source>
        <comment>key, lower case</comment>
        <translation>si bémol</translation>
    </message>
    <message>
        <source>F</source>
        <comment>key, lower case</comment>
        <translation>fa</translation>
    </message>
    <message>
        <source>C</source>
        <comment>key, lower case</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>G</source>
        <comment>key, lower case</comment>
        <translation>sol</translation>
    </message>
    <message>
        <source>D</source>
        <comment>key, lower case</comment>
        <translation>ré</translation>
    </message>
    <message>
        <source>A</source>
        <comment>key, lower case</comment>
        <translation>la</translation>
    </message>
    <message>
        <source>E</source>
        <comment>key, lower case</comment>
        <translation>mi</translation>
    </message>
    <message>
        <source>B</source>
        <comment>key, lower case</comment>
        <translation>si</translation>
    </message>
    <message>
        <source>F#</source>
        <comment>key, lower case</comment>
        <translation>fa dièse</translation>
    </message>
    <message>
        <source>C#</source>
        <comment>key, lower case</comment>
        <translation>do dièse</translation>
    </message>
    <message>
        <source>G#</source>
        <comment>key, lower case</comment>
        <translation>sol dièse</translation>
    </message>
    <message>
        <source>D#</source>
        <comment>key, lower case</comment>
        <translation>ré dièse</translation>
    </message>
    <message>
        <source>A#</source>
        <comment>key, lower case</comment>
        <translation>la dièse</translation>
    </message>
    <message>
        <source>E#</source>
        <comment>key, lower case</comment>
        <translation>mi dièse</translation>
    </message>
    <message>
        <source>B#</source>
        <comment>key, lower case</comment>
        <translation>si dièse</translation>
    </message>
    <message>
        <source>Major:</source>
        <translation>Majeur&#xa0;:</translation>
    </message>
    <message>
        <source>Major/Ionian</source>
        <translation>Majeur/Ionien</translation>
    </message>
    <message>
        <source>%1 Major:</source>
        <translation>%1 majeur&#xa0;:</translation>
    </message>
    <message>
        <source>Dorian:</source>
        <translation>Dorien&#xa0;:</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>%1 Dorian:</source>
        <translation>%1 dorien&#xa0;:</translation>
    </message>
    <message>
        <source>Phrygian:</source>
        <translation>Phrygien&#xa0;:</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygien</translation>
    </message>
    <message>
        <source>%1 Phrygian:</source>
        <translation>%1 phrygien&#xa0;:</translation>
    </message>
    <message>
        <source>Lydian:</source>
        <translation>Lydien&#xa0;:</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>%1 Lydian:</source>
        <translation>%1 lydien&#xa0;:</translation>
    </message>
    <message>
        <source>Mixolydian:</source>
        <translation>Mixolydien&#xa0;:</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydien</translation>
    </message>
    <message>
        <source>%1 Mixolydian:</source>
        <translation>%1 mixolydien&#xa0;:</translation>
    </message>
    <message>
        <source>Minor:</source>
        <translation>Mineur&#xa0;:</translation>
    </message>
    <message>
        <source>Minor/Aeolian</source>
        <translation>Mineur/Éolien</translation>
    </message>
    <message>
        <source>%1 Minor:</source>
        <translation>%1 mineur&#xa0;:</translation>
    </message>
    <message>
        <source>Locrian:</source>
        <translation>Locrien&#xa0;:</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrien</translation>
    </message>
    <message>
        <source>%1 Locrian:</source>
        <translation>%1 locrien&#xa0;:</translation>
    </message>
    <message>
        <source>Fb</source>
        <translation>fa♭</translation>
    </message>
    <message>
        <source>Cb</source>
        <translation>do♭</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>sol♭</translation>
    </message>
    <message>
        <source>Db</source>
        <translation>ré♭</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>la♭</translation>
    </message>
    <message>
        <source>Eb</source>
        <translation>mi♭</translation>
    </message>
    <message>
        <source>Bb</source>
        <translation>si♭</translation>
    </message>
    <message>
        <source>F</source>
        <translation>fa</translation>
    </message>
    <message>
        <source>C</source>
        <translation>do</translation>
    </message>
    <message>
        <source>G</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ré</translation>
    </message>
    <message>
        <source>A</source>
        <translation>la</translation>
    </message>
    <message>
        <source>E</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>B</source>
        <translation>si</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>fa♯</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>do♯</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>sol♯</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>ré♯</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>la♯</translation>
    </message>
    <message>
        <source>E#</source>
        <translation>mi♯</translation>
    </message>
    <message>
        <source>B#</source>
        <translation>si♯</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Ut 1re</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Ut 3e</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ut 4e</translation>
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
        <translation>fa♭</translation>
    </message>
    <message>
        <source>C♭</source>
        <translation>do♭</translation>
    </message>
    <message>
        <source>G♭</source>
        <translation>sol♭</translation>
    </message>
    <message>
        <source>D♭</source>
        <translation>ré♭</translation>
    </message>
    <message>
        <source>A♭</source>
        <translation>la♭</translation>
    </message>
    <message>
        <source>E♭</source>
        <translation>mi♭</translation>
    </message>
    <message>
        <source>B♭</source>
        <translation>si♭</translation>
    </message>
    <message>
        <source>F</source>
        <translation>fa</translation>
    </message>
    <message>
        <source>C</source>
        <translation>do</translation>
    </message>
    <message>
        <source>G</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ré</translation>
    </message>
    <message>
        <source>A</source>
        <translation>la</translation>
    </message>
    <message>
        <source>E</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>B</source>
        <translation>si</translation>
    </message>
    <message>
        <source>F♯</source>
        <translation>fa♯</translation>
    </message>
    <message>
        <source>C♯</source>
        <translation>do♯</translation>
    </message>
    <message>
        <source>G♯</source>
        <translation>sol♯</translation>
    </message>
    <message>
        <source>D♯</source>
        <translation>ré♯</translation>
    </message>
    <message>
        <source>A♯</source>
        <translation>la♯</translation>
    </message>
    <message>
        <source>E♯</source>
        <translation>mi♯</translation>
    </message>
    <message>
        <source>B♯</source>
        <translation>si♯</translation>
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
        <translation>sans altération</translation>
    </message>
    <message>
        <source>1 sharp</source>
        <translation>1 dièse</translation>
    </message>
    <message>
        <source>1 flat</source>
        <translation>1 bémol</translation>
    </message>
    <message>
        <source>%1 sharps</source>
        <translation>%1 dièses</translation>
    </message>
    <message>
        <source>%1 flats</source>
        <translation>%1 bémols</translation>
    </message>
</context>
<context>
    <name>MasteryMap</name>
    <message>
        <source>Writing</source>
        <extracomment>The mastery map&apos;s row of the writing task (all modes together); 66 pixels at most</extracomment>
        <translation>Écriture</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>All Signatures</source>
        <translation>Toutes les armures</translation>
    </message>
    <message>
        <source>Up to 2 Accidentals</source>
        <translation>Jusqu’à 2 altérations</translation>
    </message>
    <message>
        <source>Up to 4 Accidentals</source>
        <translation>Jusqu’à 4 altérations</translation>
    </message>
    <message>
        <source>Up to 6 Accidentals</source>
        <translation>Jusqu’à 6 altérations</translation>
    </message>
    <message>
        <source>Sharps Only</source>
        <translation>Dièses seulement</translation>
    </message>
    <message>
        <source>Flats Only</source>
        <translation>Bémols seulement</translation>
    </message>
    <message>
        <source>Due for Review</source>
        <translation>À réviser</translation>
    </message>
    <message>
        <source>My Weak Signatures</source>
        <translation>Mes armures fragiles</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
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
        <translation>%1 s</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>Date format (QDate::toString) of the Progress window: day, short month name, year</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>Date format (QDate::toString) under the Progress window&apos;s chart: day and short month</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>Date format (QDate::toString) of a day&apos;s read-out: short weekday, day, month, year</extracomment>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What screen readers say for a figure there is none of yet (shown as a dash)</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>Date format (QDate::toString) as screen readers say it: day, month name, year</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>Date format (QDate::toString) as screen readers say it: weekday, day, month name, year</extracomment>
        <translation>dddd d MMMM yyyy</translation>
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
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <extracomment>An answer&apos;s time in minutes with one decimal; as short as &quot;%1 sec.&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, &quot;100%&quot;; German and French set a no-break space before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>one</source>
        <comment>singular rule</comment>
        <extracomment>Which figures take the singular of a unit: &quot;one&quot; for exactly 1 (&quot;1 second&quot;, &quot;1.5 seconds&quot;), &quot;below two&quot; for every figure under 2 (&quot;0 minute&quot;, &quot;1,8 seconde&quot;). Keep one of the two in English.</extracomment>
        <translation>below two</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <extracomment>A time as screen readers say it, in minutes, one decimal at most: &quot;1.5 minutes&quot;; the singular comes with the figures the singular rule names</extracomment>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 second</source>
        <extracomment>A time as screen readers say it, in seconds, one decimal at most: &quot;4.5 seconds&quot;; the singular comes with the figures the singular rule names</extracomment>
        <translation>%1 seconde</translation>
    </message>
</context>
<context>
    <name>velkora::AlertWindow</name>
    <message>
        <source>Select at least one clef and one scale!</source>
        <translation>Choisir au moins une clé et un mode&#xa0;!</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>Attention&#xa0;!</translation>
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
        <translation>Pour mieux lire et écrire les armures.</translation>
    </message>
    <message>
        <source>Email the author</source>
        <translation>Contacter l’auteur</translation>
    </message>
    <message>
        <source>No program could open the mail link.</source>
        <translation>Aucun programme n’ouvre le lien.</translation>
    </message>
</context>
<context>
    <name>velkora::CustomSignaturesDialog</name>
    <message>
        <source>Custom Signatures</source>
        <translation>Armures personnalisées</translation>
    </message>
    <message>
        <source>Tick the signatures to practise, in each clef and mode. Only the clefs and modes enabled in the settings are asked.</source>
        <translation>Cochez les armures à travailler, pour chaque clé et chaque mode. Seuls les clés et les modes activés dans les réglages sont demandés.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A tick box&apos;s name for screen readers: the clef in full (&quot;Treble clef&quot;), signature, mode</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Tick the Whole Clef</source>
        <translation>Cocher toute la clé</translation>
    </message>
    <message>
        <source>Clear the Clef</source>
        <translation>Vider la clé</translation>
    </message>
</context>
<context>
    <name>velkora::DayChart</name>
    <message>
        <source>Practice by day</source>
        <extracomment>The chart of the Progress window, as screen readers name it</extracomment>
        <translation>Entraînement par jour</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Upright titles of the Progress window&apos;s three graphs; 110 pixels at most</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>First Try</source>
        <translation>1er essai</translation>
    </message>
    <message>
        <source>Right Time</source>
        <translation>Temps juste</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>Seconds on the axis of the right-time graph, as the Stats window writes them</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <extracomment>A day&apos;s read-out in the Progress window&apos;s chart</extracomment>
        <translation>Réponses : %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Justes au premier essai : %1</translation>
    </message>
    <message>
        <source>Median right time: %1</source>
        <translation>Temps médian des justes : %1</translation>
    </message>
    <message>
        <source>No practice from %1 to %2</source>
        <extracomment>The chart&apos;s description for screen readers when the days shown hold no answer</extracomment>
        <translation>Aucun entraînement du %1 au %2</translation>
    </message>
    <message>
        <source>From %1 to %2. Days practised: %3. Answers: %4. The arrow keys step from day to day.</source>
        <extracomment>The chart&apos;s description for screen readers: its days, how many were practised, answers. Each figure after a caption, which reads right for 1 and for more.</extracomment>
        <translation>Du %1 au %2. Jours d’entraînement&#xa0;: %3. Réponses&#xa0;: %4. Les flèches vont de jour en jour.</translation>
    </message>
</context>
<context>
    <name>velkora::Game</name>
    <message>
        <source>None of the ticked signatures is in an enabled clef and mode.</source>
        <translation>Aucune des armures cochées n’est dans une clé et un mode choisis.</translation>
    </message>
</context>
<context>
    <name>velkora::GraphWindow</name>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sets the spacing (units) of grid lines. </source>
        <translation>Règle l’écart (en unités) des lignes de la grille. </translation>
    </message>
    <message>
        <source>Draws dots at the intersection of each entry.</source>
        <translation>Marque chaque valeur d’un point.</translation>
    </message>
    <message>
        <source>Use black or colors (green/excellent, red/poor).</source>
        <translation>Noir ou couleurs (vert/excellent, rouge/faible).</translation>
    </message>
    <message>
        <source>Draws a &quot;drop shadow&quot; behind the graph line.</source>
        <translation>Dessine une «&#xa0;ombre portée&#xa0;» sous la courbe.</translation>
    </message>
    <message>
        <source>Draws straight or curved lines.</source>
        <translation>Trace des lignes droites ou courbes.</translation>
    </message>
    <message>
        <source>When selected, moving the mouse over a graph entry will display its exact value</source>
        <translation>Si coché, la souris sur une valeur du graphique en affiche le chiffre exact</translation>
    </message>
    <message>
        <source>Closes this Stats Window</source>
        <translation>Ferme la fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Grid
Size:</source>
        <extracomment>Caption of the grid-size choices, on two lines of 35 pixels.</extracomment>
        <translation>Grille&#xa0;:</translation>
    </message>
    <message>
        <source>Ticks</source>
        <extracomment>The option captions sit under their check boxes, 35 to 49 pixels wide.</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Droites</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Mouse #s</source>
        <extracomment>Shows the exact numbers of the entry under the mouse.</extracomment>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>No grid; under a radio button, 17 pixels.</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Description of the grid size buttons for screen readers</extracomment>
        <translation>Écart de la grille</translation>
    </message>
    <message>
        <source>Scores graph</source>
        <extracomment>The four graphs of the Stats window, as screen readers name them</extracomment>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <source>100% time graph</source>
        <translation>Graphique des temps</translation>
    </message>
    <message>
        <source>Average score graph</source>
        <translation>Graphique des scores moyens</translation>
    </message>
    <message>
        <source>Average 100% time graph</source>
        <translation>Graphique des temps moyens</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Aucune réponse pour l’instant</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Screen readers&apos; description of a graph ends with how many of the answers were right</extracomment>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Last answer right</source>
        <translation>Dernière réponse juste</translation>
    </message>
    <message>
        <source>Last answer wrong</source>
        <translation>Dernière réponse fausse</translation>
    </message>
    <message>
        <source>Last answer scored %1</source>
        <extracomment>The demonstration data&apos;s scores lie between right and wrong</extracomment>
        <translation>Dernière réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last answer in %1</source>
        <translation>Dernière réponse en %1</translation>
    </message>
    <message>
        <source>median %1</source>
        <extracomment>The median time of the right answers so far, in a graph&apos;s description</extracomment>
        <translation>médiane %1</translation>
    </message>
    <message>
        <source>Average score: %1</source>
        <translation>Score moyen&#xa0;: %1</translation>
    </message>
    <message>
        <source>No right answer yet</source>
        <translation>Pas encore de réponse juste</translation>
    </message>
    <message>
        <source>Average time of a right answer: %1</source>
        <translation>Temps moyen d’une réponse juste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Numbers under the mouse</source>
        <extracomment>The Mouse #s option as screen readers say it, in full</extracomment>
        <translation>Valeurs sous la souris</translation>
    </message>
</context>
<context>
    <name>velkora::InfoWindow</name>
    <message>
        <source>P.L.V. Instructions</source>
        <translation>Velkora – Mode d’emploi</translation>
    </message>
    <message>
        <source>General/Test Mode</source>
        <translation>Généralités/Mode test</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Stats Window</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Starts a game with the chosen clefs, modes and game type; so does the space bar.</source>
        <translation>Lance une partie avec les clés, modes et type de jeu choisis&#xa0;; la barre d’espace aussi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Ends the running game; the space bar does the same while a game runs.</source>
        <translation>Termine la partie en cours&#xa0;; la barre d’espace fait de même pendant une partie.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Names what to find: the mode, or in writing games the tonic and the mode.</source>
        <translation>Dit quoi trouver&#xa0;: le mode, ou en écriture la tonique et le mode.</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Barre de temps</translation>
    </message>
    <message>
        <source>In 30-second games, the time left. The game ends when it is empty.</source>
        <translation>Dans les parties de 30 secondes, le temps restant. Vide, elle termine la partie.</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>The key signature to identify; in writing games, four staves to choose from.</source>
        <translation>L’armure à identifier&#xa0;; en écriture, quatre portées au choix.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Click the tonic. Upper halves of black keys are sharps, lower halves flats; the tops of E, F, B and the high C are Fb, E#, Cb and B#.</source>
        <translation>Cliquez sur la tonique. Le haut des touches noires donne les dièses, le bas les bémols&#xa0;; le haut de mi, fa, si et du do aigu donne fa♭, mi♯, do♭ et si♯.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Opens or closes the Settings drawer below the main window.</source>
        <translation>Ouvre ou ferme le tiroir «&#xa0;Réglages&#xa0;» sous la fenêtre principale.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Opens or closes the Scores drawer at the right of the main window.</source>
        <translation>Ouvre ou ferme le tiroir «&#xa0;Résultats&#xa0;» à droite de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>In the Settings drawer: click a clef to take it in or leave it out.</source>
        <translation>Dans le tiroir «&#xa0;Réglages&#xa0;»&#xa0;: un clic prend ou retire une clé.</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Click a mode to take it in or leave it out; any number may be chosen.</source>
        <translation>Un clic prend ou retire un mode&#xa0;; on peut en choisir autant qu’on veut.</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Type de jeu</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>In the Scores drawer: the score of the last answer, 100% or 0%.</source>
        <translation>Dans le tiroir «&#xa0;Résultats&#xa0;»&#xa0;: le score de la dernière réponse, 100&#xa0;% ou 0&#xa0;%.</translation>
    </message>
    <message>
        <source>Time to 100%</source>
        <translation>Temps 100&#xa0;%</translation>
    </message>
    <message>
        <source>How long the last right answer took.</source>
        <translation>Le temps mis par la dernière bonne réponse.</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Score moy.</translation>
    </message>
    <message>
        <source>The share of right answers in this game.</source>
        <translation>La part de bonnes réponses dans cette partie.</translation>
    </message>
    <message>
        <source>Av. 100% Time</source>
        <translation>Temps moy.</translation>
    </message>
    <message>
        <source>The average time of the right answers in this game.</source>
        <translation>Le temps moyen des bonnes réponses dans cette partie.</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Running for</source>
        <translation>Ouvert depuis</translation>
    </message>
    <message>
        <source>How long Velkora has been running.</source>
        <translation>Depuis quand Velkora est ouvert.</translation>
    </message>
    <message>
        <source>Mouse Tips</source>
        <translation>Bulles d’aide</translation>
    </message>
    <message>
        <source>In the Help menu: turns on or off the tips that show when the mouse rests on a control.</source>
        <translation>Menu «&#xa0;Aide&#xa0;»&#xa0;: active ou désactive les bulles d’aide des commandes.</translation>
    </message>
    <message>
        <source>Scores Graph</source>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <source>The score of each answer, 100% or 0%, for the last 30 answers of the game; the newest is at the right.</source>
        <translation>La note de chaque réponse, 100&#xa0;% ou 0&#xa0;%, pour les 30 dernières réponses de la partie&#xa0;; la plus récente est à droite.</translation>
    </message>
    <message>
        <source>100% Time Graph</source>
        <translation>Graphique des temps</translation>
    </message>
    <message>
        <source>The time each right answer took: the higher, the faster. The top is 0 seconds, the bottom 25 seconds.</source>
        <translation>Le temps de chaque bonne réponse&#xa0;: plus c’est haut, plus c’est rapide. En haut 0 seconde, en bas 25 secondes.</translation>
    </message>
    <message>
        <source>Av. Scores</source>
        <translation>Scores moy.</translation>
    </message>
    <message>
        <source>The average score after each answer.</source>
        <translation>Le score moyen après chaque réponse.</translation>
    </message>
    <message>
        <source>The average time of the right answers after each answer.</source>
        <translation>Le temps moyen des bonnes réponses après chaque réponse.</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Pas de grille</translation>
    </message>
    <message>
        <source>The spacing of the grid lines: 10, 20, 33.3 or 50 units (100 units span a graph), or Off for no grid.</source>
        <translation>L’écart des lignes de la grille&#xa0;: 10, 20, 33,3 ou 50 unités (un graphique couvre 100 unités), ou «&#xa0;Aucune&#xa0;» pour ne tracer aucune grille.</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Draws a dot at every entry.</source>
        <translation>Marque chaque valeur d’un point.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colours the graphs by value, green for excellent and red for poor, instead of black.</source>
        <translation>Colore les graphiques selon la valeur, vert pour excellent et rouge pour faible, au lieu du noir.</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Draws a drop shadow behind the graph line.</source>
        <translation>Dessine une ombre portée sous la courbe.</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Droites</translation>
    </message>
    <message>
        <source>Joins the entries with straight lines instead of curves.</source>
        <translation>Relie les valeurs par des droites au lieu de courbes.</translation>
    </message>
    <message>
        <source>Mouse #s</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Moving the mouse over an entry shows its exact value, and on the Scores Graph its question.</source>
        <translation>La souris sur une valeur en montre le chiffre exact et, sur le graphique des scores, la question.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hold %1 while clicking the Stats button to fill the graphs with demonstration data; hold %2 to empty them.</source>
        <translation>Maintenez %1 en cliquant le bouton Stats pour remplir les graphiques de données d’exemple&#xa0;; maintenez %2 pour les vider.</translation>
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
        <translation>Velkora apprend à lire et à écrire les armures d’un coup d’œil. Il interroge sur les quinze armures de sept bémols à sept dièses, en clé de sol, en clé de fa et en clés d’ut 1re, 3e et 4e ligne, dans sept modes&#xa0;: majeur/ionien, dorien, phrygien, lydien, mixolydien, mineur/éolien et locrien.

Choisissez ce que vous travaillez dans le tiroir «&#xa0;Réglages&#xa0;» sous la fenêtre principale&#xa0;: les clés (un clic sur une clé la prend ou la retire), les modes (les boutons à côté des clés) et le type de jeu (le curseur). Puis appuyez sur «&#xa0;Jouer&#xa0;» ou sur la barre d’espace. «&#xa0;Arrêt&#xa0;», ou de nouveau la barre d’espace, termine la partie. Pour qu’une partie commence, il faut au moins une clé et un mode.

LES TYPES DE JEU

Identification normale&#xa0;: une armure s’affiche au-dessus d’un clavier, avec un mode tel que «&#xa0;Dorien&#xa0;:&#xa0;». Cliquez sur la touche qui nomme la tonique de cette armure dans ce mode. Les touches distinguent l’orthographe&#xa0;: la moitié haute d’une touche noire est son dièse, la moitié basse son bémol, et le haut des touches mi, fa, si et du do aigu vaut fa bémol, mi dièse, do bémol et si dièse. Seul le nom écrit compte&#xa0;: si la tonique est fa dièse, sol bémol est faux.

Identification flash&#xa0;: comme l’identification normale, mais la portée s’efface une seconde après l’apparition de chaque armure. Répondez de mémoire&#xa0;; la réponse est jugée sur l’armure montrée.

Identification 30 s&#xa0;: comme l’identification normale, contre la montre. La fine barre au-dessus de la portée se vide en 30 secondes, puis la partie s’arrête d’elle-même.

Écriture normale&#xa0;: quatre armures différentes s’affichent, avec une tonalité telle que «&#xa0;Ré dorien&#xa0;:&#xa0;». Cliquez sur la portée qui porte cette tonalité. Une portée choisie à tort montre sa propre tonique et n’accepte plus de clic jusqu’à la bonne réponse.

Écriture flash&#xa0;: comme l’écriture normale, mais les quatre portées s’effacent trois secondes après leur apparition.

Écriture 30 s&#xa0;: comme l’écriture normale, contre la montre de 30 secondes.

Une bonne réponse amène aussitôt la question suivante. Une mauvaise fait clignoter un grand XX rouge sur la portée et garde la question&#xa0;: vous pouvez réessayer.

MODE TEST

Chaque réponse d’une partie est enregistrée&#xa0;: son score (100&#xa0;% juste, 0&#xa0;% faux), le temps mis par une bonne réponse depuis l’apparition de la question, et les moyennes des deux. «&#xa0;Jouer&#xa0;» commence une nouvelle série&#xa0;; «&#xa0;Arrêt&#xa0;» termine la partie mais garde les chiffres, pour que vous puissiez les lire ensuite. Pour vous tester, choisissez les clés et les modes à maîtriser, jouez une partie de 30 secondes et suivez vos derniers scores et vos temps dans le tiroir «&#xa0;Résultats&#xa0;» à droite de la fenêtre principale. Son bouton Stats ouvre la fenêtre des statistiques, qui trace les 30 dernières réponses de la série.</translation>
    </message>
    <message>
        <source>Slide to one of the six game types; its name shows under the slider, and the General/Test Mode tab describes each. A change ends the game.</source>
        <translation>Glissez le curseur sur l’un des six types de jeu&#xa0;; son nom s’affiche en dessous, et l’onglet «&#xa0;Généralités/Mode test&#xa0;» décrit chacun. En changer termine la partie.</translation>
    </message>
    <message>
        <source>Opens the Stats window with graphs of the last 30 answers of this game.</source>
        <translation>Ouvre les graphiques des 30 dernières réponses de cette partie.</translation>
    </message>
    <message>
        <source>KEYBOARD PLAY

Every game can be played without the mouse. Tab moves the focus through Start, Reset, the keyboard, the staves, Settings, Scores, the clefs, the modes, the game-type slider and the Stats button; Shift+Tab moves back. On the keyboard the Left and Right arrow keys go from key to key in pitch order (C, C sharp, D flat, D and so on; Home and End go to the ends), and Return or Enter answers with the key that has the focus, just as a click does: the answer is judged when Return comes up. In writing games the arrow keys move between the four staves and Return chooses one. Return also switches a clef, a mode, Settings or Scores, and presses Stats; the Up and Down arrow keys move within the column of clefs and within the column of modes, and on the slider the arrow keys choose the game type. The space bar always starts and resets, wherever the focus is. Once you use the keyboard the focus is marked in your desktop&apos;s focus colour; a mouse click hides the mark again.

Screen readers find every control by its name: the keys by their notes (&quot;C sharp&quot;, &quot;D flat&quot;), the writing staves as Staff 1 to Staff 4 (top left, top right, bottom left, bottom right), and the question by its text. A new question and a wrong answer are announced with the question.</source>
        <translation>JOUER AU CLAVIER

Chaque partie se joue aussi sans souris. Tab fait passer le focus par Jouer, Arrêt, le clavier, les portées, Réglages, Résultats, les clés, les modes, le curseur du type de jeu et le bouton Statistiques&#xa0;; Maj+Tab revient en arrière. Sur le clavier, les flèches gauche et droite vont de touche en touche dans l’ordre des hauteurs (do, do dièse, ré bémol, ré, etc.&#xa0;; Début et Fin vont aux extrémités), et Entrée répond avec la touche qui a le focus, exactement comme un clic&#xa0;: la réponse est jugée quand Entrée est relâchée. Dans les parties d’écriture, les flèches passent d’une portée à l’autre parmi les quatre et Entrée en choisit une. Entrée sert aussi à activer ou désactiver une clé, un mode, Réglages ou Résultats, et à presser Statistiques&#xa0;; les flèches haut et bas se déplacent dans la colonne des clés et dans celle des modes, et sur le curseur les flèches choisissent le type de jeu. La barre d’espace lance et arrête toujours la partie, où que soit le focus. Dès que vous utilisez le clavier, le focus est marqué dans la couleur de focus de votre bureau&#xa0;; un clic de souris efface la marque.

Les lecteurs d’écran trouvent chaque commande par son nom&#xa0;: les touches par leur note («&#xa0;do dièse&#xa0;», «&#xa0;ré bémol&#xa0;»), les portées des parties d’écriture comme Portée 1 à Portée 4 (en haut à gauche, en haut à droite, en bas à gauche, en bas à droite) et la question par son texte. Une nouvelle question et une mauvaise réponse sont annoncées avec la question.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>A menu of aids for learning, described on the first tab.</source>
        <translation>Aides à l’entraînement, décrites au premier onglet.</translation>
    </message>
    <message>
        <source>In identification games you can also type the tonic: a letter from A to G, then # for a sharp or a small b for a flat (&quot;F#&quot;, &quot;Bb&quot;). The name shows at the right of the question as you type it; Return or Enter answers with it, wherever the focus is, exactly as a click on that key would. Backspace takes back the last character and Escape the whole name.</source>
        <translation>Dans les parties d’identification, vous pouvez aussi taper la tonique&#xa0;: une syllabe (do, ré ou re, mi, fa, sol, la, si) ou une lettre de A à G (notation anglaise&#xa0;: A = la, B = si, C = do, D = ré, E = mi, F = fa, G = sol), puis # pour un dièse ou un b minuscule pour un bémol («&#xa0;sol#&#xa0;», «&#xa0;sib&#xa0;», «&#xa0;F#&#xa0;»). Le nom s’affiche à droite de la question pendant la frappe&#xa0;; Entrée répond avec lui, où que soit le focus, exactement comme un clic sur cette touche. Retour arrière efface le dernier caractère et Échap le nom entier.</translation>
    </message>
    <message>
        <source>Command+Shift</source>
        <translation>Commande+Maj</translation>
    </message>
    <message>
        <source>Command+Option</source>
        <translation>Commande+Option</translation>
    </message>
    <message>
        <source>Ctrl+Shift</source>
        <translation>Ctrl+Maj</translation>
    </message>
    <message>
        <source>Ctrl+Alt</source>
        <translation>Ctrl+Alt</translation>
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
        <translation>AIDES À L’ENTRAÎNEMENT

Le menu Entraînement de la fenêtre principale propose des aides à l’apprentissage. Toutes sont désactivées au lancement de Velkora, et aucune n’est gardée pour la fois suivante. Avec les bulles d’aide activées, chaque élément du menu s’explique quand le pointeur s’y arrête.

Nommer les touches&#xa0;: le clavier affiche le nom de chaque touche qui peut servir de réponse&#xa0;: le dièse sur la moitié haute et le bémol sur la moitié basse de chaque touche noire, mi♯, fa♭, si♯ et do♭ sur le haut de fa, mi, do et si, les notes naturelles au pied des touches blanches.

Nommer la touche enfoncée&#xa0;: après une mauvaise réponse au clavier, le nom de la touche enfoncée s’affiche sous le XX rouge pendant qu’il clignote, pour voir ce que vous avez confondu.

Montrer la réponse après trois erreurs&#xa0;: après la troisième mauvaise réponse à la même question, la bonne touche (ou, dans les parties d’écriture, la bonne portée) est marquée en vert jusqu’à ce que vous la cliquiez. Chaque réponse reste comptée telle qu’elle a été donnée.

Armures&#xa0;: seules les armures de l’ensemble choisi sont demandées&#xa0;: toutes, celles de 2, 4 ou 6 altérations au plus, les tonalités à dièses ou à bémols (do majeur fait partie de chaque ensemble), dans toutes les clés et tous les modes choisis.

Bilan après une partie chronométrée&#xa0;: à la fin d’une partie de 30 secondes, une petite feuille montre ses réponses, justes et fausses, les réponses justes par minute, leur temps moyen et la tonalité qui a pris le plus de temps. Entrée, Échap ou un clic la referment.

Armures manquées&#xa0;: une fenêtre qui liste chaque armure à laquelle vous avez mal répondu dans cette série, avec sa portée, sa clé, sa tonique et son mode, ses erreurs et ses essais, les plus manquées d’abord. Elle suit la partie tant qu’elle est ouverte&#xa0;; Entrée, Échap ou sa case de fermeture la ferment.</translation>
    </message>
    <message>
        <source>Closes the Stats window; Return or Escape does the same. It opens again where it was, with the options back at their first values.</source>
        <translation>Ferme la fenêtre des statistiques&#xa0;; les touches Entrée et Échap aussi. Elle se rouvre au même endroit, avec les options revenues à leurs valeurs de départ.</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>spoken</comment>
        <extracomment>An entry&apos;s name as screen readers say it, in full where the caption is shortened</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Average Score</source>
        <comment>spoken</comment>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Average Time to 100%</source>
        <translation>Temps moyen pour 100&#xa0;%</translation>
    </message>
    <message>
        <source>Average Score Graph</source>
        <translation>Graphique des scores moyens</translation>
    </message>
    <message>
        <source>Average 100% Time Graph</source>
        <translation>Graphique des temps moyens</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <comment>spoken</comment>
        <translation>Écart de la grille</translation>
    </message>
    <message>
        <source>Numbers Under the Mouse</source>
        <translation>Valeurs sous la souris</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An entry of the instructions as screen readers read it: its name, then its text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>velkora::License</name>
    <message>
        <source>Velkora(R) End User License Agreement</source>
        <translation>Velkora – Licence (MIT)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velkora::MasteryMap</name>
    <message>
        <source>Not practised yet</source>
        <extracomment>A cell of the mastery map that was never answered</extracomment>
        <translation>Pas encore travaillé</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <translation>Réponses : %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Justes au premier essai : %1</translation>
    </message>
    <message>
        <source>Median right time: %1</source>
        <translation>Temps médian des justes : %1</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Dernière fois : %1</translation>
    </message>
    <message>
        <source>Recall now: %1</source>
        <translation>Mémoire actuelle : %1</translation>
    </message>
    <message>
        <source>Next review: due today</source>
        <translation>Prochaine révision : aujourd’hui</translation>
    </message>
    <message>
        <source>Next review: %1</source>
        <translation>Prochaine révision : %1</translation>
    </message>
    <message>
        <source>Recall now:</source>
        <extracomment>The mastery map&apos;s legend, before its scale of colours</extracomment>
        <translation>Mémoire actuelle :</translation>
    </message>
    <message>
        <source>not yet</source>
        <extracomment>The mastery map&apos;s legend: a white cell was never answered</extracomment>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>due today</source>
        <extracomment>The mastery map&apos;s legend: a marked corner is due for review today</extracomment>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, for its figures.</source>
        <extracomment>The mastery map&apos;s details when no cell is pointed at or focused</extracomment>
        <translation>Pointez une case, ou allez-y avec les flèches, pour voir ses chiffres.</translation>
    </message>
    <message>
        <source>Each cell is a key: coloured by how well you recall it now, from red at 50% or less to green at 100%, white if not practised yet, with a dark corner if due for review today. The arrow keys move from cell to cell.</source>
        <extracomment>The mastery map&apos;s legend as screen readers say it</extracomment>
        <translation>Chaque case est une tonalité&#xa0;: colorée selon votre mémoire actuelle, du rouge à 50&#xa0;% ou moins au vert à 100&#xa0;%, blanche si elle n’a pas encore été travaillée, avec un coin sombre si elle est à revoir aujourd’hui. Les flèches vont de case en case.</translation>
    </message>
    <message>
        <source>%1, %2, writing</source>
        <extracomment>A cell of the mastery map&apos;s writing row: the clef in full (&quot;Treble clef&quot;), signature</extracomment>
        <translation>%1, %2, écriture</translation>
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
        <translation>À propos de Velkora</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Contrat de licence </translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Turn Mouse Tips OFF</source>
        <translation>Désactiver les bulles d’aide</translation>
    </message>
    <message>
        <source>Turn Mouse Tips ON</source>
        <translation>Activer les bulles d’aide</translation>
    </message>
</context>
<context>
    <name>velkora::MissedSignaturesWindow</name>
    <message>
        <source>Missed Signatures</source>
        <translation>Armures manquées</translation>
    </message>
    <message>
        <source>The signatures answered wrongly in this series, most missed first.</source>
        <translation>Les armures mal reconnues dans cette série, les plus manquées d’abord.</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonique</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>No wrong answers in this series yet.</source>
        <translation>Aucune mauvaise réponse dans cette série pour l’instant.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velkora::Notes</name>
    <message>
        <source>F flat</source>
        <translation>fa bémol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>do bémol</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>sol bémol</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>ré bémol</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>la bémol</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>mi bémol</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>si bémol</translation>
    </message>
    <message>
        <source>F</source>
        <translation>fa</translation>
    </message>
    <message>
        <source>C</source>
        <translation>do</translation>
    </message>
    <message>
        <source>G</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ré</translation>
    </message>
    <message>
        <source>A</source>
        <translation>la</translation>
    </message>
    <message>
        <source>E</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>B</source>
        <translation>si</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>fa dièse</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>do dièse</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>sol dièse</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>ré dièse</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>la dièse</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>mi dièse</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>si dièse</translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Soprano clef</source>
        <translation>Clé d’ut 1re ligne</translation>
    </message>
    <message>
        <source>Alto clef</source>
        <translation>Clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>Tenor clef</source>
        <translation>Clé d’ut 4e ligne</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeCsv</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Clef</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de jeu</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeHistory</name>
    <message>
        <source>The practice history could not be read.</source>
        <translation>L&apos;historique d&apos;entraînement n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Velkora goes on without recording your answers.</source>
        <translation>Velkora continue sans enregistrer vos réponses.</translation>
    </message>
    <message>
        <source>Recording has stopped; the answers kept so far are safe, and the game goes on.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté ; les réponses gardées jusqu&apos;ici sont en sûreté, et le jeu continue.</translation>
    </message>
    <message>
        <source>Velkora cannot keep a practice history: Qt&apos;s SQLite driver is not installed (Debian package libqt6sql6-sqlite).</source>
        <translation>Velkora ne peut pas tenir d&apos;historique d&apos;entraînement : le pilote SQLite de Qt n&apos;est pas installé (paquet Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The folder for the practice history is missing and could not be made.</source>
        <translation>Le dossier de l&apos;historique d&apos;entraînement manque et n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The folder of the practice history is read-only.</source>
        <translation>Le dossier de l&apos;historique d&apos;entraînement est en lecture seule.</translation>
    </message>
    <message>
        <source>Where the practice history should be there is something that is not a file. Velkora leaves it alone.</source>
        <translation>À la place de l&apos;historique d&apos;entraînement se trouve autre chose qu&apos;un fichier. Velkora n&apos;y touche pas.</translation>
    </message>
    <message>
        <source>The practice history file is larger than a history can be (over 1 GB). Velkora leaves it alone.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement est plus grand qu&apos;un historique ne peut l&apos;être (plus de 1 Go). Velkora n&apos;y touche pas.</translation>
    </message>
    <message>
        <source>The practice history file is read-only.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement est en lecture seule.</translation>
    </message>
    <message>
        <source>The practice history file was damaged and could not be read. Velkora moved it aside, as %1, and started a new history.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement était endommagé et n&apos;a pas pu être lu. Velkora l&apos;a mis de côté, sous le nom %1, et a commencé un nouvel historique.</translation>
    </message>
    <message>
        <source>The practice history file is damaged, and it could not be moved aside. Velkora leaves it as it is.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement est endommagé et n&apos;a pas pu être mis de côté. Velkora le laisse tel quel.</translation>
    </message>
    <message>
        <source>The practice history was written by a newer version of Velkora. Velkora leaves it as it is.</source>
        <translation>L&apos;historique d&apos;entraînement a été écrit par une version plus récente de Velkora. Velkora le laisse tel quel.</translation>
    </message>
    <message>
        <source>The practice history file is a database, but not one of Velkora&apos;s. Velkora leaves it as it is.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement est une base de données, mais pas une de Velkora. Velkora le laisse tel quel.</translation>
    </message>
    <message>
        <source>The practice history file is locked by another program.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>The disk that holds the practice history is full.</source>
        <translation>Le disque qui contient l&apos;historique d&apos;entraînement est plein.</translation>
    </message>
    <message>
        <source>The practice history file was removed or replaced while Velkora was running.</source>
        <translation>Le fichier de l&apos;historique d&apos;entraînement a été supprimé ou remplacé pendant que Velkora tournait.</translation>
    </message>
    <message>
        <source>Velkora could not write to the practice history (%1).</source>
        <translation>Velkora n&apos;a pas pu écrire dans l&apos;historique d&apos;entraînement (%1).</translation>
    </message>
</context>
<context>
    <name>velkora::PracticeMenu</name>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Label the Keys</source>
        <translation>&amp;Nommer les touches</translation>
    </message>
    <message>
        <source>Writes the name of every key on the keyboard: the sharp on the upper and the flat on the lower half of each black key, E♯, F♭, B♯ and C♭ on the upper parts of the white keys.</source>
        <translation>Écrit le nom de chaque touche sur le clavier&#xa0;: le dièse sur la moitié haute et le bémol sur la moitié basse de chaque touche noire, mi♯, fa♭, si♯ et do♭ sur le haut des touches blanches.</translation>
    </message>
    <message>
        <source>&amp;Name the Pressed Key</source>
        <translation>Nommer la touche en&amp;foncée</translation>
    </message>
    <message>
        <source>After a wrong answer on the keyboard, the name of the key you pressed shows under the red mark.</source>
        <translation>Après une mauvaise réponse au clavier, le nom de la touche enfoncée s’affiche sous la marque rouge.</translation>
    </message>
    <message>
        <source>Show the &amp;Answer After Three Misses</source>
        <translation>Montrer la &amp;réponse après trois erreurs</translation>
    </message>
    <message>
        <source>After the third wrong answer to the same question the right key or staff is marked until you click it. Every answer still counts.</source>
        <translation>Après la troisième mauvaise réponse à la même question, la bonne touche ou la bonne portée est marquée jusqu’à ce que vous la cliquiez. Chaque réponse compte toujours.</translation>
    </message>
    <message>
        <source>&amp;Signatures</source>
        <translation>&amp;Armures</translation>
    </message>
    <message>
        <source>S&amp;ummary After a Timed Game</source>
        <translation>&amp;Bilan après une partie chronométrée</translation>
    </message>
    <message>
        <source>When a 30-second game ends, a summary shows its answers, right and wrong, the right answers per minute, their average time and the signature that took longest.</source>
        <translation>À la fin d’une partie de 30 secondes, un bilan montre ses réponses, justes et fausses, les réponses justes par minute, leur temps moyen et la tonalité qui a pris le plus de temps.</translation>
    </message>
    <message>
        <source>&amp;Missed Signatures…</source>
        <translation>Armures &amp;manquées…</translation>
    </message>
    <message>
        <source>Lists the signatures answered wrongly in this series, with their misses and attempts, most missed first.</source>
        <translation>Liste les armures mal reconnues dans cette série, avec leurs erreurs et leurs essais, les plus manquées d’abord.</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>&amp;Progrès…</translation>
    </message>
    <message>
        <source>The kept answers day by day, how well you know each key now and what is due for review.</source>
        <translation>Les réponses gardées jour par jour, votre connaissance actuelle de chaque tonalité et ce qui est à revoir.</translation>
    </message>
    <message>
        <source>Asks only the signatures of the chosen set, in every enabled clef and mode. C major belongs to every set above the line; those below it follow your practice history or your ticks.</source>
        <translation>Ne demande que les armures de l’ensemble choisi, dans toutes les clés et tous les modes choisis. Do majeur fait partie de chaque ensemble au-dessus du trait&#xa0;; ceux du dessous suivent votre historique ou vos coches.</translation>
    </message>
    <message>
        <source>Asks the signatures your practice history says are due for review; when none is due, those you are most likely to have forgotten.</source>
        <translation>Demande les armures que votre historique désigne comme à réviser&#xa0;; quand aucune ne l’est, celles que vous avez le plus de chances d’avoir oubliées.</translation>
    </message>
    <message>
        <source>Asks more often the signatures you missed or answered slowly lately.</source>
        <translation>Demande plus souvent les armures manquées ou trouvées lentement ces derniers temps.</translation>
    </message>
    <message>
        <source>Asks only the signatures you tick, per clef and mode.</source>
        <translation>Ne demande que les armures que vous cochez, par clé et par mode.</translation>
    </message>
    <message>
        <source>&amp;Keep My Progress</source>
        <translation>&amp;Garder mes progrès</translation>
    </message>
    <message>
        <source>Keeps every answer from now on in a practice history on this computer. While it is off, nothing is written.</source>
        <translation>Garde désormais chaque réponse dans un historique d&apos;entraînement sur cet ordinateur. Tant que c&apos;est désactivé, rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>&amp;Forget My Progress…</source>
        <translation>&amp;Oublier mes progrès…</translation>
    </message>
    <message>
        <source>Deletes the practice history, once you have confirmed it.</source>
        <translation>Efface l&apos;historique d&apos;entraînement, une fois que vous l&apos;avez confirmé.</translation>
    </message>
    <message>
        <source>&amp;Export Progress…</source>
        <translation>&amp;Exporter les progrès…</translation>
    </message>
    <message>
        <source>Writes every kept answer to a CSV file, which a spreadsheet opens.</source>
        <translation>Écrit chaque réponse gardée dans un fichier CSV, qu&apos;un tableur ouvre.</translation>
    </message>
</context>
<context>
    <name>velkora::ProgressCommands</name>
    <message>
        <source>one answer</source>
        <translation>une réponse</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>one day</source>
        <translation>un jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>No progress has been kept.</source>
        <translation>Aucun progrès n&apos;a été gardé.</translation>
    </message>
    <message>
        <source>The progress could not be exported: %1</source>
        <translation>Les progrès n&apos;ont pas pu être exportés : %1</translation>
    </message>
    <message>
        <source>Forget My Progress</source>
        <translation>Oublier mes progrès</translation>
    </message>
    <message>
        <source>Your practice history holds %1 from %2 of practice. Forget them all?</source>
        <translation>Votre historique d&apos;entraînement contient %1 sur %2 d&apos;entraînement. Tout oublier ?</translation>
    </message>
    <message>
        <source>They cannot be brought back. To keep a copy, export your progress first.</source>
        <translation>Elles ne pourront pas être récupérées. Pour en garder une copie, exportez d&apos;abord vos progrès.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Velkora progress %1.csv</source>
        <translation>Progrès Velkora %1.csv</translation>
    </message>
    <message>
        <source>Export Progress</source>
        <translation>Exporter les progrès</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velkora::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The Progress window&apos;s totals, each under its figure; two lines of 118 pixels at most</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Justes au premier essai</translation>
    </message>
    <message>
        <source>Median right time</source>
        <translation>Temps médian juste</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Jours d’entraînement</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Jours d’affilée</translation>
    </message>
    <message>
        <source>Due for review today</source>
        <translation>À revoir aujourd’hui</translation>
    </message>
    <message>
        <source>Days:</source>
        <extracomment>The Progress window&apos;s choice of days for the chart</extracomment>
        <translation>Jours :</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>Days shown in the chart</source>
        <extracomment>Description of the chart&apos;s choices of days for screen readers</extracomment>
        <translation>Jours montrés par le graphique</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>365 derniers jours</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Clef:</source>
        <extracomment>The Progress window&apos;s choice of clef for the mastery map</extracomment>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>Clef of the mastery map</source>
        <extracomment>Description of the mastery map&apos;s choices of clef for screen readers</extracomment>
        <translation>Clé de la carte de maîtrise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <extracomment>The chart&apos;s caption: the days it shows</extracomment>
        <translation>Les 30 derniers jours</translation>
    </message>
    <message>
        <source>The last 90 days</source>
        <translation>Les 90 derniers jours</translation>
    </message>
    <message>
        <source>The last 365 days</source>
        <translation>Les 365 derniers jours</translation>
    </message>
    <message>
        <source>No answers kept yet</source>
        <extracomment>The chart&apos;s caption while the history holds no answer</extracomment>
        <translation>Aucune réponse gardée pour l’instant</translation>
    </message>
    <message>
        <source>%1: 1 day of data, since %2</source>
        <extracomment>The chart&apos;s caption when the history is shorter than the days chosen, or All</extracomment>
        <translation>%1 : 1 jour de données, depuis le %2</translation>
    </message>
    <message>
        <source>%1: %2 days of data, since %3</source>
        <translation>%1 : %2 jours de données, depuis le %3</translation>
    </message>
    <message>
        <source>How well you know each key now: %1 clef</source>
        <extracomment>The mastery map&apos;s caption; %1 is the clef&apos;s name as the clef buttons give it</extracomment>
        <translation>Votre connaissance actuelle de chaque tonalité, clé : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A total as screen readers read it, as one: its caption and its figure</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>How well you know each key now: %1</source>
        <extracomment>The mastery map&apos;s caption as screen readers say it; %1 is the clef in full (&quot;Treble clef&quot;)</extracomment>
        <translation>Votre connaissance actuelle de chaque tonalité&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velkora::Settings</name>
    <message>
        <source>Mouse Tips</source>
        <translation>Bulles d’aide</translation>
    </message>
    <message>
        <source>When selected, holding the mouse over a control will show its help box.</source>
        <translation>Si coché, la souris posée sur une commande en affiche l’aide.</translation>
    </message>
    <message>
        <source>Normal Identification</source>
        <translation>Identification normale</translation>
    </message>
    <message>
        <source>Flashed Identification</source>
        <translation>Identification flash</translation>
    </message>
    <message>
        <source>30-Second Identification</source>
        <translation>Identification 30 s</translation>
    </message>
    <message>
        <source>Normal Writing</source>
        <translation>Écriture normale</translation>
    </message>
    <message>
        <source>Flashed Writing</source>
        <translation>Écriture flash</translation>
    </message>
    <message>
        <source>30-Second Writing</source>
        <translation>Écriture 30 s</translation>
    </message>
    <message>
        <source>Game type</source>
        <extracomment>The slider that chooses the game type, as screen readers name it</extracomment>
        <translation>Type de jeu</translation>
    </message>
    <message>
        <source>Normal Identification</source>
        <comment>spoken</comment>
        <translation>Identification normale</translation>
    </message>
    <message>
        <source>Flashed Identification</source>
        <comment>spoken</comment>
        <translation>Identification flash</translation>
    </message>
    <message>
        <source>30-Second Identification</source>
        <comment>spoken</comment>
        <translation>Identification en 30 secondes</translation>
    </message>
    <message>
        <source>Normal Writing</source>
        <comment>spoken</comment>
        <translation>Écriture normale</translation>
    </message>
    <message>
        <source>Flashed Writing</source>
        <comment>spoken</comment>
        <translation>Écriture flash</translation>
    </message>
    <message>
        <source>30-Second Writing</source>
        <comment>spoken</comment>
        <translation>Écriture en 30 secondes</translation>
    </message>
</context>
<context>
    <name>velkora::Settings2</name>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Av. 100% Time:</source>
        <translation>Temps moy.&#xa0;:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Score moy.&#xa0;:</translation>
    </message>
    <message>
        <source>Time to 100%:</source>
        <translation>Temps 100&#xa0;%&#xa0;:</translation>
    </message>
    <message>
        <source>Stats (out of 0)</source>
        <translation>Stats (sur 0)</translation>
    </message>
    <message>
        <source>Running for 0 minutes</source>
        <translation>Ouvert depuis 0 min</translation>
    </message>
    <message>
        <source>Stats (out of %1)</source>
        <translation>Stats (sur %1)</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>The statistics drawer&apos;s button that opens the Stats window</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The Scores drawer&apos;s captions as screen readers say them, in full</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time to 100%</source>
        <translation>Temps pour 100&#xa0;%</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Average time to 100%</source>
        <translation>Temps moyen pour 100&#xa0;%</translation>
    </message>
    <message>
        <source>Stats (out of %1)</source>
        <comment>spoken</comment>
        <extracomment>The Stats button&apos;s caption as screen readers say it, in full</extracomment>
        <translation>Statistiques (sur %1)</translation>
    </message>
    <message>
        <source>Running for %1 minutes</source>
        <comment>spoken</comment>
        <translation>Ouvert depuis %1 minutes</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no figure</comment>
        <extracomment>A figure of the Scores drawer as screen readers say it while there is none yet</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Running for %1 minute</source>
        <comment>spoken</comment>
        <extracomment>The running time as screen readers say it, in full</extracomment>
        <translation>Ouvert depuis %1 minute</translation>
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
        <translation>un bémol</translation>
    </message>
    <message>
        <source>two flats</source>
        <translation>deux bémols</translation>
    </message>
    <message>
        <source>three flats</source>
        <translation>trois bémols</translation>
    </message>
    <message>
        <source>four flats</source>
        <translation>quatre bémols</translation>
    </message>
    <message>
        <source>five flats</source>
        <translation>cinq bémols</translation>
    </message>
    <message>
        <source>six flats</source>
        <translation>six bémols</translation>
    </message>
    <message>
        <source>seven flats</source>
        <translation>sept bémols</translation>
    </message>
    <message>
        <source>one sharp</source>
        <translation>un dièse</translation>
    </message>
    <message>
        <source>two sharps</source>
        <translation>deux dièses</translation>
    </message>
    <message>
        <source>three sharps</source>
        <translation>trois dièses</translation>
    </message>
    <message>
        <source>four sharps</source>
        <translation>quatre dièses</translation>
    </message>
    <message>
        <source>five sharps</source>
        <translation>cinq dièses</translation>
    </message>
    <message>
        <source>six sharps</source>
        <translation>six dièses</translation>
    </message>
    <message>
        <source>seven sharps</source>
        <translation>sept dièses</translation>
    </message>
    <message>
        <source>%1, no sharps or flats</source>
        <extracomment>A staff without accidentals; %1 is the clef (&quot;Treble clef&quot;)</extracomment>
        <translation>%1, sans altération</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A staff with accidentals: %1 the clef, %2 how many (&quot;three flats&quot;), %3 their names in the order they are written (&quot;B flat, E flat, A flat&quot;)</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>velkora::SummarySheet</name>
    <message>
        <source>%1 sec.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Réponses&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Justes&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fausses&#xa0;:</translation>
    </message>
    <message>
        <source>Right answers per minute:</source>
        <translation>Réponses justes par minute&#xa0;:</translation>
    </message>
    <message>
        <source>Average time of a right answer:</source>
        <translation>Temps moyen d’une réponse juste&#xa0;:</translation>
    </message>
    <message>
        <source>Took longest:</source>
        <translation>La plus lente&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time&apos;s up: %1</source>
        <translation>Temps écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 majeur</translation>
    </message>
    <message>
        <source>%1 Dorian</source>
        <translation>%1 dorien</translation>
    </message>
    <message>
        <source>%1 Phrygian</source>
        <translation>%1 phrygien</translation>
    </message>
    <message>
        <source>%1 Lydian</source>
        <translation>%1 lydien</translation>
    </message>
    <message>
        <source>%1 Mixolydian</source>
        <translation>%1 mixolydien</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 mineur</translation>
    </message>
    <message>
        <source>%1 Locrian</source>
        <translation>%1 locrien</translation>
    </message>
    <message>
        <source>treble clef</source>
        <translation>clé de sol</translation>
    </message>
    <message>
        <source>bass clef</source>
        <translation>clé de fa</translation>
    </message>
    <message>
        <source>soprano clef</source>
        <translation>clé d’ut 1re ligne</translation>
    </message>
    <message>
        <source>alto clef</source>
        <translation>clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>tenor clef</source>
        <translation>clé d’ut 4e ligne</translation>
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
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Running for 0 minutes</source>
        <translation>Ouvert depuis 0 min</translation>
    </message>
    <message>
        <source>Running for 1 minute</source>
        <translation>Ouvert depuis 1 min</translation>
    </message>
    <message>
        <source>Running for %1 minutes</source>
        <translation>Ouvert depuis %1 min</translation>
    </message>
    <message>
        <source>Starts a new game. The space bar also starts a game, and resets a running one.</source>
        <translation>Lance une nouvelle partie. La barre d’espace lance aussi une partie et arrête celle en cours.</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>What screen readers call the large red XX shown after a wrong answer</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Staff %1</source>
        <extracomment>A writing staff, by its place: 1 top left, 2 top right, 3 bottom left, 4 bottom right</extracomment>
        <translation>Portée %1</translation>
    </message>
    <message>
        <source>Key signature</source>
        <extracomment>The staff that shows the question in identification games</extracomment>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>The picture of the piano keyboard under the keys</extracomment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <extracomment>Told to screen readers with the question after a wrong answer</extracomment>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Typed answer</source>
        <extracomment>Screen readers&apos; name for the note name being typed as an answer</extracomment>
        <translation>Réponse tapée</translation>
    </message>
    <message>
        <source>Wrong answer: %1</source>
        <extracomment>The same, with the name of the key pressed (the practice aid Name the Pressed Key)</extracomment>
        <translation>Mauvaise réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>The leftmost key of the keyboard; %1 is its note (&quot;C&quot;)</extracomment>
        <translation>%1 grave</translation>
    </message>
    <message>
        <source>high %1</source>
        <extracomment>The rightmost key of the keyboard; %1 is its note (&quot;C&quot;)</extracomment>
        <translation>%1 aigu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken key</comment>
        <extracomment>A key as screen readers say it: %1 the tonic (&quot;E flat&quot;), %2 the mode (&quot;Dorian&quot;)</extracomment>
        <translation>%1 %2</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>spoken writing question</comment>
        <extracomment>A writing question as screen readers say it: %1 the key asked (&quot;E flat Dorian&quot;), %2 the four staves, one after the other</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Time&apos;s up. Answers: %1, right: %2, wrong: %3.</source>
        <extracomment>Said by screen readers as a 30-second game runs out</extracomment>
        <translation>Temps écoulé. Réponses&#xa0;: %1, justes&#xa0;: %2, fausses&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <extracomment>Said by screen readers at a wrong answer: %1 the key pressed (&quot;C sharp&quot;)</extracomment>
        <translation>Faux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2</source>
        <extracomment>Said by screen readers at a wrong answer in writing: %1 the staff chosen (&quot;Staff 3&quot;), %2 the key it shows in the mode asked (&quot;G Dorian&quot;)</extracomment>
        <translation>Faux&#xa0;: %1 est en %2</translation>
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
        <translation>Utilisation&#xa0;: %1 [options]
Velkora entraîne à lire et à écrire les armures&#xa0;: nommer la tonique
d&apos;une armure sur un clavier de piano, ou choisir la portée qui porte une
tonalité donnée, dans cinq clés et sept modes.

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.

</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted:</source>
        <translation>Les options propres à Qt sont acceptées&#xa0;:</translation>
    </message>
</context>
</TS>
