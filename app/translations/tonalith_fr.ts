<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChordKind</name>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Mineur septième</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Mineur septième majeure</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Seconde suspendue</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Quarte suspendue</translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation>Septième demi-diminuée</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>Sixte ajoutée</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Mineur sixte ajoutée</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>First Inversion</source>
        <translation>Premier renversement</translation>
    </message>
    <message>
        <source>Second Inversion</source>
        <translation>Deuxième renversement</translation>
    </message>
    <message>
        <source>Third Inversion</source>
        <translation>Troisième renversement</translation>
    </message>
</context>
<context>
    <name>Harmony</name>
    <message>
        <source>Authentic cadence</source>
        <translation>Cadence parfaite</translation>
    </message>
    <message>
        <source>Plagal cadence</source>
        <translation>Cadence plagale</translation>
    </message>
    <message>
        <source>Half cadence</source>
        <translation>Demi-cadence</translation>
    </message>
    <message>
        <source>Deceptive cadence</source>
        <translation>Cadence rompue</translation>
    </message>
    <message>
        <source>Twelve-bar blues</source>
        <translation>Blues de douze mesures</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tonalité :</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>C&amp;hords:</source>
        <translation>Acc&amp;ords :</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>P&amp;rogression:</source>
        <translation>&amp;Enchaînement :</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Enchaînement</translation>
    </message>
    <message>
        <source>&amp;Play Progression</source>
        <translation>&amp;Jouer l’enchaînement</translation>
    </message>
    <message>
        <source>Plays the progression chord by chord, each marked on the staff as it sounds</source>
        <translation>Joue l’enchaînement accord par accord, chacun marqué sur la portée pendant qu’il sonne</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stops the progression</source>
        <translation>Arrête l’enchaînement</translation>
    </message>
    <message>
        <source>Tonalith Chords in a Key</source>
        <translation>Tonalith Accords d’une tonalité</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Accords de trois sons</translation>
    </message>
    <message>
        <source>Seventh Chords</source>
        <translation>Accords de septième</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 majeur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 mineur</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>no ALSA sequencer and no JACK server were found</source>
        <translation>ni séquenceur ALSA ni serveur JACK n’a été trouvé</translation>
    </message>
    <message>
        <source>no ALSA sequencer was found</source>
        <translation>aucun séquenceur ALSA n’a été trouvé</translation>
    </message>
    <message>
        <source>no JACK server runs</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>the program&apos;s MIDI port could not be opened</source>
        <translation>le port MIDI du programme n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the ALSA sequencer went away; looking for it again</source>
        <translation>le séquenceur ALSA a disparu ; nouvelle recherche en cours</translation>
    </message>
    <message>
        <source>the JACK server went away; looking for it again</source>
        <translation>le serveur JACK a disparu ; nouvelle recherche en cours</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hear and Name</source>
        <translation>Écouter et nommer</translation>
    </message>
    <message>
        <source>Read and Name</source>
        <translation>Lire et nommer</translation>
    </message>
    <message>
        <source>Build the Chord</source>
        <translation>Construire l&apos;accord</translation>
    </message>
    <message>
        <source>Major and Minor</source>
        <translation>Majeur et mineur</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>All Six Kinds</source>
        <translation>Les six types</translation>
    </message>
    <message>
        <source>Natural Roots</source>
        <translation>Notes naturelles</translation>
    </message>
    <message>
        <source>All Twelve Roots</source>
        <translation>Les douze notes</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>aucune touche</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Exercice :</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>R&amp;oots:</source>
        <translation>F&amp;ondamentales :</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Fondamentales</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Play &amp;Notes One by One</source>
        <translation>Jouer les notes &amp;une à une</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Jouer les notes une à une</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start &amp;Test</source>
        <translation>Commencer le &amp;test</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Commencer le test</translation>
    </message>
    <message>
        <source>Test Result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Results by kind</source>
        <translation>Résultats par type</translation>
    </message>
    <message>
        <source>What each kind was taken for</source>
        <translation>Pour quoi chaque type a été pris</translation>
    </message>
    <message>
        <source>Tonalith Practice</source>
        <translation>Exercices Tonalith</translation>
    </message>
    <message>
        <source>Which kind of chord do you hear?</source>
        <translation>Quel type d&apos;accord entendez-vous ?</translation>
    </message>
    <message>
        <source>Which chord is written on the staff?</source>
        <translation>Quel accord est écrit sur la portée ?</translation>
    </message>
    <message>
        <source>Mark its keys, then Check</source>
        <translation>Marquez ses touches, puis Vérifier</translation>
    </message>
    <message>
        <source>Plays the chord asked again</source>
        <translation>Rejoue l’accord demandé</translation>
    </message>
    <message>
        <source>Play &amp;Your Answer</source>
        <translation>Jouer votre ré&amp;ponse</translation>
    </message>
    <message>
        <source>Plays the chord you answered, to hear it beside the right one</source>
        <translation>Joue l’accord que vous avez répondu, pour l’entendre à côté du bon</translation>
    </message>
    <message>
        <source>Play Your Answer</source>
        <translation>Jouer votre réponse</translation>
    </message>
    <message>
        <source>Plays the chord&apos;s notes from the lowest up</source>
        <translation>Joue les notes de l’accord de la plus grave à la plus aiguë</translation>
    </message>
    <message>
        <source>Ten questions, judged together at the end</source>
        <translation>Dix questions, corrigées ensemble à la fin</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Arrêter le test</translation>
    </message>
    <message>
        <source>Ends the test; none of its answers is counted</source>
        <translation>Arrête le test ; aucune de ses réponses n’est comptée</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Missed chords and your answers</source>
        <translation>Accords manqués et vos réponses</translation>
    </message>
    <message>
        <source>Every figure counts first tries: a missed chord that comes back is practised again but counted once. A test counts once it is over.</source>
        <translation>Chaque chiffre ne compte que les premiers essais : un accord manqué qui revient est travaillé à nouveau mais compté une seule fois. Un test compte une fois terminé.</translation>
    </message>
    <message>
        <source>What each kind was taken for: the kind asked down, the answer across</source>
        <translation>Pour quoi chaque type a été pris : le type demandé en lignes, la réponse en colonnes</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Construisez %1</translation>
    </message>
    <message>
        <source>Checks the keys marked</source>
        <translation>Vérifie les touches marquées</translation>
    </message>
    <message>
        <source>Asks the next question</source>
        <translation>Pose la question suivante</translation>
    </message>
    <message>
        <source>&amp;Inversions:</source>
        <translation>Renverse&amp;ments :</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Renversements</translation>
    </message>
    <message>
        <source>Results by inversion</source>
        <translation>Résultats par renversement</translation>
    </message>
    <message>
        <source>Which inversion of %1 is this?</source>
        <translation>Quel renversement de %1 est-ce ?</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in root position</source>
        <translation>%1 — les mêmes notes que %2 à l’état fondamental</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in first inversion</source>
        <translation>%1 — les mêmes notes que %2 en premier renversement</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in second inversion</source>
        <translation>%1 — les mêmes notes que %2 en deuxième renversement</translation>
    </message>
    <message>
        <source>%1 — the same notes as %2 in third inversion</source>
        <translation>%1 — les mêmes notes que %2 en troisième renversement</translation>
    </message>
    <message>
        <source>Name the Inversion</source>
        <translation>Nommer le renversement</translation>
    </message>
    <message>
        <source>Diminished and Augmented</source>
        <translation>Diminués et augmentés</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspendus</translation>
    </message>
    <message>
        <source>All Triads</source>
        <translation>Tous les accords de trois sons</translation>
    </message>
    <message>
        <source>All Sevenths</source>
        <translation>Toutes les septièmes</translation>
    </message>
    <message>
        <source>Sixths</source>
        <translation>Sixtes ajoutées</translation>
    </message>
    <message>
        <source>Every Kind</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Root Position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>With Inversions</source>
        <translation>Avec renversements</translation>
    </message>
    <message>
        <source>Results by kind: the kind asked down; how often it was asked and answered right across</source>
        <translation>Résultats par type : le type demandé en lignes ; combien de fois il a été demandé et bien répondu en colonnes</translation>
    </message>
    <message>
        <source>Most frequent mistakes</source>
        <translation>Erreurs les plus fréquentes</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked and answered right across</source>
        <translation>Résultats par renversement : le renversement demandé en lignes ; combien de fois il a été demandé et bien répondu en colonnes</translation>
    </message>
    <message>
        <source>Results by inversion: the inversion asked down; how often it was asked, answered right, and named as each inversion across</source>
        <translation>Résultats par renversement : le renversement demandé en lignes ; combien de fois il a été demandé, bien répondu et nommé comme chaque renversement en colonnes</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>Shows the question and your answers</source>
        <translation>Affiche la question et vos réponses</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>Stat&amp;istiques</translation>
    </message>
    <message>
        <source>Shows the figures of the exercise and the level chosen</source>
        <translation>Affiche les chiffres de l’exercice et du niveau choisis</translation>
    </message>
    <message>
        <source>Practice in a key</source>
        <translation>Exercices dans une tonalité</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Ke&amp;ys:</source>
        <translation>Tona&amp;lités :</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tonalités</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>T&amp;onalité :</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Rea&amp;d on the staff</source>
        <translation>Lire sur la &amp;portée</translation>
    </message>
    <message>
        <source>Shows the degree asked on the grand staff instead of playing it</source>
        <translation>Montre le degré demandé sur la double portée au lieu de le jouer</translation>
    </message>
    <message>
        <source>Read on the staff</source>
        <translation>Lire sur la portée</translation>
    </message>
    <message>
        <source>Plays the key and the chords asked again</source>
        <translation>Rejoue la tonalité et les accords demandés</translation>
    </message>
    <message>
        <source>Results by numeral</source>
        <translation>Résultats par degré</translation>
    </message>
    <message>
        <source>What each numeral was taken for</source>
        <translation>Ce pour quoi chaque degré a été pris</translation>
    </message>
    <message>
        <source>Which degree of %1 do you hear?</source>
        <translation>Quel degré de %1 entendez-vous ?</translation>
    </message>
    <message>
        <source>Which degree of %1 is written on the staff?</source>
        <translation>Quel degré de %1 est écrit sur la portée ?</translation>
    </message>
    <message>
        <source>Which cadence in %1 do you hear?</source>
        <translation>Quelle cadence en %1 entendez-vous ?</translation>
    </message>
    <message>
        <source>Name each chord in %1 after the tonic</source>
        <translation>Nommez chaque accord en %1 après la tonique</translation>
    </message>
    <message>
        <source>Test over: %1 of %2 right</source>
        <translation>Test terminé : %1 sur %2 justes</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Faux.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2 : %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>You answered %1.</source>
        <translation>Vous avez répondu %1.</translation>
    </message>
    <message>
        <source>At this level: %1 of %2 right. In this exercise: %3 of %4.</source>
        <translation>À ce niveau : %1 sur %2 justes. Dans cet exercice : %3 sur %4.</translation>
    </message>
    <message>
        <source>Results by numeral: the numeral asked down; how often it was asked and answered right across</source>
        <translation>Résultats par degré : le degré demandé en lignes ; combien de fois il a été demandé et trouvé en colonnes</translation>
    </message>
    <message>
        <source>Results by cadence: the cadence asked down; how often it was asked and answered right across</source>
        <translation>Résultats par cadence : la cadence demandée en lignes ; combien de fois elle a été demandée et trouvée en colonnes</translation>
    </message>
    <message>
        <source>What each numeral was taken for: the numeral asked down, the answer across</source>
        <translation>Ce pour quoi chaque degré a été pris : le degré demandé en lignes, la réponse en colonnes</translation>
    </message>
    <message>
        <source>What each cadence was taken for: the cadence asked down, the answer across</source>
        <translation>Ce pour quoi chaque cadence a été prise : la cadence demandée en lignes, la réponse en colonnes</translation>
    </message>
    <message>
        <source>Name the Degree</source>
        <translation>Nommer le degré</translation>
    </message>
    <message>
        <source>Name the Cadence</source>
        <translation>Nommer la cadence</translation>
    </message>
    <message>
        <source>Hear the Progression</source>
        <translation>Écouter l’enchaînement</translation>
    </message>
    <message>
        <source>Primary triads</source>
        <translation>Accords principaux</translation>
    </message>
    <message>
        <source>All diatonic triads</source>
        <translation>Tous les accords de trois sons diatoniques</translation>
    </message>
    <message>
        <source>With sevenths</source>
        <translation>Avec septièmes</translation>
    </message>
    <message>
        <source>Minor keys</source>
        <translation>Tonalités mineures</translation>
    </message>
    <message>
        <source>With inversions</source>
        <translation>Avec renversements</translation>
    </message>
    <message>
        <source>One key</source>
        <translation>Une tonalité</translation>
    </message>
    <message>
        <source>Up to two sharps or flats</source>
        <translation>Jusqu’à deux dièses ou bémols</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Toutes les tonalités</translation>
    </message>
    <message>
        <source>Which cadence in %1 is written on the staff?</source>
        <translation>Quelle cadence en %1 est écrite sur la portée ?</translation>
    </message>
    <message>
        <source>Name each chord in %1 written on the staff</source>
        <translation>Nommez chaque accord en %1 écrit sur la portée</translation>
    </message>
    <message>
        <source>Missed questions and your answers</source>
        <translation>Questions manquées et vos réponses</translation>
    </message>
    <message>
        <source>%1 taken for %2: once</source>
        <translation>%1 pris pour %2 : une fois</translation>
    </message>
    <message>
        <source>%1 taken for %2: %3 times</source>
        <translation>%1 pris pour %2 : %3 fois</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Aucune erreur pour l’instant à ce niveau</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>&amp;Élève :</translation>
    </message>
    <message>
        <source>Whose answers the practice record keeps</source>
        <translation>L’élève dont le carnet d’exercices garde les réponses</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Adds, renames or forgets a learner</source>
        <translation>Ajoute, renomme ou oublie un élève</translation>
    </message>
    <message>
        <source>Pro&amp;gress…</source>
        <translation>Pro&amp;grès…</translation>
    </message>
    <message>
        <source>Shows the learner&apos;s practice day by day and how much of each chord is learned</source>
        <translation>Montre l&apos;entraînement jour après jour et ce qui est appris de chaque accord</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Today&apos;s Review</source>
        <translation>Révision du jour</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Questions answered</source>
        <translation>Questions répondues</translation>
    </message>
    <message>
        <source>Right at first try (%)</source>
        <translation>Juste du premier coup (%)</translation>
    </message>
    <message>
        <source>Median time to answer (s)</source>
        <translation>Temps de réponse médian (s)</translation>
    </message>
    <message>
        <source>All inversions</source>
        <translation>Tous les renversements</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Jours :</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Jours affichés</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Saves the answers as a spreadsheet&apos;s table, or a summary of one page as PDF</source>
        <translation>Enregistre les réponses en tableau pour un tableur, ou un résumé d’une page en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Day by Day</source>
        <translation>Jour après jour</translation>
    </message>
    <message>
        <source>Questions answered and right at first try</source>
        <translation>Questions répondues et justes du premier coup</translation>
    </message>
    <message>
        <source>Chart of questions answered and right at first try</source>
        <translation>Graphique des questions répondues et justes du premier coup</translation>
    </message>
    <message>
        <source>The table of the days under the charts holds the same figures</source>
        <translation>Le tableau des jours sous les graphiques contient les mêmes chiffres</translation>
    </message>
    <message>
        <source>Median time to answer</source>
        <translation>Temps de réponse médian</translation>
    </message>
    <message>
        <source>Chart of the median time to answer</source>
        <translation>Graphique du temps de réponse médian</translation>
    </message>
    <message>
        <source>Day by day: the day down; the questions answered, the share right at first try and the median time to answer across</source>
        <translation>Jour après jour : le jour en lignes ; les questions répondues, la part juste du premier coup et le temps de réponse médian en colonnes</translation>
    </message>
    <message>
        <source>Day by day</source>
        <translation>Jour après jour</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Appris</translation>
    </message>
    <message>
        <source>Share learned by kind and inversion</source>
        <translation>Part apprise par type d&apos;accord et renversement</translation>
    </message>
    <message>
        <source>Chart of the share learned by kind and inversion</source>
        <translation>Graphique de la part apprise par type d&apos;accord et renversement</translation>
    </message>
    <message>
        <source>The table under the chart holds the same figures</source>
        <translation>Le tableau sous le graphique contient les mêmes chiffres</translation>
    </message>
    <message>
        <source>Learned means a chance of recall today above 90%. The kind down; its chords practised, those learned, and the share learned of the kind and of each inversion across</source>
        <translation>Appris veut dire : une chance de s&apos;en souvenir aujourd&apos;hui au-dessus de 90 %. Le type d&apos;accord en lignes ; ses accords travaillés, ceux appris et la part apprise du type et de chaque renversement en colonnes</translation>
    </message>
    <message>
        <source>Learned by kind</source>
        <translation>Appris par type d&apos;accord</translation>
    </message>
    <message>
        <source>Confusions of All Time</source>
        <translation>Confusions depuis le début</translation>
    </message>
    <message>
        <source>Confusions of all time</source>
        <translation>Confusions depuis le début</translation>
    </message>
    <message>
        <source>Tonalith Progress</source>
        <translation>Tonalith Progrès</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondues</translation>
    </message>
    <message>
        <source>Right at First Try</source>
        <translation>Justes du premier coup</translation>
    </message>
    <message>
        <source>Share Right</source>
        <translation>Part juste</translation>
    </message>
    <message>
        <source>Median Time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Share Learned</source>
        <translation>Part apprise</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>What was given for what, the 100 most frequent of all time, the most frequent first: the right answer and the answer given down; the exercise and how often across</source>
        <translation>Ce qui a été répondu pour quoi, les 100 plus fréquents depuis le début, le plus fréquent en premier : la bonne réponse et la réponse donnée en lignes ; l’exercice et combien de fois en colonnes</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The practice record could not be read. It was put aside as %1, and a new one was begun.</source>
        <translation>Le carnet d’exercices n’a pas pu être lu. Il a été mis de côté sous le nom %1, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The practice record was written by a newer version of Tonalith. It is shown as it is, but the answers of this sitting are not kept.</source>
        <translation>Le carnet d’exercices a été écrit par une version plus récente de Tonalith. Il est montré tel quel, mais les réponses de cette séance ne sont pas gardées.</translation>
    </message>
    <message>
        <source>The practice record cannot be written now. Your answers are kept in memory and written as soon as it can be.</source>
        <translation>Le carnet d’exercices ne peut pas être écrit pour l’instant. Vos réponses sont gardées en mémoire et écrites dès que possible.</translation>
    </message>
    <message>
        <source>The practice record can be written again: the answers kept in memory have been written.</source>
        <translation>Le carnet d’exercices peut de nouveau être écrit : les réponses gardées en mémoire ont été écrites.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>the synthesizer could not start</source>
        <translation>le synthétiseur n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>no SoundFont was found</source>
        <translation>aucune SoundFont n&apos;a été trouvée</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>la SoundFont n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>no audio output was found</source>
        <translation>aucune sortie audio n&apos;a été trouvée</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source> double flat</source>
        <translation> double bémol</translation>
    </message>
    <message>
        <source> flat</source>
        <translation> bémol</translation>
    </message>
    <message>
        <source> sharp</source>
        <translation> dièse</translation>
    </message>
    <message>
        <source> double sharp</source>
        <translation> double dièse</translation>
    </message>
    <message>
        <source> marked</source>
        <translation> marquées</translation>
    </message>
    <message>
        <source>no keys marked</source>
        <translation>aucune touche marquée</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>ténor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>Key signature:</source>
        <translation>Armure :</translation>
    </message>
    <message>
        <source>No key signature</source>
        <translation>Sans armure</translation>
    </message>
    <message>
        <source>(current chord)</source>
        <translation>(accord actuel)</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Asked</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Réussies</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Per cent right</source>
        <translation>Pourcentage de réussite</translation>
    </message>
    <message>
        <source>Wrong Root</source>
        <translation>Mauvaise fondamentale</translation>
    </message>
    <message>
        <source>Answered with a wrong root</source>
        <translation>Répondu avec une mauvaise fondamentale</translation>
    </message>
    <message>
        <source>No Chord</source>
        <translation>Aucun accord</translation>
    </message>
    <message>
        <source>Built keys that make no chord of these kinds</source>
        <translation>Touches construites qui ne forment aucun accord de ces types</translation>
    </message>
</context>
<context>
    <name>Tonalith</name>
    <message>
        <source>Hello, and thank you for trying this program. It is free of charge: I wrote it for music teachers and their students, because I believe that learning music should be free for everyone who wants to learn. One day I may enable the transposition commands that are hidden in the program, and add sound, a second staff and a second keyboard. If the program helps you, please consider a donation of any amount through the links below, or simply send me an e-mail to say thanks; either one keeps me writing programs like this.</source>
        <translation>Bonjour, et merci d&apos;essayer ce programme. Il est gratuit : je l&apos;ai écrit pour les professeurs de musique et leurs élèves, parce que je crois qu&apos;apprendre la musique devrait être gratuit pour tous ceux qui veulent apprendre. Un jour, j&apos;activerai peut-être les commandes de transposition cachées dans le programme, et j&apos;ajouterai le son, une deuxième portée et un deuxième clavier. Si le programme vous aide, pensez à faire un don du montant de votre choix grâce aux liens ci-dessous, ou envoyez-moi simplement un e-mail pour dire merci ; l&apos;un comme l&apos;autre m&apos;encourage à écrire d&apos;autres programmes comme celui-ci.</translation>
    </message>
    <message>
        <source>(Remember: All major chords start at the root note, count 4 for the 2nd note of the chord, then count 3 from there for the 3rd note of the chord. Minor chords are the opposite; start at the root note, count 3 for the 2nd note of the chord, then count 4 from there for the 3rd note. There, I just taught you how to teach yourself every major and minor chord in the world).</source>
        <translation>(Retenez : tous les accords majeurs partent de la fondamentale ; comptez 4 demi-tons jusqu&apos;à la 2e note de l&apos;accord, puis 3 à partir de là jusqu&apos;à la 3e note de l&apos;accord. Les accords mineurs font l&apos;inverse : partez de la fondamentale, comptez 3 jusqu&apos;à la 2e note de l&apos;accord, puis 4 à partir de là jusqu&apos;à la 3e note. Voilà : vous savez maintenant vous apprendre vous-même tous les accords majeurs et mineurs du monde).</translation>
    </message>
    <message>
        <source>Tonalith banner</source>
        <translation>Bannière Tonalith</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>All Rights Reserved</source>
        <translation>Tous droits réservés</translation>
    </message>
    <message>
        <source>Email me here:</source>
        <translation>Écrivez-moi ici :</translation>
    </message>
    <message>
        <source>Make donations to the above email address, here:</source>
        <translation>Faites un don à l&apos;adresse e-mail ci-dessus, ici :</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Some 7th chords represented on the staff may appear to be missing a note. For example, when a chord calls for a G and a G#, the notes will occupy the same space and the &quot;#&quot; sign will appear.</source>
        <translation>Sur la portée, il peut sembler manquer une note à certains accords de septième. Par exemple, quand un accord demande un Sol et un Sol#, les deux notes occupent la même place et le signe &quot;#&quot; apparaît.</translation>
    </message>
    <message>
        <source>Root Note</source>
        <translation>Fondamentale</translation>
    </message>
    <message>
        <source>Select root note of chord</source>
        <translation>Choisir la fondamentale de l&apos;accord</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Enable Sevenths</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>Sevenths</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>Which seventh the chord adds</source>
        <translation>Quelle septième l&apos;accord ajoute</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Septième</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>7e majeure</translation>
    </message>
    <message>
        <source>Chord Name</source>
        <translation>Nom de l&apos;accord</translation>
    </message>
    <message>
        <source>The name of the chord on display</source>
        <translation>Le nom de l&apos;accord affiché</translation>
    </message>
    <message>
        <source>Notes of Chord</source>
        <translation>Notes de l&apos;accord</translation>
    </message>
    <message>
        <source>The notes of the chord on display</source>
        <translation>Les notes de l&apos;accord affiché</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Why a seventh chord can show fewer note heads than notes</source>
        <translation>Pourquoi un accord de septième peut montrer moins de têtes de note que de notes</translation>
    </message>
    <message>
        <source>Black keys</source>
        <translation>Touches noires</translation>
    </message>
    <message>
        <source>The names of the black keys</source>
        <translation>Les noms des touches noires</translation>
    </message>
    <message>
        <source>White keys</source>
        <translation>Touches blanches</translation>
    </message>
    <message>
        <source>The names of the white keys</source>
        <translation>Les noms des touches blanches</translation>
    </message>
    <message>
        <source>Staff positions</source>
        <translation>Positions sur la portée</translation>
    </message>
    <message>
        <source>The letter of each line and space of the staff</source>
        <translation>Le nom de chaque ligne et de chaque interligne de la portée</translation>
    </message>
    <message>
        <source>Transposed Chord Name</source>
        <translation>Accord transposé</translation>
    </message>
    <message>
        <source>The name of the chord moved to the chosen key</source>
        <translation>Le nom de l&apos;accord dans la tonalité choisie</translation>
    </message>
    <message>
        <source>Notes of Trasposed Chord</source>
        <translation>Notes de l&apos;accord transposé</translation>
    </message>
    <message>
        <source>The notes of the chord moved to the chosen key</source>
        <translation>Les notes de l&apos;accord dans la tonalité choisie</translation>
    </message>
    <message>
        <source>From Key of:</source>
        <translation>De la tonalité :</translation>
    </message>
    <message>
        <source>To Key of:</source>
        <translation>Vers :</translation>
    </message>
    <message>
        <source>Expands/Hides window</source>
        <translation>Agrandit/réduit la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transposer</translation>
    </message>
    <message>
        <source>Transposes key of chord selected</source>
        <translation>Transpose l&apos;accord choisi dans la tonalité</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Jouer l&apos;accord</translation>
    </message>
    <message>
        <source>Play Notes One by One</source>
        <translation>Jouer les notes une à une</translation>
    </message>
    <message>
        <source>Play Transposed Chord</source>
        <translation>Jouer l&apos;accord transposé</translation>
    </message>
    <message>
        <source>Sound on Chord Change</source>
        <translation>Son à chaque changement d&apos;accord</translation>
    </message>
    <message>
        <source>Spell as in Music Theory</source>
        <translation>Écrire comme en théorie musicale</translation>
    </message>
    <message>
        <source>Note Names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>Practice Chords…</source>
        <translation>S&apos;exercer aux accords…</translation>
    </message>
    <message>
        <source>English (C D E F G A B, B♭)</source>
        <translation>Anglais (C D E F G A B, B♭)</translation>
    </message>
    <message>
        <source>German (C D E F G A H, B)</source>
        <translation>Allemand (C D E F G A H, B)</translation>
    </message>
    <message>
        <source>Fixed Do (Do Re Mi Fa Sol La Si)</source>
        <translation>Do fixe (Do Ré Mi Fa Sol La Si)</translation>
    </message>
    <message>
        <source>&amp;Enable Transpose &gt;&gt;</source>
        <translation>T&amp;ransposer &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Hide Transpose &lt;&lt;</source>
        <translation>&amp;Masquer &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to play the chord</source>
        <translation>Cliquez pour jouer l&apos;accord</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Chord Kind</source>
        <translation>Type d’accord</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Renversement</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>Root note of the chord</source>
        <translation>Fondamentale de l&apos;accord</translation>
    </message>
    <message>
        <source>Sound the Keys I Play</source>
        <translation>Faire entendre les touches que je joue</translation>
    </message>
    <message>
        <source>Chords in a Key…</source>
        <translation>Accords d’une tonalité…</translation>
    </message>
</context>
<context>
    <name>tonalith::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>tonalith::AnswerPad</name>
    <message>
        <source>Answers %1 (%2)</source>
        <translation>Répond %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>the key that answers, then the answer</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Shift+%1, or %1 then #</source>
        <translation>Maj+%1, ou %1 puis #</translation>
    </message>
    <message>
        <source>%1 then b</source>
        <translation>%1 puis b</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, ou </translation>
    </message>
    <message>
        <source>%1; the keys are the English letters C D E F G A B</source>
        <translation>%1 ; les touches sont les lettres anglaises C D E F G A B</translation>
    </message>
</context>
<context>
    <name>tonalith::ChordMenu</name>
    <message>
        <source>Sound is off: </source>
        <translation>Le son est coupé : </translation>
    </message>
    <message>
        <source>MIDI is off: %1</source>
        <translation>MIDI désactivé : %1</translation>
    </message>
    <message>
        <source>MIDI is starting</source>
        <translation>MIDI démarre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Any keyboard can play into “%1” (%2)</source>
        <translation>Tout clavier peut jouer dans « %1 » (%2)</translation>
    </message>
</context>
<context>
    <name>tonalith::GrandStaffView</name>
    <message>
        <source>Grand staff</source>
        <translation>Grande portée</translation>
    </message>
</context>
<context>
    <name>tonalith::KeyWindow</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>Plays %1</source>
        <translation>Joue %1</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2 : %3</translation>
    </message>
    <message>
        <source>%1 is not a chord of %2</source>
        <translation>%1 n’est pas un accord de %2</translation>
    </message>
    <message>
        <source>Play a chord on a MIDI keyboard to see what it is in the key</source>
        <translation>Jouez un accord sur un clavier MIDI pour voir ce qu’il est dans la tonalité</translation>
    </message>
</context>
<context>
    <name>tonalith::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Keyboard, at %1%2</source>
        <translation>Clavier, sur %1%2</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marquée</translation>
    </message>
    <message>
        <source>Keyboard, at %1 in octave %2%3</source>
        <translation>Clavier, sur %1 à l’octave %2%3</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerChoice</name>
    <message>
        <source>Unnamed Learner</source>
        <translation>Élève sans nom</translation>
    </message>
    <message>
        <source>A learner&apos;s name needs at least one letter or sign besides blanks.</source>
        <translation>Un nom d’élève doit contenir au moins un caractère autre qu’un espace.</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>Un nom d’élève a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Another learner is called “%1”.</source>
        <translation>Un autre élève s’appelle déjà « %1 ».</translation>
    </message>
    <message>
        <source>This learner is no longer in the practice record.</source>
        <translation>Cet élève n’est plus dans le carnet d’exercices.</translation>
    </message>
    <message>
        <source>The practice record cannot be changed now.</source>
        <translation>Le carnet d’exercices ne peut pas être modifié pour l’instant.</translation>
    </message>
    <message>
        <source>&amp;New Learner…</source>
        <translation>&amp;Nouvel élève…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>&amp;Forget This Learner…</source>
        <translation>&amp;Oublier cet élève…</translation>
    </message>
    <message>
        <source>New Learner</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <source>The new learner&apos;s name:</source>
        <translation>Nom du nouvel élève :</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renommer l’élève</translation>
    </message>
    <message>
        <source>The new name of “%1”:</source>
        <translation>Nouveau nom de « %1 » :</translation>
    </message>
    <message>
        <source>Forget Learner</source>
        <translation>Oublier l’élève</translation>
    </message>
    <message>
        <source>Forget the learner “%1”?</source>
        <translation>Oublier l’élève « %1 » ?</translation>
    </message>
    <message>
        <source>This deletes the judged answers of “%1” (%2 in all) and their review schedule from the practice record. This cannot be undone.</source>
        <translation>Cela efface du carnet d’exercices les réponses jugées de « %1 » (%2 en tout) et son programme de révision. C’est irréversible.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Oublier</translation>
    </message>
    <message>
        <source>“%1” is not forgotten: the practice record cannot be changed now.</source>
        <translation>« %1 » n’est pas oublié : le carnet d’exercices ne peut pas être modifié pour l’instant.</translation>
    </message>
</context>
<context>
    <name>tonalith::LearnerNameDialog</name>
    <message>
        <source>Learner&apos;s name</source>
        <translation>Nom de l’élève</translation>
    </message>
</context>
<context>
    <name>tonalith::MainWindow</name>
    <message>
        <source>Keys held: %1, no chord the program knows</source>
        <translation>Touches tenues : %1, aucun accord connu du programme</translation>
    </message>
</context>
<context>
    <name>tonalith::MidiKeyboard</name>
    <message>
        <source>the MIDI library could not be opened (%1)</source>
        <translation>la bibliothèque MIDI n’a pas pu être ouverte (%1)</translation>
    </message>
    <message>
        <source>the MIDI library is of another version</source>
        <translation>la bibliothèque MIDI est d’une autre version</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWindow</name>
    <message>
        <source>Hear and Name needs sound, which is off: </source>
        <translation>Écouter et nommer a besoin du son, qui est coupé : </translation>
    </message>
    <message>
        <source>Sound is off; the next chord played tries again: </source>
        <translation>Le son est coupé ; le prochain accord joué essaie à nouveau : </translation>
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
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Statistics part</source>
        <translation>Partie des statistiques</translation>
    </message>
    <message>
        <source>The progress could not be shown: its library could not be opened (%1).</source>
        <translation>Les progrès ne peuvent pas être affichés : leur bibliothèque n&apos;a pas pu être ouverte (%1).</translation>
    </message>
</context>
<context>
    <name>tonalith::PracticeWords</name>
    <message>
        <source>Test over</source>
        <translation>Test terminé</translation>
    </message>
    <message>
        <source>Test: question %1 of %2</source>
        <translation>Test : question %1 sur %2</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Not quite</source>
        <translation>Pas tout à fait</translation>
    </message>
    <message>
        <source>The keys %1 make no chord of these kinds: play a chord to answer.</source>
        <translation>Les touches %1 ne forment aucun accord de ces types : jouez un accord pour répondre.</translation>
    </message>
    <message>
        <source>Answer taken: %1</source>
        <translation>Réponse enregistrée : %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 bonnes réponses</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>It was %1. Your answer: %2</source>
        <translation>C’était %1. Votre réponse : %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Test stopped: nothing counted</source>
        <translation>Test arrêté : rien n’a été compté</translation>
    </message>
    <message>
        <source>no chord (%1)</source>
        <translation>aucun accord (%1)</translation>
    </message>
    <message>
        <source>%1 (%2),
your answer: %3</source>
        <translation>%1 (%2),
votre réponse : %3</translation>
    </message>
    <message>
        <source>Today&apos;s review is done.</source>
        <translation>La révision du jour est terminée.</translation>
    </message>
    <message>
        <source>One chord to review today</source>
        <translation>Un accord à réviser aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%n chords to review today</source>
        <translation>
            <numerusform>%n accord à réviser aujourd’hui</numerusform>
            <numerusform>%n accords à réviser aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to review today.</source>
        <translation>Rien à réviser aujourd’hui.</translation>
    </message>
    <message>
        <source>dddd, d MMMM</source>
        <extracomment>The format of a day within the year, as QLocale writes it: &quot;Tuesday, 22 December&quot;.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>%1 The next review is on %2.</source>
        <translation>%1 La prochaine révision aura lieu le %2.</translation>
    </message>
</context>
<context>
    <name>tonalith::ProgressWindow</name>
    <message>
        <source>Learner: %1</source>
        <translation>Élève : %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 learned</source>
        <translation>%1, %2 : %3 sur %4 appris</translation>
    </message>
    <message>
        <source>Least learned</source>
        <translation>Les moins appris</translation>
    </message>
    <message>
        <source>No chords practised yet</source>
        <translation>Aucun accord travaillé pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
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
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Learner not named</source>
        <translation>Élève sans nom</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (du %2 au %3)</translation>
    </message>
    <message>
        <source>%1: %2 questions answered, %3 right at first try (%4).</source>
        <translation>%1 : %2 questions répondues, %3 justes du premier coup (%4).</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 répondu %2</translation>
    </message>
    <message>
        <source>Answers for a spreadsheet (*.csv)</source>
        <translation>Réponses pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>Summary of one page (*.pdf)</source>
        <translation>Résumé d&apos;une page (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>tonalith::SoundWorker</name>
    <message>
        <source>the sound library could not be opened (%1)</source>
        <translation>la bibliothèque de son n&apos;a pas pu être ouverte (%1)</translation>
    </message>
    <message>
        <source>the sound library is of another version</source>
        <translation>la bibliothèque de son est d&apos;une autre version</translation>
    </message>
    <message>
        <source>the audio output was lost</source>
        <translation>la sortie audio a été perdue</translation>
    </message>
</context>
<context>
    <name>tonalith::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>The chord is not written in this exercise</source>
        <translation>L’accord n’est pas écrit dans cet exercice</translation>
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
        <translation>Nommé %1</translation>
    </message>
    <message>
        <source>Right answers in a row: %1 (best %2)</source>
        <translation>Bonnes réponses d’affilée : %1 (record %2)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1 asked, answered %2: %3</source>
        <translation>%1 demandé, répondu %2 : %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 right (%5). %1 at every level: %6 of %7 right (%8). All exercises: %9 of %10 right (%11).</source>
        <translation>%1, %2 : %3 sur %4 bonnes réponses (%5). %1 à tous les niveaux : %6 sur %7 (%8). Tous les exercices : %9 sur %10 (%11).</translation>
    </message>
    <message>
        <source>%1 with a wrong root</source>
        <translation>%1 avec une mauvaise fondamentale</translation>
    </message>
    <message>
        <source>%1 built as no chord</source>
        <translation>%1 construit sans former d’accord</translation>
    </message>
    <message>
        <source>%1 taken for %2</source>
        <translation>%1 pris pour %2</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No mistakes yet at this level</source>
        <translation>Aucune erreur pour l’instant à ce niveau</translation>
    </message>
</context>
</TS>
