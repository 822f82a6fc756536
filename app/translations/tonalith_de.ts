<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChordKind</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Dominantseptakkord</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Großer Durseptakkord</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Kleiner Mollseptakkord</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Großer Mollseptakkord</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Sekundvorhalt</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Quartvorhalt</translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation>Halbverminderter Septakkord</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Verminderter Septakkord</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>Dur mit Sexte</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Moll mit Sexte</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>Erste Umkehrung</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>Zweite Umkehrung</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>Dritte Umkehrung</translation>
    </message>
</context>
<context>
    <name>Harmony</name>
    <message>
        <source>Authentic cadence</source>
        <translation>Authentischer Ganzschluss</translation>
    </message>
    <message>
        <source>Plagal cadence</source>
        <translation>Plagaler Ganzschluss</translation>
    </message>
    <message>
        <source>Half cadence</source>
        <translation>Halbschluss</translation>
    </message>
    <message>
        <source>Deceptive cadence</source>
        <translation>Trugschluss</translation>
    </message>
    <message>
        <source>Twelve-bar blues</source>
        <translation>Zwölftaktiger Blues</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tonart:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>C&amp;hords:</source>
        <translation>Ak&amp;korde:</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>P&amp;rogression:</source>
        <translation>&amp;Folge:</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Akkordfolge</translation>
    </message>
    <message>
        <source>&amp;Play Progression</source>
        <translation>Folge &amp;spielen</translation>
    </message>
    <message>
        <source>Plays the progression chord by chord, each marked on the staff as it sounds</source>
        <translation>Spielt die Folge Akkord für Akkord und markiert jeden im Notensystem, solange er klingt</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Stops the progression</source>
        <translation>Hält die Folge an</translation>
    </message>
    <message>
        <source>Tonalith Chords in a Key</source>
        <translation>Tonalith Akkorde einer Tonart</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Dreiklänge</translation>
    </message>
    <message>
        <source>Seventh Chords</source>
        <translation>Septakkorde</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1-Dur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1-Moll</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>no ALSA sequencer and no JACK server were found</source>
        <translation>weder ein ALSA-Sequencer noch ein JACK-Server wurde gefunden</translation>
    </message>
    <message>
        <source>no ALSA sequencer was found</source>
        <translation>kein ALSA-Sequencer wurde gefunden</translation>
    </message>
    <message>
        <source>no JACK server runs</source>
        <translation>kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>the program&apos;s MIDI port could not be opened</source>
        <translation>der MIDI-Anschluss des Programms ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>the ALSA sequencer went away; looking for it again</source>
        <translation>der ALSA-Sequencer ist weg; er wird wieder gesucht</translation>
    </message>
    <message>
        <source>the JACK server went away; looking for it again</source>
        <translation>der JACK-Server ist weg; er wird wieder gesucht</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hear and Name</source>
        <translation>Hören und benennen</translation>
    </message>
    <message>
        <source>Read and Name</source>
        <translation>Lesen und benennen</translation>
    </message>
    <message>
        <source>Build the Chord</source>
        <translation>Akkord bilden</translation>
    </message>
    <message>
        <source>Major and Minor</source>
        <translation>Dur und Moll</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septimen</translation>
    </message>
    <message>
        <source>All Six Kinds</source>
        <translation>Alle sechs Arten</translation>
    </message>
    <message>
        <source>Natural Roots</source>
        <translation>Stammtöne</translation>
    </message>
    <message>
        <source>All Twelve Roots</source>
        <translation>Alle zwölf Töne</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>keine Tasten</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Akkord&amp;arten:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Akkordarten</translation>
    </message>
    <message>
        <source>R&amp;oots:</source>
        <translation>&amp;Grundtöne:</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Grundtöne</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Play &amp;Notes One by One</source>
        <translation>Töne &amp;einzeln spielen</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Töne einzeln spielen</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start &amp;Test</source>
        <translation>&amp;Test starten</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test Result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Results by kind</source>
        <translation>Ergebnisse nach Akkordart</translation>
    </message>
    <message>
        <source>What each kind was taken for</source>
        <translation>Wofür jede Akkordart gehalten wurde</translation>
    </message>
    <message>
        <source>Tonalith Practice</source>
        <translation>Tonalith Üben</translation>
    </message>
    <message>
        <source>Which kind of chord do you hear?</source>
        <translation>Welche Akkordart hörst du?</translation>
    </message>
    <message>
        <source>Which chord is written on the staff?</source>
        <translation>Welcher Akkord steht im Notensystem?</translation>
    </message>
    <message>
        <source>Mark its keys, then Check</source>
        <translation>Markiere seine Tasten, dann Prüfen</translation>
    </message>
    <message>
        <source>Plays the chord asked again</source>
        <translation>Spielt den gefragten Akkord noch einmal</translation>
    </message>
    <message>
        <source>Play &amp;Your Answer</source>
        <translation>&amp;Deine Antwort spielen</translation>
    </message>
    <message>
        <source>Plays the chord you answered, to hear it beside the right one</source>
        <translation>Spielt den Akkord deiner Antwort, zum Vergleich mit dem richtigen</translation>
    </message>
    <message>
        <source>Play Your Answer</source>
        <translation>Deine Antwort spielen</translation>
    </message>
    <message>
        <source>Plays the chord&apos;s notes from the lowest up</source>
        <translation>Spielt die Töne des Akkords vom tiefsten an aufwärts</translation>
    </message>
    <message>
        <source>Ten questions, judged together at the end</source>
        <translation>Zehn Fragen, am Ende gemeinsam bewertet</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>Test &amp;stoppen</translation>
    </message>
    <message>
        <source>Ends the test; none of its answers is counted</source>
        <translation>Beendet den Test; keine seiner Antworten wird gezählt</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Test stoppen</translation>
    </message>
    <message>
        <source>Missed chords and your answers</source>
        <translation>Verfehlte Akkorde und deine Antworten</translation>
    </message>
    <message>
        <source>Every figure counts first tries: a missed chord that comes back is practised again but counted once. A test counts once it is over.</source>
        <translation>Jede Zahl zählt nur erste Versuche: Ein verfehlter Akkord, der wiederkommt, wird noch einmal geübt, aber nur einmal gezählt. Ein Test zählt, sobald er vorbei ist.</translation>
    </message>
    <message>
        <source>What each kind was taken for: the kind asked down, the answer across</source>
        <translation>Wofür jede Akkordart gehalten wurde: gefragte Art nach unten, Antwort nach rechts</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Bilde %1</translation>
    </message>
    <message>
        <source>Checks the keys marked</source>
        <translation>Prüft die markierten Tasten</translation>
    </message>
    <message>
        <source>Asks the next question</source>
        <translation>Stellt die nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Inversions:</source>
        <translation>&amp;Umkehrungen:</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Umkehrungen</translation>
    </message>
    <message>
        <source>Results by inversion</source>
        <translation>Ergebnisse nach Umkehrung</translation>
    </message>
    <message>
        <source>Which inversion of %1 is this?</source>
        <translation>Welche Umkehrung von %1 ist das?</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in root position</source>
        <translation>%1 — dieselben Töne wie %2 in Grundstellung</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in first inversion</source>
        <translation>%1 — dieselben Töne wie %2 in erster Umkehrung</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in second inversion</source>
        <translation>%1 — dieselben Töne wie %2 in zweiter Umkehrung</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in third inversion</source>
        <translation>%1 — dieselben Töne wie %2 in dritter Umkehrung</translation>
    </message>
    <message>
        <source>Name the Inversion</source>
        <translation>Umkehrung benennen</translation>
    </message>
    <message>
        <source>Diminished and Augmented</source>
        <translation>Vermindert und übermäßig</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Vorhalte</translation>
    </message>
    <message>
        <source>All Triads</source>
        <translation>Alle Dreiklänge</translation>
    </message>
    <message>
        <source>All Sevenths</source>
        <translation>Alle Septakkorde</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Mit Sexte</translation>
    </message>
    <message>
        <source>Every Kind</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>With Inversions</source>
        <translation>Mit Umkehrungen</translation>
    </message>
    <message>
        <source>Results by kind: the kind asked down; how often it was asked and answered right across</source>
        <translation>Ergebnisse nach Akkordart: gefragte Art nach unten; wie oft gefragt und richtig beantwortet nach rechts</translation>
    </message>
    <message>
        <source>Most frequent mistakes</source>
        <translation>Häufigste Fehler</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked and answered right across</source>
        <translation>Ergebnisse nach Umkehrung: gefragte Umkehrung nach unten; wie oft gefragt und richtig beantwortet nach rechts</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked, answered right, and named as each inversion across</source>
        <translation>Ergebnisse nach Umkehrung: gefragte Umkehrung nach unten; wie oft gefragt, richtig beantwortet und als welche Umkehrung benannt nach rechts</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Shows the question and your answers</source>
        <translation>Zeigt die Frage und deine Antworten</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>Shows the figures of the exercise and the level chosen</source>
        <translation>Zeigt die Ergebnisse der gewählten Übung und Akkordarten</translation>
    </message>
    <message>
        <source>Practice in a key</source>
        <translation>Üben in einer Tonart</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Kadenzen</translation>
    </message>
    <message>
        <source>Ke&amp;ys:</source>
        <translation>Tona&amp;rten:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonarten</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>T&amp;onart:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Rea&amp;d on the staff</source>
        <translation>Im Notensystem &amp;lesen</translation>
    </message>
    <message>
        <source>Shows the degree asked on the grand staff instead of playing it</source>
        <translation>Zeigt die gefragte Stufe im Klaviersystem, statt sie zu spielen</translation>
    </message>
    <message>
        <source>Read on the staff</source>
        <translation>Im Notensystem lesen</translation>
    </message>
    <message>
        <source>Plays the key and the chords asked again</source>
        <translation>Spielt die Tonart und die gefragten Akkorde noch einmal</translation>
    </message>
    <message>
        <source>Results by numeral</source>
        <translation>Ergebnisse nach Stufe</translation>
    </message>
    <message>
        <source>What each numeral was taken for</source>
        <translation>Wofür jede Stufe gehalten wurde</translation>
    </message>
    <message>
        <source>Which degree of %1 do you hear?</source>
        <translation>Welche Stufe von %1 hörst du?</translation>
    </message>
    <message>
        <source>Which degree of %1 is written on the staff?</source>
        <translation>Welche Stufe von %1 steht im Notensystem?</translation>
    </message>
    <message>
        <source>Which cadence in %1 do you hear?</source>
        <translation>Welche Kadenz in %1 hörst du?</translation>
    </message>
    <message>
        <source>Name each chord in %1 after the tonic</source>
        <translation>Benenne jeden Akkord in %1 nach der Tonika</translation>
    </message>
    <message>
        <source>Test over: %1 of %2 right</source>
        <translation>Test beendet: %1 von %2 richtig</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>You answered %1.</source>
        <translation>Deine Antwort: %1.</translation>
    </message>
    <message>
        <source>At this level: %1 of %2 right. In this exercise: %3 of %4.</source>
        <translation>Auf diesem Niveau: %1 von %2 richtig. In dieser Übung: %3 von %4.</translation>
    </message>
    <message>
        <source>Results by numeral: the numeral asked down; how often it was asked and answered right across</source>
        <translation>Ergebnisse nach Stufe: die gefragte Stufe nach unten; wie oft sie gefragt und richtig beantwortet wurde nach rechts</translation>
    </message>
    <message>
        <source>Results by cadence: the cadence asked down; how often it was asked and answered right across</source>
        <translation>Ergebnisse nach Kadenz: die gefragte Kadenz nach unten; wie oft sie gefragt und richtig beantwortet wurde nach rechts</translation>
    </message>
    <message>
        <source>What each numeral was taken for: the numeral asked down, the answer across</source>
        <translation>Wofür jede Stufe gehalten wurde: die gefragte Stufe nach unten, die Antwort nach rechts</translation>
    </message>
    <message>
        <source>What each cadence was taken for: the cadence asked down, the answer across</source>
        <translation>Wofür jede Kadenz gehalten wurde: die gefragte Kadenz nach unten, die Antwort nach rechts</translation>
    </message>
    <message>
        <source>Name the Degree</source>
        <translation>Stufe benennen</translation>
    </message>
    <message>
        <source>Name the Cadence</source>
        <translation>Kadenz benennen</translation>
    </message>
    <message>
        <source>Hear the Progression</source>
        <translation>Folge hören</translation>
    </message>
    <message>
        <source>Primary triads</source>
        <translation>Hauptdreiklänge</translation>
    </message>
    <message>
        <source>All diatonic triads</source>
        <translation>Alle leitereigenen Dreiklänge</translation>
    </message>
    <message>
        <source>With sevenths</source>
        <translation>Mit Septakkorden</translation>
    </message>
    <message>
        <source>Minor keys</source>
        <translation>Molltonarten</translation>
    </message>
    <message>
        <source>With inversions</source>
        <translation>Mit Umkehrungen</translation>
    </message>
    <message>
        <source>One key</source>
        <translation>Eine Tonart</translation>
    </message>
    <message>
        <source>Up to two sharps or flats</source>
        <translation>Bis zu zwei Kreuzen oder Bs</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Alle Tonarten</translation>
    </message>
    <message>
        <source>Which cadence in %1 is written on the staff?</source>
        <translation>Welche Kadenz in %1 steht im Notensystem?</translation>
    </message>
    <message>
        <source>Name each chord in %1 written on the staff</source>
        <translation>Benenne jeden Akkord in %1 im Notensystem</translation>
    </message>
    <message>
        <source>Missed questions and your answers</source>
        <translation>Verfehlte Fragen und deine Antworten</translation>
    </message>
    <message>
        <source>%1 taken for %2: once</source>
        <translation>%1 für %2 gehalten: einmal</translation>
    </message>
    <message>
        <source>%1 taken for %2: %3 times</source>
        <translation>%1 für %2 gehalten: %3-mal</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Noch keine Fehler auf diesem Niveau</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>&amp;Lernende:</translation>
    </message>
    <message>
        <source>Whose answers the practice record keeps</source>
        <translation>Wessen Antworten das Übungsprotokoll aufbewahrt</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Lernende verwalten</translation>
    </message>
    <message>
        <source>Adds, renames or forgets a learner</source>
        <translation>Fügt Lernende hinzu, benennt sie um oder vergisst sie</translation>
    </message>
    <message>
        <source>Pro&amp;gress…</source>
        <translation>Fortsc&amp;hritt…</translation>
    </message>
    <message>
        <source>Shows the learner&apos;s practice day by day and how much of each chord is learned</source>
        <translation>Zeigt das Üben Tag für Tag und wie viel von jedem Akkord gelernt ist</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Today&apos;s Review</source>
        <translation>Heutige Wiederholung</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Questions answered</source>
        <translation>Beantwortete Fragen</translation>
    </message>
    <message>
        <source>Right at first try (%)</source>
        <translation>Auf Anhieb richtig (%)</translation>
    </message>
    <message>
        <source>Median time to answer (s)</source>
        <translation>Median der Antwortzeit (s)</translation>
    </message>
    <message>
        <source>All inversions</source>
        <translation>Alle Umkehrungen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Gezeigte Tage</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Saves the answers as a spreadsheet&apos;s table, or a summary of one page as PDF</source>
        <translation>Speichert die Antworten als Tabelle für eine Tabellenkalkulation oder eine Zusammenfassung auf einer Seite als PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Day by Day</source>
        <translation>Tag für Tag</translation>
    </message>
    <message>
        <source>Questions answered and right at first try</source>
        <translation>Beantwortete Fragen und beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Chart of questions answered and right at first try</source>
        <translation>Diagramm der beantworteten Fragen und der beim ersten Versuch richtigen</translation>
    </message>
    <message>
        <source>The table of the days under the charts holds the same figures</source>
        <translation>Die Tabelle der Tage unter den Diagrammen enthält dieselben Zahlen</translation>
    </message>
    <message>
        <source>Median time to answer</source>
        <translation>Median der Antwortzeit</translation>
    </message>
    <message>
        <source>Chart of the median time to answer</source>
        <translation>Diagramm des Medians der Antwortzeit</translation>
    </message>
    <message>
        <source>Day by day: the day down; the questions answered, the share right at first try and the median time to answer across</source>
        <translation>Tag für Tag: der Tag nach unten; die beantworteten Fragen, der Anteil beim ersten Versuch richtig und der Median der Antwortzeit nach rechts</translation>
    </message>
    <message>
        <source>Day by day</source>
        <translation>Tag für Tag</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>Share learned by kind and inversion</source>
        <translation>Gelernter Anteil nach Akkordart und Umkehrung</translation>
    </message>
    <message>
        <source>Chart of the share learned by kind and inversion</source>
        <translation>Diagramm des gelernten Anteils nach Akkordart und Umkehrung</translation>
    </message>
    <message>
        <source>The table under the chart holds the same figures</source>
        <translation>Die Tabelle unter dem Diagramm enthält dieselben Zahlen</translation>
    </message>
    <message>
        <source>Learned means a chance of recall today above 90%. The kind down; its chords practised, those learned, and the share learned of the kind and of each inversion across</source>
        <translation>Gelernt heißt: Die Chance, sich heute zu erinnern, liegt über 90 %. Die Akkordart nach unten; ihre geübten Akkorde, die gelernten und der gelernte Anteil der Akkordart und jeder Umkehrung nach rechts</translation>
    </message>
    <message>
        <source>Learned by kind</source>
        <translation>Gelernt nach Akkordart</translation>
    </message>
    <message>
        <source>Confusions of All Time</source>
        <translation>Verwechslungen seit Beginn</translation>
    </message>
    <message>
        <source>Confusions of all time</source>
        <translation>Verwechslungen seit Beginn</translation>
    </message>
    <message>
        <source>Tonalith Progress</source>
        <translation>Tonalith Fortschritt</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Seit Beginn</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Right at First Try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Share Right</source>
        <translation>Anteil richtig</translation>
    </message>
    <message>
        <source>Median Time</source>
        <translation>Median der Zeit</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Share Learned</source>
        <translation>Anteil gelernt</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>What was given for what, the 100 most frequent of all time, the most frequent first: the right answer and the answer given down; the exercise and how often across</source>
        <translation>Was wofür geantwortet wurde, die 100 häufigsten seit Beginn, das Häufigste zuerst: die richtige und die gegebene Antwort nach unten; die Übung und wie oft nach rechts</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The practice record could not be read. It was put aside as %1, and a new one was begun.</source>
        <translation>Das Übungsprotokoll ließ sich nicht lesen. Es wurde als %1 beiseitegelegt, und ein neues wurde begonnen.</translation>
    </message>
    <message>
        <source>The practice record was written by a newer version of Tonalith. It is shown as it is, but the answers of this sitting are not kept.</source>
        <translation>Das Übungsprotokoll stammt von einer neueren Version von Tonalith. Es wird gezeigt, wie es ist, aber die Antworten dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The practice record cannot be written now. Your answers are kept in memory and written as soon as it can be.</source>
        <translation>Das Übungsprotokoll kann gerade nicht geschrieben werden. Deine Antworten werden im Speicher behalten und geschrieben, sobald es wieder geht.</translation>
    </message>
    <message>
        <source>The practice record can be written again: the answers kept in memory have been written.</source>
        <translation>Das Übungsprotokoll kann wieder geschrieben werden: Die im Speicher behaltenen Antworten sind geschrieben.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the synthesizer could not start</source>
        <translation>der Synthesizer konnte nicht starten</translation>
    </message>
    <message>
        <source>no SoundFont was found</source>
        <translation>es wurde kein SoundFont gefunden</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>der SoundFont konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>no audio output was found</source>
        <translation>es wurde keine Audioausgabe gefunden</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source> double flat</source>
        <translation> doppel-b</translation>
    </message>
    <message>
        <source> flat</source>
        <translation> b</translation>
    </message>
    <message>
        <source> sharp</source>
        <translation> Kreuz</translation>
    </message>
    <message>
        <source> double sharp</source>
        <translation> Doppelkreuz</translation>
    </message>
    <message>
        <source> marked</source>
        <translation> markiert</translation>
    </message>
    <message>
        <source>no keys marked</source>
        <translation>keine Tasten markiert</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>keine Noten</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Key signature:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>No key signature</source>
        <translation>Keine Vorzeichen</translation>
    </message>
    <message>
        <source>(current chord)</source>
        <translation>(aktueller Akkord)</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Asked</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Per cent right</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Wrong Root</source>
        <translation>Falscher Grundton</translation>
    </message>
    <message>
        <source>Answered with a wrong root</source>
        <translation>Mit falschem Grundton beantwortet</translation>
    </message>
    <message>
        <source>No Chord</source>
        <translation>Kein Akkord</translation>
    </message>
    <message>
        <source>Built keys that make no chord of these kinds</source>
        <translation>Gebildete Tasten, die keinen Akkord dieser Arten ergeben</translation>
    </message>
</context>
<context>
    <name>Tonalith</name>
    <message>
        <source>Hello, and thank you for trying this program. It is free of charge: I wrote it for music teachers and their students, because I believe that learning music should be free for everyone who wants to learn. One day I may enable the transposition commands that are hidden in the program, and add sound, a second staff and a second keyboard. If the program helps you, please consider a donation of any amount through the links below, or simply send me an e-mail to say thanks; either one keeps me writing programs like this.</source>
        <translation>Hallo, und danke, dass du dieses Programm ausprobierst. Es ist kostenlos: Ich habe es für Musiklehrerinnen und Musiklehrer und ihre Schüler geschrieben, weil ich finde, dass Musiklernen für alle frei sein sollte, die lernen möchten. Eines Tages schalte ich vielleicht die im Programm versteckten Transpositionsbefehle frei und füge Klang, ein zweites Notensystem und eine zweite Tastatur hinzu. Wenn dir das Programm hilft, denk bitte über eine Spende in beliebiger Höhe über die Links unten nach, oder schreib mir einfach eine E-Mail als Dankeschön; beides hilft mir, weiter solche Programme zu schreiben.</translation>
    </message>
    <message>
        <source>(Remember: All major chords start at the root note, count 4 for the 2nd note of the chord, then count 3 from there for the 3rd note of the chord. Minor chords are the opposite; start at the root note, count 3 for the 2nd note of the chord, then count 4 from there for the 3rd note. There, I just taught you how to teach yourself every major and minor chord in the world).</source>
        <translation>(Merke: Alle Durakkorde beginnen beim Grundton; zähle 4 Halbtöne weiter zum 2. Ton des Akkords, dann von dort 3 weiter zum 3. Ton des Akkords. Bei Mollakkorden ist es umgekehrt: Beginne beim Grundton, zähle 3 weiter zum 2. Ton des Akkords, dann von dort 4 weiter zum 3. Ton. So, jetzt weißt du, wie du dir selbst jeden Dur- und Mollakkord der Welt beibringst).</translation>
    </message>
    <message>
        <source>Tonalith banner</source>
        <translation>Tonalith-Banner</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>All Rights Reserved</source>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>Email me here:</source>
        <translation>Schreib mir hier:</translation>
    </message>
    <message>
        <source>Make donations to the above email address, here:</source>
        <translation>Spenden an die obige E-Mail-Adresse, hier:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Some 7th chords represented on the staff may appear to be missing a note. For example, when a chord calls for a G and a G#, the notes will occupy the same space and the &quot;#&quot; sign will appear.</source>
        <translation>Bei manchen Septakkorden scheint im Notensystem ein Ton zu fehlen. Verlangt ein Akkord zum Beispiel ein G und ein Gis, stehen beide Noten an derselben Stelle, und das Zeichen &quot;#&quot; erscheint.</translation>
    </message>
    <message>
        <source>Root Note</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Select root note of chord</source>
        <translation>Grundton des Akkords wählen</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Enable Sevenths</source>
        <translation>Septimen zeigen</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septimen</translation>
    </message>
    <message>
        <source>Which seventh the chord adds</source>
        <translation>Welche Septime der Akkord hinzunimmt</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Septime</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>gr. Septime</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Akkordname</translation>
    </message>
    <message>
        <source>The name of the chord on display</source>
        <translation>Der Name des angezeigten Akkords</translation>
    </message>
    <message>
        <source>Notes of Chord</source>
        <translation>Töne des Akkords</translation>
    </message>
    <message>
        <source>The notes of the chord on display</source>
        <translation>Die Töne des angezeigten Akkords</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Why a seventh chord can show fewer note heads than notes</source>
        <translation>Warum ein Septakkord weniger Notenköpfe als Töne zeigen kann</translation>
    </message>
    <message>
        <source>Black keys</source>
        <translation>Schwarze Tasten</translation>
    </message>
    <message>
        <source>The names of the black keys</source>
        <translation>Die Namen der schwarzen Tasten</translation>
    </message>
    <message>
        <source>White keys</source>
        <translation>Weiße Tasten</translation>
    </message>
    <message>
        <source>The names of the white keys</source>
        <translation>Die Namen der weißen Tasten</translation>
    </message>
    <message>
        <source>Staff positions</source>
        <translation>Notenlinien</translation>
    </message>
    <message>
        <source>The letter of each line and space of the staff</source>
        <translation>Der Name jeder Linie und jedes Zwischenraums des Notensystems</translation>
    </message>
    <message>
        <source>Transposed Chord Name</source>
        <translation>Transponierter Akkord</translation>
    </message>
    <message>
        <source>The name of the chord moved to the chosen key</source>
        <translation>Der Name des Akkords in der gewählten Tonart</translation>
    </message>
    <message>
        <source>Notes of Trasposed Chord</source>
        <translation>Töne des transp. Akkords</translation>
    </message>
    <message>
        <source>The notes of the chord moved to the chosen key</source>
        <translation>Die Töne des Akkords in der gewählten Tonart</translation>
    </message>
    <message>
        <source>From Key of:</source>
        <translation>Von Tonart:</translation>
    </message>
    <message>
        <source>To Key of:</source>
        <translation>Nach Tonart:</translation>
    </message>
    <message>
        <source>Expands/Hides window</source>
        <translation>Erweitert das Fenster / blendet aus</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponieren</translation>
    </message>
    <message>
        <source>Transposes key of chord selected</source>
        <translation>Transponiert den gewählten Akkord in die Tonart</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Akkord spielen</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Töne einzeln spielen</translation>
    </message>
    <message>
        <source>Play Transposed Chord</source>
        <translation>Transponierten Akkord spielen</translation>
    </message>
    <message>
        <source>Sound on Chord Change</source>
        <translation>Klang beim Akkordwechsel</translation>
    </message>
    <message>
        <source>Spell as in Music Theory</source>
        <translation>Wie in der Musiktheorie schreiben</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Practice Chords…</source>
        <translation>Akkorde üben…</translation>
    </message>
    <message>
        <source>English (C D E F G A B, B♭)</source>
        <translation>Englisch (C D E F G A B, B♭)</translation>
    </message>
    <message>
        <source>German (C D E F G A H, B)</source>
        <translation>Deutsch (C D E F G A H, B)</translation>
    </message>
    <message>
        <source>Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>Feste Do (Do Re Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>&amp;Enable Transpose &gt;&gt;</source>
        <translation>T&amp;ransponieren &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Hide Transpose &lt;&lt;</source>
        <translation>&amp;Ausblenden &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to play the chord</source>
        <translation>Klicken, um den Akkord zu spielen</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Chord Kind</source>
        <translation>Akkordart</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Umkehrung</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>Root note of the chord</source>
        <translation>Grundton des Akkords</translation>
    </message>
    <message>
        <source>Sound the Keys I Play</source>
        <translation>Gespielte Tasten erklingen lassen</translation>
    </message>
    <message>
        <source>Chords in a Key…</source>
        <translation>Akkorde einer Tonart…</translation>
    </message>
</context>
<context>
    <name>tonalith::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>tonalith::AnswerPad</name>
    <message>
        <source>Answers %1 (%2)</source>
        <translation>Antwortet %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>the key that answers, then the answer</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Shift+%1, or %1 then #</source>
        <translation>Umschalt+%1, oder %1 und dann #</translation>
    </message>
    <message>
        <source>%1 then b</source>
        <translation>%1 und dann b</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, oder </translation>
    </message>
    <message>
        <source>%1; the keys are the English letters C D E F G A B</source>
        <translation>%1; die Tasten sind die englischen Buchstaben C D E F G A B</translation>
    </message>
</context>
<context>
    <name>tonalith::ChordMenu</name>
    <message>
        <source>Sound is off: </source>
        <translation>Klang ist aus: </translation>
    </message>
    <message>
        <source>MIDI is off: %1</source>
        <translation>MIDI ist aus: %1</translation>
    </message>
    <message>
        <source>MIDI is starting</source>
        <translation>MIDI startet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Any keyboard can play into “%1” (%2)</source>
        <translation>Jede Tastatur kann in „%1“ spielen (%2)</translation>
    </message>
</context>
<context>
    <name>tonalith::GrandStaffView</name>
    <message>
        <source>Grand staff</source>
        <translation>Klaviersystem</translation>
    </message>
</context>
<context>
    <name>tonalith::KeyWindow</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Plays %1</source>
        <translation>Spielt %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a chord of %2</source>
        <translation>%1 ist kein Akkord von %2</translation>
    </message>
    <message>
        <source>Play a chord on a MIDI keyboard to see what it is in the key</source>
        <translation>Spiele einen Akkord auf einem MIDI-Keyboard, um zu sehen, was er in der Tonart ist</translation>
    </message>
</context>
<context>
    <name>tonalith::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Keyboard, at %1%2</source>
        <translation>Tastatur, bei %1%2</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>Keyboard, at %1 in octave %2%3</source>
        <translation>Tastatur, bei %1 in Oktave %2%3</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerChoice</name>
    <message>
        <source>Unnamed Learner</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>A learner&apos;s name needs at least one letter or sign besides blanks.</source>
        <translation>Ein Name braucht außer Leerzeichen mindestens ein Zeichen.</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>Ein Name hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Another learner is called “%1”.</source>
        <translation>Jemand anderes heißt schon „%1“.</translation>
    </message>
    <message>
        <source>This learner is no longer in the practice record.</source>
        <translation>Diese Person steht nicht mehr im Übungsprotokoll.</translation>
    </message>
    <message>
        <source>The practice record cannot be changed now.</source>
        <translation>Das Übungsprotokoll kann gerade nicht geändert werden.</translation>
    </message>
    <message>
        <source>&amp;New Learner…</source>
        <translation>&amp;Neue Person…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Forget This Learner…</source>
        <translation>Diese Person &amp;vergessen…</translation>
    </message>
    <message>
        <source>New Learner</source>
        <translation>Neue Person</translation>
    </message>
    <message>
        <source>The new learner&apos;s name:</source>
        <translation>Name der neuen Person:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Person umbenennen</translation>
    </message>
    <message>
        <source>The new name of “%1”:</source>
        <translation>Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>Forget Learner</source>
        <translation>Person vergessen</translation>
    </message>
    <message>
        <source>Forget the learner “%1”?</source>
        <translation>„%1“ vergessen?</translation>
    </message>
    <message>
        <source>This deletes the judged answers of “%1” (%2 in all) and their review schedule from the practice record. This cannot be undone.</source>
        <translation>Damit werden die bewerteten Antworten von „%1“ (insgesamt %2) und der Wiederholungsplan aus dem Übungsprotokoll gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>“%1” is not forgotten: the practice record cannot be changed now.</source>
        <translation>„%1“ wurde nicht vergessen: Das Übungsprotokoll kann gerade nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerNameDialog</name>
    <message>
        <source>Learner&apos;s name</source>
        <translation>Name der Person</translation>
    </message>
</context>
<context>
    <name>tonalith::MainWindow</name>
    <message>
        <source>Keys held: %1, no chord the program knows</source>
        <translation>Gehaltene Tasten: %1, kein Akkord, den das Programm kennt</translation>
    </message>
</context>
<context>
    <name>tonalith::MidiKeyboard</name>
    <message>
        <source>the MIDI library could not be opened (%1)</source>
        <translation>die MIDI-Bibliothek ließ sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the MIDI library is of another version</source>
        <translation>die MIDI-Bibliothek hat eine andere Version</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWindow</name>
    <message>
        <source>Hear and Name needs sound, which is off: </source>
        <translation>Hören und benennen braucht Klang, der aus ist: </translation>
    </message>
    <message>
        <source>Sound is off; the next chord played tries again: </source>
        <translation>Der Klang ist aus; der nächste gespielte Akkord versucht es erneut: </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Statistics part</source>
        <translation>Statistikbereich</translation>
    </message>
    <message>
        <source>The progress could not be shown: its library could not be opened (%1).</source>
        <translation>Der Fortschritt kann nicht gezeigt werden: Seine Bibliothek ließ sich nicht öffnen (%1).</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWords</name>
    <message>
        <source>Test over</source>
        <translation>Test vorbei</translation>
    </message>
    <message>
        <source>Test: question %1 of %2</source>
        <translation>Test: Frage %1 von %2</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Not quite</source>
        <translation>Nicht ganz</translation>
    </message>
    <message>
        <source>The keys %1 make no chord of these kinds: play a chord to answer.</source>
        <translation>Die Tasten %1 ergeben keinen Akkord dieser Arten: Spiele einen Akkord, um zu antworten.</translation>
    </message>
    <message>
        <source>Answer taken: %1</source>
        <translation>Antwort angenommen: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It was %1. Your answer: %2</source>
        <translation>Gefragt war %1. Deine Antwort: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Test stopped: nothing counted</source>
        <translation>Test abgebrochen: nichts gezählt</translation>
    </message>
    <message>
        <source>no chord (%1)</source>
        <translation>kein Akkord (%1)</translation>
    </message>
    <message>
        <source>%1 (%2),
your answer: %3</source>
        <translation>%1 (%2),
deine Antwort: %3</translation>
    </message>
    <message>
        <source>Today&apos;s review is done.</source>
        <translation>Die heutige Wiederholung ist fertig.</translation>
    </message>
    <message>
        <source>One chord to review today</source>
        <translation>Heute ein Akkord zu wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>%n chords to review today</source>
        <translation>
            <numerusform>Heute %n Akkord zu wiederholen</numerusform>
            <numerusform>Heute %n Akkorde zu wiederholen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to review today.</source>
        <translation>Heute gibt es nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>dddd, d MMMM</source>
        <extracomment>The format of a day within the year, as QLocale writes it: &quot;Tuesday, 22 December&quot;.</extracomment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>%1 The next review is on %2.</source>
        <translation>%1 Die nächste Wiederholung ist am %2.</translation>
    </message>
</context>
<context>
    <name>tonalith::ProgressWindow</name>
    <message>
        <source>Learner: %1</source>
        <translation>Lernende Person: %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 learned</source>
        <translation>%1, %2: %3 von %4 gelernt</translation>
    </message>
    <message>
        <source>Least learned</source>
        <translation>Am wenigsten gelernt</translation>
    </message>
    <message>
        <source>No chords practised yet</source>
        <translation>Noch keine Akkorde geübt</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Learner not named</source>
        <translation>Noch ohne Namen</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1: %2 questions answered, %3 right at first try (%4).</source>
        <translation>%1: %2 Fragen beantwortet, %3 beim ersten Versuch richtig (%4).</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 als %2 beantwortet</translation>
    </message>
    <message>
        <source>Answers for a spreadsheet (*.csv)</source>
        <translation>Antworten für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Summary of one page (*.pdf)</source>
        <translation>Zusammenfassung auf einer Seite (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>tonalith::SoundWorker</name>
    <message>
        <source>the sound library could not be opened (%1)</source>
        <translation>die Klangbibliothek konnte nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the sound library is of another version</source>
        <translation>die Klangbibliothek hat eine andere Version</translation>
    </message>
    <message>
        <source>the audio output was lost</source>
        <translation>die Audioausgabe ging verloren</translation>
    </message>
</context>
<context>
    <name>tonalith::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>The chord is not written in this exercise</source>
        <translation>Der Akkord wird in dieser Übung nicht notiert</translation>
    </message>
</context>
<context>
    <name>tonalith::StatisticsView</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Named %1</source>
        <translation>Als %1 benannt</translation>
    </message>
    <message>
        <source>Right answers in a row: %1 (best %2)</source>
        <translation>Richtige Antworten in Folge: %1 (Bestwert %2)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 asked, answered %2: %3</source>
        <translation>%1 gefragt, als %2 beantwortet: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 right (%5). %1 at every level: %6 of %7 right (%8). All exercises: %9 of %10 right (%11).</source>
        <translation>%1, %2: %3 von %4 richtig (%5). %1 in allen Akkordarten: %6 von %7 richtig (%8). Alle Übungen: %9 von %10 richtig (%11).</translation>
    </message>
    <message>
        <source>%1 with a wrong root</source>
        <translation>%1 mit falschem Grundton</translation>
    </message>
    <message>
        <source>%1 built as no chord</source>
        <translation>%1 als kein Akkord gebildet</translation>
    </message>
    <message>
        <source>%1 taken for %2</source>
        <translation>%1 für %2 gehalten</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Noch keine Fehler in diesen Akkordarten</translation>
    </message>
</context>
</TS>
