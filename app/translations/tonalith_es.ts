<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChordKind</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Séptima de dominante</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Menor séptima</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Menor séptima mayor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Segunda suspendida</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Cuarta suspendida</translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation>Séptima semidisminuida</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Séptima disminuida</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>Sexta añadida</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Menor sexta añadida</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>Primera inversión</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>Segunda inversión</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>Tercera inversión</translation>
    </message>
</context>
<context>
    <name>Harmony</name>
    <message>
        <source>Authentic cadence</source>
        <translation>Cadencia auténtica</translation>
    </message>
    <message>
        <source>Plagal cadence</source>
        <translation>Cadencia plagal</translation>
    </message>
    <message>
        <source>Half cadence</source>
        <translation>Semicadencia</translation>
    </message>
    <message>
        <source>Deceptive cadence</source>
        <translation>Cadencia rota</translation>
    </message>
    <message>
        <source>Twelve-bar blues</source>
        <translation>Blues de doce compases</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>T&amp;onalidad:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>C&amp;hords:</source>
        <translation>&amp;Acordes:</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>P&amp;rogression:</source>
        <translation>&amp;Progresión:</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresión</translation>
    </message>
    <message>
        <source>&amp;Play Progression</source>
        <translation>&amp;Tocar progresión</translation>
    </message>
    <message>
        <source>Plays the progression chord by chord, each marked on the staff as it sounds</source>
        <translation>Toca la progresión acorde por acorde, cada uno marcado en el pentagrama mientras suena</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stops the progression</source>
        <translation>Detiene la progresión</translation>
    </message>
    <message>
        <source>Tonalith Chords in a Key</source>
        <translation>Tonalith Acordes de una tonalidad</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríadas</translation>
    </message>
    <message>
        <source>Seventh Chords</source>
        <translation>Acordes de séptima</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 mayor</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 menor</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>no ALSA sequencer and no JACK server were found</source>
        <translation>no se encontró ni un secuenciador ALSA ni un servidor JACK</translation>
    </message>
    <message>
        <source>no ALSA sequencer was found</source>
        <translation>no se encontró ningún secuenciador ALSA</translation>
    </message>
    <message>
        <source>no JACK server runs</source>
        <translation>no hay ningún servidor JACK en marcha</translation>
    </message>
    <message>
        <source>the program&apos;s MIDI port could not be opened</source>
        <translation>no se pudo abrir el puerto MIDI del programa</translation>
    </message>
    <message>
        <source>the ALSA sequencer went away; looking for it again</source>
        <translation>el secuenciador ALSA ha desaparecido; se vuelve a buscar</translation>
    </message>
    <message>
        <source>the JACK server went away; looking for it again</source>
        <translation>el servidor JACK ha desaparecido; se vuelve a buscar</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hear and Name</source>
        <translation>Escuchar y nombrar</translation>
    </message>
    <message>
        <source>Read and Name</source>
        <translation>Leer y nombrar</translation>
    </message>
    <message>
        <source>Build the Chord</source>
        <translation>Formar el acorde</translation>
    </message>
    <message>
        <source>Major and Minor</source>
        <translation>Mayor y menor</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Séptimas</translation>
    </message>
    <message>
        <source>All Six Kinds</source>
        <translation>Los seis tipos</translation>
    </message>
    <message>
        <source>Natural Roots</source>
        <translation>Notas naturales</translation>
    </message>
    <message>
        <source>All Twelve Roots</source>
        <translation>Las doce notas</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>ninguna tecla</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>R&amp;oots:</source>
        <translation>Fun&amp;damentales:</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Fundamentales</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Tocar otra vez</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Tocar otra vez</translation>
    </message>
    <message>
        <source>Play &amp;Notes One by One</source>
        <translation>Tocar las notas &amp;una a una</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Tocar las notas una a una</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start &amp;Test</source>
        <translation>Empezar &amp;prueba</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Empezar prueba</translation>
    </message>
    <message>
        <source>Test Result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Results by kind</source>
        <translation>Resultados por tipo</translation>
    </message>
    <message>
        <source>What each kind was taken for</source>
        <translation>Por qué se tomó cada tipo</translation>
    </message>
    <message>
        <source>Tonalith Practice</source>
        <translation>Práctica de Tonalith</translation>
    </message>
    <message>
        <source>Which kind of chord do you hear?</source>
        <translation>¿Qué tipo de acorde oyes?</translation>
    </message>
    <message>
        <source>Which chord is written on the staff?</source>
        <translation>¿Qué acorde está escrito en el pentagrama?</translation>
    </message>
    <message>
        <source>Mark its keys, then Check</source>
        <translation>Marca sus teclas y luego Comprobar</translation>
    </message>
    <message>
        <source>Plays the chord asked again</source>
        <translation>Vuelve a tocar el acorde preguntado</translation>
    </message>
    <message>
        <source>Play &amp;Your Answer</source>
        <translation>Tocar tu &amp;respuesta</translation>
    </message>
    <message>
        <source>Plays the chord you answered, to hear it beside the right one</source>
        <translation>Toca el acorde que respondiste, para oírlo junto al correcto</translation>
    </message>
    <message>
        <source>Play Your Answer</source>
        <translation>Tocar tu respuesta</translation>
    </message>
    <message>
        <source>Plays the chord&apos;s notes from the lowest up</source>
        <translation>Toca las notas del acorde de la más grave a la más aguda</translation>
    </message>
    <message>
        <source>Ten questions, judged together at the end</source>
        <translation>Diez preguntas, corregidas juntas al final</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>Parar prue&amp;ba</translation>
    </message>
    <message>
        <source>Ends the test; none of its answers is counted</source>
        <translation>Termina la prueba; ninguna de sus respuestas cuenta</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Parar prueba</translation>
    </message>
    <message>
        <source>Missed chords and your answers</source>
        <translation>Acordes fallados y tus respuestas</translation>
    </message>
    <message>
        <source>Every figure counts first tries: a missed chord that comes back is practised again but counted once. A test counts once it is over.</source>
        <translation>Cada cifra cuenta solo los primeros intentos: un acorde fallado que vuelve se practica de nuevo pero cuenta una sola vez. Una prueba cuenta al terminar.</translation>
    </message>
    <message>
        <source>What each kind was taken for: the kind asked down, the answer across</source>
        <translation>Por qué se tomó cada tipo: el tipo preguntado en filas, la respuesta en columnas</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Forma %1</translation>
    </message>
    <message>
        <source>Checks the keys marked</source>
        <translation>Comprueba las teclas marcadas</translation>
    </message>
    <message>
        <source>Asks the next question</source>
        <translation>Hace la siguiente pregunta</translation>
    </message>
    <message>
        <source>&amp;Inversions:</source>
        <translation>&amp;Inversiones:</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>Results by inversion</source>
        <translation>Resultados por inversión</translation>
    </message>
    <message>
        <source>Which inversion of %1 is this?</source>
        <translation>¿Qué inversión de %1 es esta?</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in root position</source>
        <translation>%1 — las mismas notas que %2 en estado fundamental</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in first inversion</source>
        <translation>%1 — las mismas notas que %2 en primera inversión</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in second inversion</source>
        <translation>%1 — las mismas notas que %2 en segunda inversión</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in third inversion</source>
        <translation>%1 — las mismas notas que %2 en tercera inversión</translation>
    </message>
    <message>
        <source>Name the Inversion</source>
        <translation>Nombrar la inversión</translation>
    </message>
    <message>
        <source>Diminished and Augmented</source>
        <translation>Disminuidos y aumentados</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspendidos</translation>
    </message>
    <message>
        <source>All Triads</source>
        <translation>Todas las tríadas</translation>
    </message>
    <message>
        <source>All Sevenths</source>
        <translation>Todas las séptimas</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sextas añadidas</translation>
    </message>
    <message>
        <source>Every Kind</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>With Inversions</source>
        <translation>Con inversiones</translation>
    </message>
    <message>
        <source>Results by kind: the kind asked down; how often it was asked and answered right across</source>
        <translation>Resultados por tipo: el tipo preguntado en filas; cuántas veces se preguntó y se respondió bien en columnas</translation>
    </message>
    <message>
        <source>Most frequent mistakes</source>
        <translation>Errores más frecuentes</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked and answered right across</source>
        <translation>Resultados por inversión: la inversión preguntada en filas; cuántas veces se preguntó y se respondió bien en columnas</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked, answered right, and named as each inversion across</source>
        <translation>Resultados por inversión: la inversión preguntada en filas; cuántas veces se preguntó, se respondió bien y se nombró como cada inversión en columnas</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>Pre&amp;guntas</translation>
    </message>
    <message>
        <source>Shows the question and your answers</source>
        <translation>Muestra la pregunta y tus respuestas</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>Estadístic&amp;as</translation>
    </message>
    <message>
        <source>Shows the figures of the exercise and the level chosen</source>
        <translation>Muestra las cifras del ejercicio y del nivel elegidos</translation>
    </message>
    <message>
        <source>Practice in a key</source>
        <translation>Práctica en una tonalidad</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadencias</translation>
    </message>
    <message>
        <source>Ke&amp;ys:</source>
        <translation>Tona&amp;lidades:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonalidades</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>T&amp;onalidad:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Rea&amp;d on the staff</source>
        <translation>Leer en el penta&amp;grama</translation>
    </message>
    <message>
        <source>Shows the degree asked on the grand staff instead of playing it</source>
        <translation>Muestra el grado preguntado en el gran pentagrama en lugar de tocarlo</translation>
    </message>
    <message>
        <source>Read on the staff</source>
        <translation>Leer en el pentagrama</translation>
    </message>
    <message>
        <source>Plays the key and the chords asked again</source>
        <translation>Vuelve a tocar la tonalidad y los acordes preguntados</translation>
    </message>
    <message>
        <source>Results by numeral</source>
        <translation>Resultados por grado</translation>
    </message>
    <message>
        <source>What each numeral was taken for</source>
        <translation>Por qué se tomó cada grado</translation>
    </message>
    <message>
        <source>Which degree of %1 do you hear?</source>
        <translation>¿Qué grado de %1 oyes?</translation>
    </message>
    <message>
        <source>Which degree of %1 is written on the staff?</source>
        <translation>¿Qué grado de %1 está escrito en el pentagrama?</translation>
    </message>
    <message>
        <source>Which cadence in %1 do you hear?</source>
        <translation>¿Qué cadencia en %1 oyes?</translation>
    </message>
    <message>
        <source>Name each chord in %1 after the tonic</source>
        <translation>Nombra cada acorde en %1 después de la tónica</translation>
    </message>
    <message>
        <source>Test over: %1 of %2 right</source>
        <translation>Prueba terminada: %1 de %2 correctas</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Incorrecto.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>You answered %1.</source>
        <translation>Respondiste %1.</translation>
    </message>
    <message>
        <source>At this level: %1 of %2 right. In this exercise: %3 of %4.</source>
        <translation>En este nivel: %1 de %2 correctas. En este ejercicio: %3 de %4.</translation>
    </message>
    <message>
        <source>Results by numeral: the numeral asked down; how often it was asked and answered right across</source>
        <translation>Resultados por grado: el grado preguntado en filas; cuántas veces se preguntó y se acertó en columnas</translation>
    </message>
    <message>
        <source>Results by cadence: the cadence asked down; how often it was asked and answered right across</source>
        <translation>Resultados por cadencia: la cadencia preguntada en filas; cuántas veces se preguntó y se acertó en columnas</translation>
    </message>
    <message>
        <source>What each numeral was taken for: the numeral asked down, the answer across</source>
        <translation>Por qué se tomó cada grado: el grado preguntado en filas, la respuesta en columnas</translation>
    </message>
    <message>
        <source>What each cadence was taken for: the cadence asked down, the answer across</source>
        <translation>Por qué se tomó cada cadencia: la cadencia preguntada en filas, la respuesta en columnas</translation>
    </message>
    <message>
        <source>Name the Degree</source>
        <translation>Nombrar el grado</translation>
    </message>
    <message>
        <source>Name the Cadence</source>
        <translation>Nombrar la cadencia</translation>
    </message>
    <message>
        <source>Hear the Progression</source>
        <translation>Escuchar la progresión</translation>
    </message>
    <message>
        <source>Primary triads</source>
        <translation>Tríadas principales</translation>
    </message>
    <message>
        <source>All diatonic triads</source>
        <translation>Todas las tríadas diatónicas</translation>
    </message>
    <message>
        <source>With sevenths</source>
        <translation>Con séptimas</translation>
    </message>
    <message>
        <source>Minor keys</source>
        <translation>Tonalidades menores</translation>
    </message>
    <message>
        <source>With inversions</source>
        <translation>Con inversiones</translation>
    </message>
    <message>
        <source>One key</source>
        <translation>Una tonalidad</translation>
    </message>
    <message>
        <source>Up to two sharps or flats</source>
        <translation>Hasta dos sostenidos o bemoles</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Todas las tonalidades</translation>
    </message>
    <message>
        <source>Which cadence in %1 is written on the staff?</source>
        <translation>¿Qué cadencia en %1 está escrita en el pentagrama?</translation>
    </message>
    <message>
        <source>Name each chord in %1 written on the staff</source>
        <translation>Nombra cada acorde en %1 escrito en el pentagrama</translation>
    </message>
    <message>
        <source>Missed questions and your answers</source>
        <translation>Preguntas falladas y tus respuestas</translation>
    </message>
    <message>
        <source>%1 taken for %2: once</source>
        <translation>%1 tomado por %2: una vez</translation>
    </message>
    <message>
        <source>%1 taken for %2: %3 times</source>
        <translation>%1 tomado por %2: %3 veces</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Aún no hay errores en este nivel</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>Alu&amp;mno:</translation>
    </message>
    <message>
        <source>Whose answers the practice record keeps</source>
        <translation>De quién guarda las respuestas el registro de práctica</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Adds, renames or forgets a learner</source>
        <translation>Añade, renombra u olvida un alumno</translation>
    </message>
    <message>
        <source>Pro&amp;gress…</source>
        <translation>E&amp;volución…</translation>
    </message>
    <message>
        <source>Shows the learner&apos;s practice day by day and how much of each chord is learned</source>
        <translation>Muestra la práctica día a día y cuánto se ha aprendido de cada acorde</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>Today&apos;s Review</source>
        <translation>Repaso de hoy</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Questions answered</source>
        <translation>Preguntas respondidas</translation>
    </message>
    <message>
        <source>Right at first try (%)</source>
        <translation>Correctas al primer intento (%)</translation>
    </message>
    <message>
        <source>Median time to answer (s)</source>
        <translation>Tiempo mediano de respuesta (s)</translation>
    </message>
    <message>
        <source>All inversions</source>
        <translation>Todas las inversiones</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Días:</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Días mostrados</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Saves the answers as a spreadsheet&apos;s table, or a summary of one page as PDF</source>
        <translation>Guarda las respuestas como tabla para una hoja de cálculo, o un resumen de una página en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Day by Day</source>
        <translation>Día a día</translation>
    </message>
    <message>
        <source>Questions answered and right at first try</source>
        <translation>Preguntas respondidas y correctas al primer intento</translation>
    </message>
    <message>
        <source>Chart of questions answered and right at first try</source>
        <translation>Gráfico de preguntas respondidas y correctas al primer intento</translation>
    </message>
    <message>
        <source>The table of the days under the charts holds the same figures</source>
        <translation>La tabla de los días bajo los gráficos contiene las mismas cifras</translation>
    </message>
    <message>
        <source>Median time to answer</source>
        <translation>Tiempo mediano de respuesta</translation>
    </message>
    <message>
        <source>Chart of the median time to answer</source>
        <translation>Gráfico del tiempo mediano de respuesta</translation>
    </message>
    <message>
        <source>Day by day: the day down; the questions answered, the share right at first try and the median time to answer across</source>
        <translation>Día a día: el día en filas; las preguntas respondidas, la parte correcta al primer intento y el tiempo mediano de respuesta en columnas</translation>
    </message>
    <message>
        <source>Day by day</source>
        <translation>Día a día</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Aprendido</translation>
    </message>
    <message>
        <source>Share learned by kind and inversion</source>
        <translation>Parte aprendida por tipo de acorde e inversión</translation>
    </message>
    <message>
        <source>Chart of the share learned by kind and inversion</source>
        <translation>Gráfico de la parte aprendida por tipo de acorde e inversión</translation>
    </message>
    <message>
        <source>The table under the chart holds the same figures</source>
        <translation>La tabla bajo el gráfico contiene las mismas cifras</translation>
    </message>
    <message>
        <source>Learned means a chance of recall today above 90%. The kind down; its chords practised, those learned, and the share learned of the kind and of each inversion across</source>
        <translation>Aprendido significa una probabilidad de recordarlo hoy superior al 90 %. El tipo de acorde en filas; sus acordes practicados, los aprendidos y la parte aprendida del tipo y de cada inversión en columnas</translation>
    </message>
    <message>
        <source>Learned by kind</source>
        <translation>Aprendido por tipo de acorde</translation>
    </message>
    <message>
        <source>Confusions of All Time</source>
        <translation>Confusiones desde el principio</translation>
    </message>
    <message>
        <source>Confusions of all time</source>
        <translation>Confusiones desde el principio</translation>
    </message>
    <message>
        <source>Tonalith Progress</source>
        <translation>Tonalith Evolución</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Right at First Try</source>
        <translation>Correctas al primer intento</translation>
    </message>
    <message>
        <source>Share Right</source>
        <translation>Parte correcta</translation>
    </message>
    <message>
        <source>Median Time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Share Learned</source>
        <translation>Parte aprendida</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>What was given for what, the 100 most frequent of all time, the most frequent first: the right answer and the answer given down; the exercise and how often across</source>
        <translation>Qué se respondió por qué, las 100 más frecuentes desde el principio, lo más frecuente primero: la respuesta correcta y la respuesta dada en filas; el ejercicio y cuántas veces en columnas</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The practice record could not be read. It was put aside as %1, and a new one was begun.</source>
        <translation>No se pudo leer el registro de práctica. Se apartó como %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>The practice record was written by a newer version of Tonalith. It is shown as it is, but the answers of this sitting are not kept.</source>
        <translation>El registro de práctica lo escribió una versión más reciente de Tonalith. Se muestra tal cual, pero las respuestas de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The practice record cannot be written now. Your answers are kept in memory and written as soon as it can be.</source>
        <translation>Ahora no se puede escribir el registro de práctica. Tus respuestas se guardan en memoria y se escriben en cuanto se pueda.</translation>
    </message>
    <message>
        <source>The practice record can be written again: the answers kept in memory have been written.</source>
        <translation>El registro de práctica se puede volver a escribir: las respuestas guardadas en memoria ya se han escrito.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the synthesizer could not start</source>
        <translation>el sintetizador no pudo arrancar</translation>
    </message>
    <message>
        <source>no SoundFont was found</source>
        <translation>no se encontró ninguna SoundFont</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>no se pudo leer la SoundFont</translation>
    </message>
    <message>
        <source>no audio output was found</source>
        <translation>no se encontró ninguna salida de audio</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source> double flat</source>
        <translation> doble bemol</translation>
    </message>
    <message>
        <source> flat</source>
        <translation> bemol</translation>
    </message>
    <message>
        <source> sharp</source>
        <translation> sostenido</translation>
    </message>
    <message>
        <source> double sharp</source>
        <translation> doble sostenido</translation>
    </message>
    <message>
        <source> marked</source>
        <translation> marcadas</translation>
    </message>
    <message>
        <source>no keys marked</source>
        <translation>ninguna tecla marcada</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>ninguna nota</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>contralto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>Key signature:</source>
        <translation>Armadura:</translation>
    </message>
    <message>
        <source>No key signature</source>
        <translation>Sin armadura</translation>
    </message>
    <message>
        <source>(current chord)</source>
        <translation>(acorde actual)</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Asked</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acertadas</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Per cent right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Wrong Root</source>
        <translation>Fundamental errónea</translation>
    </message>
    <message>
        <source>Answered with a wrong root</source>
        <translation>Respondido con una fundamental errónea</translation>
    </message>
    <message>
        <source>No Chord</source>
        <translation>Ningún acorde</translation>
    </message>
    <message>
        <source>Built keys that make no chord of these kinds</source>
        <translation>Teclas formadas que no dan ningún acorde de estos tipos</translation>
    </message>
</context>
<context>
    <name>Tonalith</name>
    <message>
        <source>Hello, and thank you for trying this program. It is free of charge: I wrote it for music teachers and their students, because I believe that learning music should be free for everyone who wants to learn. One day I may enable the transposition commands that are hidden in the program, and add sound, a second staff and a second keyboard. If the program helps you, please consider a donation of any amount through the links below, or simply send me an e-mail to say thanks; either one keeps me writing programs like this.</source>
        <translation>Hola, y gracias por probar este programa. Es gratuito: lo escribí para los profesores de música y sus alumnos, porque creo que aprender música debería ser gratis para todo el que quiera aprender. Algún día quizá active las órdenes de transposición que están ocultas en el programa y añada sonido, un segundo pentagrama y un segundo teclado. Si el programa te ayuda, considera hacer un donativo de cualquier cantidad mediante los enlaces de abajo, o simplemente envíame un correo para dar las gracias; cualquiera de las dos cosas me anima a seguir escribiendo programas como este.</translation>
    </message>
    <message>
        <source>(Remember: All major chords start at the root note, count 4 for the 2nd note of the chord, then count 3 from there for the 3rd note of the chord. Minor chords are the opposite; start at the root note, count 3 for the 2nd note of the chord, then count 4 from there for the 3rd note. There, I just taught you how to teach yourself every major and minor chord in the world).</source>
        <translation>(Recuerda: todos los acordes mayores empiezan en la fundamental; cuenta 4 semitonos hasta la 2.ª nota del acorde y luego 3 desde ahí hasta la 3.ª nota del acorde. Los acordes menores son al revés: empieza en la fundamental, cuenta 3 hasta la 2.ª nota del acorde y luego 4 desde ahí hasta la 3.ª nota. Listo: acabo de enseñarte a aprender por tu cuenta todos los acordes mayores y menores del mundo).</translation>
    </message>
    <message>
        <source>Tonalith banner</source>
        <translation>Pancarta de Tonalith</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>All Rights Reserved</source>
        <translation>Todos los derechos reservados</translation>
    </message>
    <message>
        <source>Email me here:</source>
        <translation>Escríbeme aquí:</translation>
    </message>
    <message>
        <source>Make donations to the above email address, here:</source>
        <translation>Haz donativos a la dirección de arriba, aquí:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Some 7th chords represented on the staff may appear to be missing a note. For example, when a chord calls for a G and a G#, the notes will occupy the same space and the &quot;#&quot; sign will appear.</source>
        <translation>En el pentagrama puede parecer que a algunos acordes de séptima les falta una nota. Por ejemplo, cuando un acorde pide un Sol y un Sol#, las dos notas ocupan el mismo lugar y aparece el signo &quot;#&quot;.</translation>
    </message>
    <message>
        <source>Root Note</source>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>Select root note of chord</source>
        <translation>Elige la fundamental del acorde</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Enable Sevenths</source>
        <translation>Séptimas</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Séptimas</translation>
    </message>
    <message>
        <source>Which seventh the chord adds</source>
        <translation>Qué séptima añade el acorde</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Séptima</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>7.ª mayor</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Nombre del acorde</translation>
    </message>
    <message>
        <source>The name of the chord on display</source>
        <translation>El nombre del acorde mostrado</translation>
    </message>
    <message>
        <source>Notes of Chord</source>
        <translation>Notas del acorde</translation>
    </message>
    <message>
        <source>The notes of the chord on display</source>
        <translation>Las notas del acorde mostrado</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Why a seventh chord can show fewer note heads than notes</source>
        <translation>Por qué un acorde de séptima puede mostrar menos cabezas que notas</translation>
    </message>
    <message>
        <source>Black keys</source>
        <translation>Teclas negras</translation>
    </message>
    <message>
        <source>The names of the black keys</source>
        <translation>Los nombres de las teclas negras</translation>
    </message>
    <message>
        <source>White keys</source>
        <translation>Teclas blancas</translation>
    </message>
    <message>
        <source>The names of the white keys</source>
        <translation>Los nombres de las teclas blancas</translation>
    </message>
    <message>
        <source>Staff positions</source>
        <translation>Posiciones del pentagrama</translation>
    </message>
    <message>
        <source>The letter of each line and space of the staff</source>
        <translation>El nombre de cada línea y espacio del pentagrama</translation>
    </message>
    <message>
        <source>Transposed Chord Name</source>
        <translation>Acorde transportado</translation>
    </message>
    <message>
        <source>The name of the chord moved to the chosen key</source>
        <translation>El nombre del acorde en la tonalidad elegida</translation>
    </message>
    <message>
        <source>Notes of Trasposed Chord</source>
        <translation>Notas del acorde transportado</translation>
    </message>
    <message>
        <source>The notes of the chord moved to the chosen key</source>
        <translation>Las notas del acorde en la tonalidad elegida</translation>
    </message>
    <message>
        <source>From Key of:</source>
        <translation>De tonalidad:</translation>
    </message>
    <message>
        <source>To Key of:</source>
        <translation>A tonalidad:</translation>
    </message>
    <message>
        <source>Expands/Hides window</source>
        <translation>Amplía/oculta la ventana</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transportar</translation>
    </message>
    <message>
        <source>Transposes key of chord selected</source>
        <translation>Transporta el acorde elegido a la tonalidad</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Tocar acorde</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Tocar las notas una a una</translation>
    </message>
    <message>
        <source>Play Transposed Chord</source>
        <translation>Tocar acorde transportado</translation>
    </message>
    <message>
        <source>Sound on Chord Change</source>
        <translation>Sonido al cambiar de acorde</translation>
    </message>
    <message>
        <source>Spell as in Music Theory</source>
        <translation>Escribir como en teoría musical</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Nombres de las notas</translation>
    </message>
    <message>
        <source>Practice Chords…</source>
        <translation>Practicar acordes…</translation>
    </message>
    <message>
        <source>English (C D E F G A B, B♭)</source>
        <translation>Inglés (C D E F G A B, B♭)</translation>
    </message>
    <message>
        <source>German (C D E F G A H, B)</source>
        <translation>Alemán (C D E F G A H, B)</translation>
    </message>
    <message>
        <source>Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>Do fijo (Do Re Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>&amp;Enable Transpose &gt;&gt;</source>
        <translation>T&amp;ransportar &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Hide Transpose &lt;&lt;</source>
        <translation>&amp;Ocultar &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to play the chord</source>
        <translation>Haz clic para tocar el acorde</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Chord Kind</source>
        <translation>Tipo de acorde</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Root note of the chord</source>
        <translation>Fundamental del acorde</translation>
    </message>
    <message>
        <source>Sound the Keys I Play</source>
        <translation>Hacer sonar las teclas que toco</translation>
    </message>
    <message>
        <source>Chords in a Key…</source>
        <translation>Acordes de una tonalidad…</translation>
    </message>
</context>
<context>
    <name>tonalith::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>tonalith::AnswerPad</name>
    <message>
        <source>Answers %1 (%2)</source>
        <translation>Responde %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>the key that answers, then the answer</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Shift+%1, or %1 then #</source>
        <translation>Mayús+%1, o %1 y luego #</translation>
    </message>
    <message>
        <source>%1 then b</source>
        <translation>%1 y luego b</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, o </translation>
    </message>
    <message>
        <source>%1; the keys are the English letters C D E F G A B</source>
        <translation>%1; las teclas son las letras inglesas C D E F G A B</translation>
    </message>
</context>
<context>
    <name>tonalith::ChordMenu</name>
    <message>
        <source>Sound is off: </source>
        <translation>El sonido está apagado: </translation>
    </message>
    <message>
        <source>MIDI is off: %1</source>
        <translation>MIDI desactivado: %1</translation>
    </message>
    <message>
        <source>MIDI is starting</source>
        <translation>MIDI se está iniciando</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Any keyboard can play into “%1” (%2)</source>
        <translation>Cualquier teclado puede tocar en «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>tonalith::GrandStaffView</name>
    <message>
        <source>Grand staff</source>
        <translation>Gran pentagrama</translation>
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
        <translation>Toca %1</translation>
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
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a chord of %2</source>
        <translation>%1 no es un acorde de %2</translation>
    </message>
    <message>
        <source>Play a chord on a MIDI keyboard to see what it is in the key</source>
        <translation>Toca un acorde en un teclado MIDI para ver qué es en la tonalidad</translation>
    </message>
</context>
<context>
    <name>tonalith::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Keyboard, at %1%2</source>
        <translation>Teclado, en %1%2</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marcada</translation>
    </message>
    <message>
        <source>Keyboard, at %1 in octave %2%3</source>
        <translation>Teclado, en %1 en la octava %2%3</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerChoice</name>
    <message>
        <source>Unnamed Learner</source>
        <translation>Alumno sin nombre</translation>
    </message>
    <message>
        <source>A learner&apos;s name needs at least one letter or sign besides blanks.</source>
        <translation>El nombre de un alumno necesita al menos un carácter además de los espacios.</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>El nombre de un alumno tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Another learner is called “%1”.</source>
        <translation>Otro alumno ya se llama «%1».</translation>
    </message>
    <message>
        <source>This learner is no longer in the practice record.</source>
        <translation>Este alumno ya no está en el registro de práctica.</translation>
    </message>
    <message>
        <source>The practice record cannot be changed now.</source>
        <translation>Ahora no se puede cambiar el registro de práctica.</translation>
    </message>
    <message>
        <source>&amp;New Learner…</source>
        <translation>&amp;Nuevo alumno…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <source>&amp;Forget This Learner…</source>
        <translation>&amp;Olvidar este alumno…</translation>
    </message>
    <message>
        <source>New Learner</source>
        <translation>Nuevo alumno</translation>
    </message>
    <message>
        <source>The new learner&apos;s name:</source>
        <translation>Nombre del nuevo alumno:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renombrar alumno</translation>
    </message>
    <message>
        <source>The new name of “%1”:</source>
        <translation>Nuevo nombre de «%1»:</translation>
    </message>
    <message>
        <source>Forget Learner</source>
        <translation>Olvidar alumno</translation>
    </message>
    <message>
        <source>Forget the learner “%1”?</source>
        <translation>¿Olvidar al alumno «%1»?</translation>
    </message>
    <message>
        <source>This deletes the judged answers of “%1” (%2 in all) and their review schedule from the practice record. This cannot be undone.</source>
        <translation>Esto borra del registro de práctica las respuestas evaluadas de «%1» (%2 en total) y su plan de repaso. No se puede deshacer.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Olvidar</translation>
    </message>
    <message>
        <source>“%1” is not forgotten: the practice record cannot be changed now.</source>
        <translation>«%1» no se ha olvidado: ahora no se puede cambiar el registro de práctica.</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerNameDialog</name>
    <message>
        <source>Learner&apos;s name</source>
        <translation>Nombre del alumno</translation>
    </message>
</context>
<context>
    <name>tonalith::MainWindow</name>
    <message>
        <source>Keys held: %1, no chord the program knows</source>
        <translation>Teclas pulsadas: %1, ningún acorde que el programa conozca</translation>
    </message>
</context>
<context>
    <name>tonalith::MidiKeyboard</name>
    <message>
        <source>the MIDI library could not be opened (%1)</source>
        <translation>no se pudo abrir la biblioteca MIDI (%1)</translation>
    </message>
    <message>
        <source>the MIDI library is of another version</source>
        <translation>la biblioteca MIDI es de otra versión</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWindow</name>
    <message>
        <source>Hear and Name needs sound, which is off: </source>
        <translation>Escuchar y nombrar necesita sonido, que está apagado: </translation>
    </message>
    <message>
        <source>Sound is off; the next chord played tries again: </source>
        <translation>El sonido está apagado; el próximo acorde que suene lo intenta de nuevo: </translation>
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
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Statistics part</source>
        <translation>Parte de estadísticas</translation>
    </message>
    <message>
        <source>The progress could not be shown: its library could not be opened (%1).</source>
        <translation>No se puede mostrar la evolución: no se pudo abrir su biblioteca (%1).</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWords</name>
    <message>
        <source>Test over</source>
        <translation>Prueba terminada</translation>
    </message>
    <message>
        <source>Test: question %1 of %2</source>
        <translation>Prueba: pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Not quite</source>
        <translation>No del todo</translation>
    </message>
    <message>
        <source>The keys %1 make no chord of these kinds: play a chord to answer.</source>
        <translation>Las teclas %1 no forman ningún acorde de estos tipos: toca un acorde para responder.</translation>
    </message>
    <message>
        <source>Answer taken: %1</source>
        <translation>Respuesta registrada: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 respuestas correctas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It was %1. Your answer: %2</source>
        <translation>Era %1. Tu respuesta: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Test stopped: nothing counted</source>
        <translation>Prueba detenida: no se contó nada</translation>
    </message>
    <message>
        <source>no chord (%1)</source>
        <translation>ningún acorde (%1)</translation>
    </message>
    <message>
        <source>%1 (%2),
your answer: %3</source>
        <translation>%1 (%2),
tu respuesta: %3</translation>
    </message>
    <message>
        <source>Today&apos;s review is done.</source>
        <translation>El repaso de hoy está terminado.</translation>
    </message>
    <message>
        <source>One chord to review today</source>
        <translation>Un acorde que repasar hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n chords to review today</source>
        <translation>
            <numerusform>%n acorde que repasar hoy</numerusform>
            <numerusform>%n acordes que repasar hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to review today.</source>
        <translation>Hoy no hay nada que repasar.</translation>
    </message>
    <message>
        <source>dddd, d MMMM</source>
        <extracomment>The format of a day within the year, as QLocale writes it: &quot;Tuesday, 22 December&quot;.</extracomment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>%1 The next review is on %2.</source>
        <translation>%1 El próximo repaso es el %2.</translation>
    </message>
</context>
<context>
    <name>tonalith::ProgressWindow</name>
    <message>
        <source>Learner: %1</source>
        <translation>Estudiante: %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 learned</source>
        <translation>%1, %2: %3 de %4 aprendidos</translation>
    </message>
    <message>
        <source>Least learned</source>
        <translation>Lo menos aprendido</translation>
    </message>
    <message>
        <source>No chords practised yet</source>
        <translation>Todavía no se ha practicado ningún acorde</translation>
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
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Learner not named</source>
        <translation>Estudiante sin nombre</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (del %2 al %3)</translation>
    </message>
    <message>
        <source>%1: %2 questions answered, %3 right at first try (%4).</source>
        <translation>%1: %2 preguntas respondidas, %3 correctas al primer intento (%4).</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 respondido %2</translation>
    </message>
    <message>
        <source>Answers for a spreadsheet (*.csv)</source>
        <translation>Respuestas para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Summary of one page (*.pdf)</source>
        <translation>Resumen de una página (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>tonalith::SoundWorker</name>
    <message>
        <source>the sound library could not be opened (%1)</source>
        <translation>no se pudo abrir la biblioteca de sonido (%1)</translation>
    </message>
    <message>
        <source>the sound library is of another version</source>
        <translation>la biblioteca de sonido es de otra versión</translation>
    </message>
    <message>
        <source>the audio output was lost</source>
        <translation>se perdió la salida de audio</translation>
    </message>
</context>
<context>
    <name>tonalith::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Pentagrama</translation>
    </message>
    <message>
        <source>The chord is not written in this exercise</source>
        <translation>El acorde no se escribe en este ejercicio</translation>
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
        <translation>Nombrado %1</translation>
    </message>
    <message>
        <source>Right answers in a row: %1 (best %2)</source>
        <translation>Respuestas correctas seguidas: %1 (récord %2)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 asked, answered %2: %3</source>
        <translation>%1 preguntado, respondido %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 right (%5). %1 at every level: %6 of %7 right (%8). All exercises: %9 of %10 right (%11).</source>
        <translation>%1, %2: %3 de %4 correctas (%5). %1 en todos los niveles: %6 de %7 correctas (%8). Todos los ejercicios: %9 de %10 correctas (%11).</translation>
    </message>
    <message>
        <source>%1 with a wrong root</source>
        <translation>%1 con una fundamental errónea</translation>
    </message>
    <message>
        <source>%1 built as no chord</source>
        <translation>%1 formado sin dar ningún acorde</translation>
    </message>
    <message>
        <source>%1 taken for %2</source>
        <translation>%1 tomado por %2</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Aún no hay errores en este nivel</translation>
    </message>
</context>
</TS>
