<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DatabaseTools</name>
    <message>
        <source>Impossible. Courses with IDs %1 are selcted by %2 students, but it is limited to max %3 = %4.</source>
        <translation>Nicht lösbar: Die Kurse mit den IDs %1 haben zusammen %2 Schüler, können aber höchstens %3 = %4 aufnehmen.</translation>
    </message>
    <message>
        <source>Impossible. Course with ID %1 can&apos;t be fixed in line %2 because there are only max %3 lines allowed.</source>
        <translation>Nicht lösbar: Der Kurs mit der ID %1 kann nicht in Schiene %2 fixiert werden, weil die Zahl der Schienen auf %3 begrenzt ist.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Impossible. Teacher %1 is %2 times in the dataset, but there are only %3 lines.</source>
        <translation>Nicht lösbar: Die Lehrkraft %1 kommt %2-mal im Datensatz vor, die Zahl der Schienen ist aber %3.</translation>
    </message>
    <message>
        <source>Impossible. Room %1 is %2 times in the dataset, but there are only %3 lines.</source>
        <translation>Nicht lösbar: Der Raum %1 kommt %2-mal im Datensatz vor, die Zahl der Schienen ist aber %3.</translation>
    </message>
    <message>
        <source>Impossible. Student %1 is %2 times in the dataset, but there are only %3 lines.</source>
        <translation>Nicht lösbar: Der Schüler %1 kommt %2-mal im Datensatz vor, die Zahl der Schienen ist aber %3.</translation>
    </message>
    <message>
        <source>Impossible. Course with ID %1 must lie in line %2 with its same line mates, but there are only max %3 lines allowed for it.</source>
        <translation>Nicht lösbar: Der Kurs mit der ID %1 muss mit seinen Partnerkursen (&apos;Gleiche Schiene&apos;) in Schiene %2 liegen, für ihn ist die Zahl der Schienen aber auf %3 begrenzt.</translation>
    </message>
    <message>
        <source>Missing subject in database.</source>
        <translation>Fach fehlt in der Datenbank.</translation>
    </message>
    <message>
        <source>Missing student in database.</source>
        <translation>Schüler fehlt in der Datenbank.</translation>
    </message>
    <message>
        <source>Impossible. Course ID %1 and ID %2 have different fixed lines.</source>
        <translation>Nicht lösbar: Die Kurse mit den IDs %1 und %2 haben verschiedene feste Schienen.</translation>
    </message>
    <message>
        <source>Unknown fixed line in table &apos;courses&apos; of the database.</source>
        <translation>Unbekannte feste Schiene in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Missing subject in table &apos;subjects&apos; of the database.</source>
        <translation>Fach fehlt in der Tabelle &apos;subjects&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>You must setup courses before generating.</source>
        <translation>Vor dem Generieren müssen Kurse angelegt werden.</translation>
    </message>
    <message>
        <source>Missing subject in table &apos;courses&apos; of the database.</source>
        <translation>Fach fehlt in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Missing course in table &apos;courses&apos; of the database.</source>
        <translation>Kurs fehlt in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Unknown id in table &apos;courses&apos; of the database.</source>
        <translation>Unbekannte ID in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Unknown teacher in table &apos;courses&apos; of the database.</source>
        <translation>Unbekannte Lehrkraft in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Unknown room in table &apos;courses&apos; of the database.</source>
        <translation>Unbekannter Raum in der Tabelle &apos;courses&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Looks like course with id=%1, subject=%2 and teacher=%3 is not selected by a student.</source>
        <translation>Der Kurs mit ID=%1, Fach=%2 und Lehrkraft=%3 ist anscheinend von keinem Schüler gewählt.</translation>
    </message>
    <message>
        <source>The courses could not be read consistently. Please try again.</source>
        <translation>Die Kurse konnten nicht widerspruchsfrei gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You are sure you don&apos;t have got students? This should be a very easy problem.</source>
        <translation>Sind Sie sicher, dass es keine Schüler gibt? Das dürfte eine sehr leichte Aufgabe sein.</translation>
    </message>
    <message>
        <source>Unknown id in table &apos;elections&apos; of the database.</source>
        <translation>Unbekannte ID in der Tabelle &apos;elections&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>Unknown student %1 in table &apos;elections&apos; of the database.</source>
        <translation>Unbekannter Schüler %1 in der Tabelle &apos;elections&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>A student %1 selected subject %2, but there is no course with this subject. Election will be skiped!</source>
        <translation>Der Schüler %1 hat das Fach %2 gewählt, es gibt aber keinen Kurs in diesem Fach. Die Wahl wird nicht berücksichtigt!</translation>
    </message>
    <message>
        <source>A student %1 selected course %2, but it doesn&apos;t exist. Election will be skiped!</source>
        <translation>Der Schüler %1 hat den Kurs %2 gewählt, den es aber nicht gibt. Die Wahl wird nicht berücksichtigt!</translation>
    </message>
    <message>
        <source>Critical problem. Unkown subject %1.</source>
        <translation>Kritisches Problem. Unbekanntes Fach %1.</translation>
    </message>
    <message>
        <source>Missing subject in table &apos;elections&apos; of the database.</source>
        <translation>Fach fehlt in der Tabelle &apos;elections&apos; der Datenbank.</translation>
    </message>
    <message>
        <source>There is a critical error in your dataset. Maybe because you have got two times the same subject in your dataset? Generating might fail. Please fix this problem.</source>
        <translation>Ihr Datensatz enthält einen kritischen Fehler. Kommt vielleicht dasselbe Fach zweimal im Datensatz vor? Das Generieren kann fehlschlagen. Bitte beheben Sie das Problem.</translation>
    </message>
    <message>
        <source>Impossible. Student %1 is 2 times in the same line.</source>
        <translation>Nicht lösbar: Der Schüler %1 ist zweimal in derselben Schiene eingeplant.</translation>
    </message>
    <message>
        <source>Course ID %1 has a same line constraint but no mate. This will have no effect.</source>
        <translation>Der Kurs mit der ID %1 soll in derselben Schiene wie andere Kurse liegen, hat aber keinen Partnerkurs. Das bleibt ohne Wirkung.</translation>
    </message>
    <message>
        <source>Impossible. Teacher %1 is 2 times in the same line.</source>
        <translation>Nicht lösbar: Die Lehrkraft %1 ist zweimal in derselben Schiene eingeplant.</translation>
    </message>
    <message>
        <source>Impossible. Room %1 is 2 times in the same line.</source>
        <translation>Nicht lösbar: Der Raum %1 ist zweimal in derselben Schiene eingeplant.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Impossible. Teacher %1 is 2 times fixed in line %2.</source>
        <translation>Nicht lösbar: Die Lehrkraft %1 ist zweimal in Schiene %2 fixiert.</translation>
    </message>
    <message>
        <source>Impossible. Room %1 is 2 times fixed in line %2.</source>
        <translation>Nicht lösbar: Der Raum %1 ist zweimal in Schiene %2 fixiert.</translation>
    </message>
    <message>
        <source>Impossible. Student %1 is 2 times fixed in line %2.</source>
        <translation>Nicht lösbar: Der Schüler %1 ist zweimal in Schiene %2 fixiert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create %1.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Maybe because of missing space or write permission.</source>
        <translation>Möglicherweise fehlen Speicherplatz oder Schreibrechte.</translation>
    </message>
    <message>
        <source>Please try to fix it or select an other directory (Norvak -&gt; Export -&gt; Select Export Directory).</source>
        <translation>Bitte beheben Sie das Problem oder wählen Sie ein anderes Verzeichnis (Norvak -&gt; Export -&gt; Exportverzeichnis wählen).</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing. Saving aborted.</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden. Speichern abgebrochen.</translation>
    </message>
    <message>
        <source>Writing %1 gave error code %2.</source>
        <translation>Beim Schreiben von %1 trat der Fehlercode %2 auf.</translation>
    </message>
    <message>
        <source>Election %1 is already in the dataset. Election ID %2 will be deleted now.</source>
        <translation>Die Wahl %1 ist bereits im Datensatz. Die Wahl mit der ID %2 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Election ID %1 has no student. Please set at least a name.</source>
        <translation>Die Wahl mit der ID %1 hat keinen Schüler. Bitte geben Sie mindestens einen Namen an.</translation>
    </message>
    <message>
        <source>Election ID %1 has no subject. Please set at a subject.</source>
        <translation>Die Wahl mit der ID %1 hat kein Fach. Bitte geben Sie ein Fach an.</translation>
    </message>
    <message>
        <source>Course %1 is already in the dataset. Course ID %2 will be deleted now.</source>
        <translation>Der Kurs %1 ist bereits im Datensatz. Der Kurs mit der ID %2 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Course ID %1 has no subject. Please set at a subject.</source>
        <translation>Der Kurs mit der ID %1 hat kein Fach. Bitte geben Sie ein Fach an.</translation>
    </message>
    <message>
        <source>Course ID %1 has no name. Please set at a name.</source>
        <translation>Der Kurs mit der ID %1 hat keinen Namen. Bitte geben Sie einen Namen an.</translation>
    </message>
    <message>
        <source>Subject %1 with %2 hours is already in the dataset. Subject ID %3 will be deleted now.</source>
        <translation>Das Fach %1 mit %2 Stunden ist bereits im Datensatz. Das Fach mit der ID %3 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Subject ID %1 has no name. Please set at a name.</source>
        <translation>Das Fach mit der ID %1 hat keinen Namen. Bitte geben Sie einen Namen an.</translation>
    </message>
    <message>
        <source>Hours %1 is already in the dataset. Hours ID %2 will be deleted now.</source>
        <translation>Die Stundenzahl %1 ist bereits im Datensatz. Der Stundeneintrag mit der ID %2 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Hours %1 in max courses per line is already in the dataset. Hours ID %2 will be deleted now.</source>
        <translation>Die Stundenzahl %1 ist unter &apos;Max. Kurse in Schiene&apos; bereits im Datensatz. Der Stundeneintrag mit der ID %2 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Student %1 is already in the dataset. Student ID %2 will be deleted now.</source>
        <translation>Der Schüler %1 ist bereits im Datensatz. Der Schüler mit der ID %2 wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Student with ID %1 is without name and birthday. Please set at least a name.</source>
        <translation>Der Schüler mit der ID %1 hat weder Namen noch Geburtsdatum. Bitte geben Sie mindestens einen Namen an.</translation>
    </message>
    <message>
        <source>Unknown id %1</source>
        <translation>Unbekannte ID %1</translation>
    </message>
    <message>
        <source>Creating Timetable...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Delete Dataset</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Please check that nobody currently use this dataset, because his work will fail if the dataset will be deleted.
Do you want to delete dataset with ID=%1 now?</source>
        <translation>Bitte stellen Sie sicher, dass gerade niemand sonst mit diesem Datensatz arbeitet. Wer es dennoch tut, verliert seine Änderungen, wenn der Datensatz gelöscht wird.
Möchten Sie den Datensatz mit ID=%1 jetzt löschen?</translation>
    </message>
    <message>
        <source>Deleting Dataset...</source>
        <translation>Datensatz wird gelöscht...</translation>
    </message>
    <message>
        <source>Norvak</source>
        <translation>Norvak</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please check that nobody currently use this dataset, because his work will fail if the student will be deleted.
Do you want to delete student %1 (ID=%2) now?</source>
        <translation>Bitte stellen Sie sicher, dass gerade niemand sonst mit diesem Datensatz arbeitet. Wer es dennoch tut, verliert seine Änderungen, wenn der Schüler gelöscht wird.
Möchten Sie den Schüler %1 (ID=%2) jetzt löschen?</translation>
    </message>
    <message>
        <source>Delete Student</source>
        <translation>Schüler löschen</translation>
    </message>
    <message>
        <source>Deleting students...</source>
        <translation>Schüler werden gelöscht...</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Rename last name of student %1:</source>
        <translation>Nachname des Schülers %1 ändern:</translation>
    </message>
    <message>
        <source>Renaming last name...</source>
        <translation>Nachname wird geändert...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Rename first name of student %1:</source>
        <translation>Vorname des Schülers %1 ändern:</translation>
    </message>
    <message>
        <source>Renaming first name...</source>
        <translation>Vorname wird geändert...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Correct birthday of student %1:</source>
        <translation>Geburtsdatum des Schülers %1 korrigieren:</translation>
    </message>
    <message>
        <source>Correcting birthday...</source>
        <translation>Geburtsdatum wird korrigiert...</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Correct sex of student %1:</source>
        <translation>Geschlecht des Schülers %1 korrigieren:</translation>
    </message>
    <message>
        <source>Correction sex...</source>
        <translation>Geschlecht wird korrigiert...</translation>
    </message>
    <message>
        <source>Please check that nobody currently use this dataset, because his work will fail if the subject will be deleted.
Do you want to delete subject %1 with hours %2 (ID=%3) now?</source>
        <translation>Bitte stellen Sie sicher, dass gerade niemand sonst mit diesem Datensatz arbeitet. Wer es dennoch tut, verliert seine Änderungen, wenn das Fach gelöscht wird.
Möchten Sie das Fach %1 mit %2 Stunden (ID=%3) jetzt löschen?</translation>
    </message>
    <message>
        <source>Delete Subject</source>
        <translation>Fach löschen</translation>
    </message>
    <message>
        <source>Deleting subjects...</source>
        <translation>Fächer werden gelöscht...</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Rename subject %1:</source>
        <translation>Fach %1 umbenennen:</translation>
    </message>
    <message>
        <source>Renaming subjects...</source>
        <translation>Fächer werden umbenannt...</translation>
    </message>
    <message>
        <source>Number of hours</source>
        <translation>Stundenzahl</translation>
    </message>
    <message>
        <source>Select number of hours for subject %1:</source>
        <translation>Stundenzahl für das Fach %1 wählen:</translation>
    </message>
    <message>
        <source>Correcting number of hours...</source>
        <translation>Stundenzahl wird korrigiert...</translation>
    </message>
    <message>
        <source>Please check that nobody currently use this dataset, because his work will fail if the tag will be deleted.
Do you want to delete tag %1 now?</source>
        <translation>Bitte stellen Sie sicher, dass gerade niemand sonst mit diesem Datensatz arbeitet. Wer es dennoch tut, verliert seine Änderungen, wenn das Merkmal gelöscht wird.
Möchten Sie das Merkmal %1 jetzt löschen?</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Merkmal löschen</translation>
    </message>
    <message>
        <source>Deleting tags...</source>
        <translation>Merkmale werden gelöscht...</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Rename tag %1:</source>
        <translation>Merkmal %1 umbenennen:</translation>
    </message>
    <message>
        <source>Renaming tag...</source>
        <translation>Merkmal wird umbenannt...</translation>
    </message>
    <message>
        <source>No free dataset id was found.</source>
        <translation>Es wurde keine freie Datensatz-ID gefunden.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>ExampleGeneratorDialog</name>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Name %1 in line %2 is a duplicate.</source>
        <translation>Der Name %1 in Zeile %2 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source>A%1</source>
        <extracomment>The letter must stay a single character.</extracomment>
        <translation>A%1</translation>
    </message>
    <message>
        <source>B%1</source>
        <extracomment>The letter must stay a single character.</extracomment>
        <translation>B%1</translation>
    </message>
    <message>
        <source>C%1</source>
        <extracomment>The letter must stay a single character.</extracomment>
        <translation>C%1</translation>
    </message>
    <message>
        <source>D%1</source>
        <extracomment>The letter must stay a single character.</extracomment>
        <translation>D%1</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>%1 compulsory, %2 strict, %3 loose, %4 extra</source>
        <translation>%1 Pflicht, %2 Wahlpflicht, %3 Wahl, %4 Zusatz</translation>
    </message>
    <message>
        <source>Number of students: </source>
        <translation>Anzahl der Schüler: </translation>
    </message>
    <message>
        <source>Compulsory subjects: </source>
        <translation>Pflichtfächer: </translation>
    </message>
    <message>
        <source>Subjects that must be selected: </source>
        <translation>Zu wählende Fächer: </translation>
    </message>
    <message>
        <source>Available subjects: </source>
        <translation>Angebotene Fächer: </translation>
    </message>
    <message>
        <source>Subjects that can be selected: </source>
        <translation>Höchstens wählbar: </translation>
    </message>
    <message>
        <source>Generate example</source>
        <translation>Beispiel generieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Example Generator</source>
        <translation>Beispielgenerator</translation>
    </message>
    <message>
        <source>Not all subjects are equally popular.</source>
        <translation>Nicht alle Fächer sind gleich beliebt.</translation>
    </message>
    <message>
        <source>This is a random example generator.</source>
        <translation>Dies ist ein Zufallsgenerator für Beispieldaten.</translation>
    </message>
    <message>
        <source>You can find real examples in folder &apos;Examples&apos;.</source>
        <translation>Echte Beispiele finden Sie im Verzeichnis &apos;Examples&apos;.</translation>
    </message>
    <message>
        <source>The students must have the following number of required subjects:</source>
        <translation>Die Schüler haben folgende Anzahl an Pflichtfächern:</translation>
    </message>
    <message>
        <source>The students must select a fixed number of subjects out of pool of subjects:</source>
        <translation>Die Schüler müssen eine feste Anzahl an Fächern aus einem Fächerangebot wählen:</translation>
    </message>
    <message>
        <source>The students must select between a minimum and a maximum number of subjects out of pool of subjects:</source>
        <translation>Die Schüler müssen zwischen einer Mindest- und einer Höchstzahl an Fächern aus einem Fächerangebot wählen:</translation>
    </message>
    <message>
        <source>The students can select extra subjects out of pool of subjects:</source>
        <translation>Die Schüler können zusätzliche Fächer aus einem Fächerangebot wählen:</translation>
    </message>
    <message>
        <source>This will need too many lines. Please select lower number of subjects.</source>
        <translation>Dafür wären zu viele Schienen nötig. Bitte wählen Sie weniger Fächer.</translation>
    </message>
    <message>
        <source>The new dataset could not be created.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Generated only students, because you didn&apos;t select subjects.</source>
        <translation>Es wurden nur Schüler generiert, weil Sie keine Fächer gewählt haben.</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>GuiColorsDialog</name>
    <message>
        <source>GUI Colors</source>
        <translation>Farben der Oberfläche</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Gelb:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>You can setup GUI colors here.</source>
        <translation>Hier können Sie die Farben der Oberfläche einstellen.</translation>
    </message>
    <message>
        <source>The default colors are similar to the colors of your operating system.</source>
        <translation>Die Standardfarben ähneln den Farben Ihres Betriebssystems.</translation>
    </message>
    <message>
        <source>If you want to change the default colors (or even the style),</source>
        <translation>Wenn Sie die Standardfarben (oder sogar den Stil) ändern möchten,</translation>
    </message>
    <message>
        <source>please watch our videos on our video channel:</source>
        <translation>sehen Sie sich bitte die Videos auf unserem Videokanal an:</translation>
    </message>
    <message>
        <source>Use black and white in drawings instead of the default foreground and background color.</source>
        <translation>In Zeichnungen Schwarz und Weiß statt der Standardfarben für Vorder- und Hintergrund verwenden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Example 1: Absent teachers, ...</source>
        <translation>Beispiel 1: Abwesende Lehrkräfte, ...</translation>
    </message>
    <message>
        <source>Example 2: Absent teachers, ...</source>
        <translation>Beispiel 2: Abwesende Lehrkräfte, ...</translation>
    </message>
    <message>
        <source>Example 3: This is NOT used</source>
        <translation>Beispiel 3: Dies wird NICHT verwendet</translation>
    </message>
    <message>
        <source>Example 4: Important information</source>
        <translation>Beispiel 4: Wichtige Information</translation>
    </message>
    <message>
        <source>Example 7: Teacher out of work</source>
        <translation>Beispiel 7: Lehrkraft außer Dienst</translation>
    </message>
    <message>
        <source>Example 8: Useful information</source>
        <translation>Beispiel 8: Nützliche Information</translation>
    </message>
</context>
<context>
    <name>ImportKurs42Dialog</name>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number %1 in line %2 coloumn %3 is too small.</source>
        <translation>Die Zahl %1 in Zeile %2, Spalte %3 ist zu klein.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are more than %4. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist größer als %4. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are less than 1. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist kleiner als 1. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Missing %1 in line %2.</source>
        <translation>%1 fehlt in Zeile %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect.</source>
        <translation>Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>There are maybe more lines with a similar problem. Those warnings will be skipped now.</source>
        <translation>Möglicherweise haben weitere Zeilen ein ähnliches Problem. Diese Warnungen werden ab jetzt nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>Only %1 fields found. Exdpected %2 fields in line %3.</source>
        <translation>Zu wenige Felder in Zeile %3: %1 statt %2.</translation>
    </message>
    <message>
        <source>Please report this error.</source>
        <translation>Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Unknown field separator in line %1.</source>
        <translation>Unbekanntes Feldtrennzeichen in Zeile %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 and import it again.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; ist kein UTF-8-Text. Es wurde nichts importiert. Bitte speichern Sie die Datei als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Reading file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The new dataset could not be created. Nothing was imported.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Last Refresh:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Kurs42 is a course planning software of NRW (Germany) written by the Kurs42 team.</source>
        <translation>Kurs42 ist eine Software zur Kursplanung aus NRW, entwickelt vom Kurs42-Team.</translation>
    </message>
    <message>
        <source>Please select a directory with the Kurs42 export files.</source>
        <translation>Bitte wählen Sie ein Verzeichnis mit den Kurs42-Exportdateien.</translation>
    </message>
    <message>
        <source>Import from Kurs42</source>
        <translation>Import aus Kurs42</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 3 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 3.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 15 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 15.</translation>
    </message>
    <message>
        <source>Student %1 is two times in the file. Duplicate will be skipped.</source>
        <translation>Der Schüler %1 steht zweimal in der Datei. Der zweite Eintrag wird übersprungen.</translation>
    </message>
    <message>
        <source>Courses with %1 %2 have different number of hours.</source>
        <translation>Die Kurse mit %1 %2 haben unterschiedliche Stundenzahlen.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 hours.</source>
        <translation>%1 %2 hat %3 Stunden.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 7 or 8 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 7 oder 8.</translation>
    </message>
    <message>
        <source>%1 is not a valid hour value. It is changed to value 1.</source>
        <translation>%1 ist keine gültige Stundenzahl. Der Wert wird auf 1 gesetzt.</translation>
    </message>
    <message>
        <source>Missing &apos;Kursart&apos;=%1.</source>
        <translation>Unbekannte &apos;Kursart&apos;=%1.</translation>
    </message>
    <message>
        <source>Hours are set to 5.</source>
        <translation>Die Stundenzahl wird auf 5 gesetzt.</translation>
    </message>
    <message>
        <source>Hours are set to 3.</source>
        <translation>Die Stundenzahl wird auf 3 gesetzt.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 10 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 10.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 5 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 5.</translation>
    </message>
    <message>
        <source>Unknown student found: %1</source>
        <translation>Unbekannter Schüler gefunden: %1</translation>
    </message>
    <message>
        <source>His desired course will be skiped.</source>
        <translation>Sein Wunschkurs wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Unknown course found: %1</source>
        <translation>Unbekannter Kurs gefunden: %1</translation>
    </message>
    <message>
        <source>This desired course will be skiped.</source>
        <translation>Dieser Wunschkurs wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Found LK.</source>
        <translation>LK gefunden.</translation>
    </message>
    <message>
        <source>No LK found.</source>
        <translation>Kein LK gefunden.</translation>
    </message>
    <message>
        <source>Fixing course %1 skipped, because of an unknown line.</source>
        <translation>Der Kurs %1 wird nicht fixiert, weil seine Schiene unbekannt ist.</translation>
    </message>
    <message>
        <source>Year name %1 is too large.</source>
        <translation>Die Jahrgangsbezeichnung %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Comment %1 is too large.</source>
        <translation>Der Kommentar %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Year name %1 and comment %2 added.</source>
        <translation>Jahrgang %1 und Kommentar %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n students added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses added.</source>
        <translation>
            <numerusform>%n Kurs hinzugefügt.</numerusform>
            <numerusform>%n Kurse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects (by hours) added.</source>
        <translation>
            <numerusform>%n Fach (nach Stunden) hinzugefügt.</numerusform>
            <numerusform>%n Fächer (nach Stunden) hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Electives added.</source>
        <translation>
            <numerusform>%n Wahl hinzugefügt.</numerusform>
            <numerusform>%n Wahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours added.</source>
        <translation>
            <numerusform>%n Stundenzahl hinzugefügt.</numerusform>
            <numerusform>%n Stundenzahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n desired courses added.</source>
        <translation>
            <numerusform>%n Wunschkurs hinzugefügt.</numerusform>
            <numerusform>%n Wunschkurse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses didn&apos;t got a fixed line.</source>
        <translation>
            <numerusform>%n Kurs hat keine feste Schiene erhalten.</numerusform>
            <numerusform>%n Kurse haben keine feste Schiene erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses got a fixed line.</source>
        <translation>
            <numerusform>%n Kurs hat eine feste Schiene erhalten.</numerusform>
            <numerusform>%n Kurse haben eine feste Schiene erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; holds a character that cannot be stored (a zero character or a lone surrogate). Nothing was imported.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No data line found. Nothing was imported.</source>
        <translation>Keine Datenzeile gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>ImportLuPODialog</name>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number %1 in line %2 coloumn %3 is too small.</source>
        <translation>Die Zahl %1 in Zeile %2, Spalte %3 ist zu klein.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are more than %4. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist größer als %4. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are less than 1. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist kleiner als 1. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Missing %1 in line %2.</source>
        <translation>%1 fehlt in Zeile %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect.</source>
        <translation>Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>There are maybe more lines with a similar problem. Those warnings will be skipped now.</source>
        <translation>Möglicherweise haben weitere Zeilen ein ähnliches Problem. Diese Warnungen werden ab jetzt nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>Unknown field separator in line %1.</source>
        <translation>Unbekanntes Feldtrennzeichen in Zeile %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 and import it again.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; ist kein UTF-8-Text. Es wurde nichts importiert. Bitte speichern Sie die Datei als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Reading file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The new dataset could not be created. Nothing was imported.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Last Refresh:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>LuPO is a students planning software of NRW (Germany).</source>
        <translation>LuPO ist eine Software zur Schullaufbahnplanung aus NRW.</translation>
    </message>
    <message>
        <source>Please select a LuPO export file.</source>
        <translation>Bitte wählen Sie eine LuPO-Exportdatei.</translation>
    </message>
    <message>
        <source>Import from LuPO</source>
        <translation>Import aus LuPO</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Schülerleistungsdaten (*.dat)</source>
        <translation>Schülerleistungsdaten (*.dat)</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Hours are set to 1.</source>
        <translation>Die Stundenzahl wird auf 1 gesetzt.</translation>
    </message>
    <message>
        <source>Please report this error.</source>
        <translation>Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>&apos;Wochenstd.&apos;=%1 is not a number.</source>
        <translation>&apos;Wochenstd.&apos;=%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>&apos;Wochenstd.&apos;=%1 is to small.</source>
        <translation>&apos;Wochenstd.&apos;=%1 ist zu klein.</translation>
    </message>
    <message>
        <source>unkown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Year name %1 and comment %2 added.</source>
        <translation>Jahrgang %1 und Kommentar %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Import might be incorrect, because some students have got year %1 while others have got year %2.</source>
        <translation>Der Import ist möglicherweise fehlerhaft, weil einige Schüler das Schuljahr %1 haben, andere aber das Schuljahr %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect, because some students have got term %1 while others have got term %2.</source>
        <translation>Der Import ist möglicherweise fehlerhaft, weil einige Schüler das Halbjahr %1 haben, andere aber das Halbjahr %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect, because some students have got form %1 while others have got form %2.</source>
        <translation>Der Import ist möglicherweise fehlerhaft, weil einige Schüler die Jahrgangsstufe %1 haben, andere aber die Jahrgangsstufe %2.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Only %1 fields found. Exdpected %2 fields in line %3.</source>
        <translation>Zu wenige Felder in Zeile %3: %1 statt %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n students added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects (by hours) added.</source>
        <translation>
            <numerusform>%n Fach (nach Stunden) hinzugefügt.</numerusform>
            <numerusform>%n Fächer (nach Stunden) hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours added.</source>
        <translation>
            <numerusform>%n Stundenzahl hinzugefügt.</numerusform>
            <numerusform>%n Stundenzahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Electives added.</source>
        <translation>
            <numerusform>%n Wahl hinzugefügt.</numerusform>
            <numerusform>%n Wahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; holds a character that cannot be stored (a zero character or a lone surrogate). Nothing was imported.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No data line found. Nothing was imported.</source>
        <translation>Keine Datenzeile gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>ImportNorvakDialog</name>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number %1 in line %2 coloumn %3 is too small.</source>
        <translation>Die Zahl %1 in Zeile %2, Spalte %3 ist zu klein.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are less than 1. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist kleiner als 1. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are more than %4. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist größer als %4. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Missing %1 in line %2.</source>
        <translation>%1 fehlt in Zeile %2.</translation>
    </message>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Reading file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Unknown field separator in line %1.</source>
        <translation>Unbekanntes Feldtrennzeichen in Zeile %1.</translation>
    </message>
    <message>
        <source>Not enough fields in line %1.</source>
        <translation>Zu wenige Felder in Zeile %1.</translation>
    </message>
    <message>
        <source>Import might be incorrect.</source>
        <translation>Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>There are maybe more lines with a similar problem. Those warnings will be skipped now.</source>
        <translation>Möglicherweise haben weitere Zeilen ein ähnliches Problem. Diese Warnungen werden ab jetzt nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>Import Norvak csv files. Allowed file names are only &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;, &apos;%4&apos; and &apos;%5&apos;.</source>
        <translation>Norvak-CSV-Dateien importieren. Erlaubt sind nur die Dateinamen &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;, &apos;%4&apos; und &apos;%5&apos;.</translation>
    </message>
    <message>
        <source>Please see manual chapter &apos;Import Data&apos; -&gt; &apos;Norvak csv files&apos;.</source>
        <translation>Näheres im (englischsprachigen) Handbuch, Kapitel &apos;Import Data&apos; -&gt; &apos;Norvak csv files&apos;.</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import from Norvak</source>
        <translation>Import aus Norvak</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>The new dataset could not be created. Nothing was imported.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Last Refresh:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Duplicat ID %1.</source>
        <translation>Die ID %1 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 3 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 3.</translation>
    </message>
    <message>
        <source>Tag %1 is too large.</source>
        <translation>Das Merkmal %1 ist zu lang.</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Duplicat tag %1.</source>
        <translation>Das Merkmal %1 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 5 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 5.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duplicat Student %1 %2 %3.</source>
        <translation>Schüler %1 %2 %3 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stundenzahl</translation>
    </message>
    <message>
        <source>Duplicat hours %1.</source>
        <translation>Die Stundenzahl %1 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 14 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 14.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 27 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 27.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 10 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 10.</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Duplicat subject %1.</source>
        <translation>Das Fach %1 ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 12 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 12.</translation>
    </message>
    <message>
        <source>course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 8 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 8.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 and import it again.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; ist kein UTF-8-Text. Es wurde nichts importiert. Bitte speichern Sie die Datei als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Please report this error.</source>
        <translation>Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Only %1 fields found. Exdpected %2 fields in line %3.</source>
        <translation>Zu wenige Felder in Zeile %3: %1 statt %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n tags added.</source>
        <translation>
            <numerusform>%n Merkmal hinzugefügt.</numerusform>
            <numerusform>%n Merkmale hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours added.</source>
        <translation>
            <numerusform>%n Stundenzahl hinzugefügt.</numerusform>
            <numerusform>%n Stundenzahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects added.</source>
        <translation>
            <numerusform>%n Fach hinzugefügt.</numerusform>
            <numerusform>%n Fächer hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses added.</source>
        <translation>
            <numerusform>%n Kurs hinzugefügt.</numerusform>
            <numerusform>%n Kurse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects (by hours) added.</source>
        <translation>
            <numerusform>%n Fach (nach Stunden) hinzugefügt.</numerusform>
            <numerusform>%n Fächer (nach Stunden) hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Electives added.</source>
        <translation>
            <numerusform>%n Wahl hinzugefügt.</numerusform>
            <numerusform>%n Wahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; holds a character that cannot be stored (a zero character or a lone surrogate). Nothing was imported.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No data line found. Nothing was imported.</source>
        <translation>Keine Datenzeile gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>ImportOrvoDialog</name>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number %1 in line %2 coloumn %3 is too small.</source>
        <translation>Die Zahl %1 in Zeile %2, Spalte %3 ist zu klein.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are more than %4. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist größer als %4. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are less than 1. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist kleiner als 1. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Missing %1 in line %2.</source>
        <translation>%1 fehlt in Zeile %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect.</source>
        <translation>Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>There are maybe more lines with a similar problem. Those warnings will be skipped now.</source>
        <translation>Möglicherweise haben weitere Zeilen ein ähnliches Problem. Diese Warnungen werden ab jetzt nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>Unknown field separator in line %1.</source>
        <translation>Unbekanntes Feldtrennzeichen in Zeile %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 and import it again.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; ist kein UTF-8-Text. Es wurde nichts importiert. Bitte speichern Sie die Datei als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Reading file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The new dataset could not be created. Nothing was imported.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Last Refresh:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Import a custom Orvo activities csv file</source>
        <translation>Eine benutzerdefinierte CSV-Datei mit Orvo-Aktivitäten importieren</translation>
    </message>
    <message>
        <source>Import from Orvo</source>
        <translation>Import aus Orvo</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Orvo activities.csv (*.csv *.txt *.dat)</source>
        <translation>Orvo activities.csv (*.csv *.txt *.dat)</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Line %1 skipped:</source>
        <translation>Zeile %1 übersprungen:</translation>
    </message>
    <message>
        <source>Please use full header.</source>
        <translation>Bitte verwenden Sie die vollständige Kopfzeile.</translation>
    </message>
    <message>
        <source>Not enough columns</source>
        <translation>Zu wenige Spalten</translation>
    </message>
    <message>
        <source>Year name &apos;%1&apos; and comment &apos;%2&apos; added.</source>
        <translation>Jahrgang &apos;%1&apos; und Kommentar &apos;%2&apos; hinzugefügt.</translation>
    </message>
    <message>
        <source>Unknown hour %1. Set hour to 1.)</source>
        <translation>Unbekannte Stundenzahl %1. Die Stundenzahl wird auf 1 gesetzt.</translation>
    </message>
    <message>
        <source>Missing teacher</source>
        <translation>Lehrkraft fehlt</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Please report this error.</source>
        <translation>Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Only %1 fields found. Exdpected %2 fields in line %3.</source>
        <translation>Zu wenige Felder in Zeile %3: %1 statt %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n students added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects (by hours) added.</source>
        <translation>
            <numerusform>%n Fach (nach Stunden) hinzugefügt.</numerusform>
            <numerusform>%n Fächer (nach Stunden) hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours added.</source>
        <translation>
            <numerusform>%n Stundenzahl hinzugefügt.</numerusform>
            <numerusform>%n Stundenzahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses added.</source>
        <translation>
            <numerusform>%n Kurs hinzugefügt.</numerusform>
            <numerusform>%n Kurse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Electives added.</source>
        <translation>
            <numerusform>%n Wahl hinzugefügt.</numerusform>
            <numerusform>%n Wahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; holds a character that cannot be stored (a zero character or a lone surrogate). Nothing was imported.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No data line found. Nothing was imported.</source>
        <translation>Keine Datenzeile gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>ImportUntisDialog</name>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number %1 in line %2 coloumn %3 is too small.</source>
        <translation>Die Zahl %1 in Zeile %2, Spalte %3 ist zu klein.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are more than %4. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist größer als %4. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Hours %1 in line %2 of file &apos;%3&apos; are less than 1. Line skipped.</source>
        <translation>Die Stundenzahl %1 in Zeile %2 der Datei &apos;%3&apos; ist kleiner als 1. Zeile übersprungen.</translation>
    </message>
    <message>
        <source>Missing %1 in line %2.</source>
        <translation>%1 fehlt in Zeile %2.</translation>
    </message>
    <message>
        <source>Import might be incorrect.</source>
        <translation>Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>There are maybe more lines with a similar problem. Those warnings will be skipped now.</source>
        <translation>Möglicherweise haben weitere Zeilen ein ähnliches Problem. Diese Warnungen werden ab jetzt nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>Only %1 fields found. Exdpected %2 fields in line %3.</source>
        <translation>Zu wenige Felder in Zeile %3: %1 statt %2.</translation>
    </message>
    <message>
        <source>Please report this error.</source>
        <translation>Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Unknown field separator in line %1.</source>
        <translation>Unbekanntes Feldtrennzeichen in Zeile %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 and import it again.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; ist kein UTF-8-Text. Es wurde nichts importiert. Bitte speichern Sie die Datei als UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Reading file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The new dataset could not be created. Nothing was imported.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Last Refresh:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Creating Dataset...</source>
        <translation>Datensatz wird angelegt...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new dataset could not be saved. The database is left as it was.</source>
        <translation>Der neue Datensatz konnte nicht gespeichert werden. Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Please select a directory with the Untis export files.</source>
        <translation>Bitte wählen Sie ein Verzeichnis mit den Untis-Exportdateien.</translation>
    </message>
    <message>
        <source>Units use a total differnt way of storing the data,</source>
        <translation>Untis speichert die Daten auf eine ganz andere Weise,</translation>
    </message>
    <message>
        <source>so it is impossible to import perfekt.</source>
        <translation>daher ist kein fehlerfreier Import möglich.</translation>
    </message>
    <message>
        <source>Please check carefuly.</source>
        <translation>Bitte prüfen Sie das Ergebnis sorgfältig.</translation>
    </message>
    <message>
        <source>Import from Untis</source>
        <translation>Import aus Untis</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>No year found in file &apos;%1&apos;. Nothing was imported.</source>
        <translation>In der Datei &apos;%1&apos; wurde kein Jahrgang gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Please select the year that should be imported:</source>
        <translation>Bitte wählen Sie den Jahrgang, der importiert werden soll:</translation>
    </message>
    <message>
        <source>Line %1: Course names are out of order.</source>
        <translation>Zeile %1: Die Kursnamen stehen nicht in der richtigen Reihenfolge.</translation>
    </message>
    <message>
        <source>Line %1: Course name %2 of field 10 is not ending with a number.</source>
        <translation>Zeile %1: Der Kursname %2 in Feld 10 endet nicht mit einer Zahl.</translation>
    </message>
    <message>
        <source>Line %1: Course name %2 of field 10 is different from name %3.</source>
        <translation>Zeile %1: Der Kursname %2 in Feld 10 weicht vom Namen %3 ab.</translation>
    </message>
    <message>
        <source>Name %1 is too large.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>%1 fields found. Expected 14 fields in line %2.</source>
        <translation>Falsche Feldanzahl in Zeile %2: %1 statt 14.</translation>
    </message>
    <message>
        <source>Line %1: Course %2 of field 2 is not included in course list of field 10.</source>
        <translation>Zeile %1: Der Kurs %2 aus Feld 2 fehlt in der Kursliste von Feld 10.</translation>
    </message>
    <message>
        <source>Line %1: Empty field 10. Please report this bug.</source>
        <translation>Zeile %1: Feld 10 ist leer. Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Line %1: Unknown number of hours. It is set to 3. Please report this bug.</source>
        <translation>Zeile %1: Unbekannte Stundenzahl. Der Wert wird auf 3 gesetzt. Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Untis is a timetabling software made by Untis GmbH (Austria).</source>
        <translation>Untis ist eine Stundenplansoftware der Untis GmbH (Österreich).</translation>
    </message>
    <message numerus="yes">
        <source>%n students added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subjects (by hours) added.</source>
        <translation>
            <numerusform>%n Fach (nach Stunden) hinzugefügt.</numerusform>
            <numerusform>%n Fächer (nach Stunden) hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses added.</source>
        <translation>
            <numerusform>%n Kurs hinzugefügt.</numerusform>
            <numerusform>%n Kurse hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Electives added.</source>
        <translation>
            <numerusform>%n Wahl hinzugefügt.</numerusform>
            <numerusform>%n Wahlen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of file &apos;%2&apos; holds a character that cannot be stored (a zero character or a lone surrogate). Nothing was imported.</source>
        <translation>Die Zeile %1 der Datei &apos;%2&apos; enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No data line found. Nothing was imported.</source>
        <translation>Keine Datenzeile gefunden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>ManageDatabaseDialog</name>
    <message>
        <source>Norvak</source>
        <translation>Norvak</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>SQLite File</source>
        <translation>SQLite-Datei</translation>
    </message>
    <message>
        <source>MySQL</source>
        <translation>MySQL</translation>
    </message>
    <message>
        <source>Host Name:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Datenbankname:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Select Backup Directory</source>
        <translation>Sicherungsverzeichnis wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Backup Interval</source>
        <translation>Sicherungsintervall</translation>
    </message>
    <message>
        <source>Unknown database type. Norvak will use memory now.</source>
        <translation>Unbekannter Datenbanktyp. Norvak verwendet jetzt den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>SQLite File (*.dat)</source>
        <translation>SQLite-Datei (*.dat)</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>You must restart Norvak if you changed the settings!</source>
        <translation>Wenn Sie die Einstellungen geändert haben, müssen Sie Norvak neu starten!</translation>
    </message>
</context>
<context>
    <name>ProxyDialog</name>
    <message>
        <source>Norvak</source>
        <translation>Norvak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Norvak will ask for the user name and password if you keep it blank.</source>
        <translation>Norvak fragt nach Benutzername und Passwort, wenn Sie die Felder leer lassen.</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Host Name:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Incorrect Proxy Port</source>
        <translation>Ungültiger Proxy-Port</translation>
    </message>
    <message>
        <source>Incorrect Proxy</source>
        <translation>Ungültiger Proxy</translation>
    </message>
    <message>
        <source>You must restart Norvak if you changed the settings!</source>
        <translation>Wenn Sie die Einstellungen geändert haben, müssen Sie Norvak neu starten!</translation>
    </message>
    <message>
        <source>The proxy password could not be saved in the system&apos;s credential store. Norvak will ask for it at the next start.</source>
        <translation>Das Proxy-Passwort konnte nicht im Anmeldedatenspeicher des Systems gespeichert werden. Norvak fragt beim nächsten Start danach.</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Saving students not together...</source>
        <translation>Schüler, die nicht zusammen sein dürfen, werden gespeichert...</translation>
    </message>
    <message>
        <source>Nothing was saved: the students not together stay as they were.</source>
        <translation>Es wurde nichts gespeichert: Die Schüler, die nicht zusammen sein dürfen, bleiben unverändert.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Click me to read the Norvak manual.</source>
        <translation>Hier klicken, um das Norvak-Handbuch zu lesen.</translation>
    </message>
    <message>
        <source>Norvak</source>
        <translation>Norvak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Norvak builds course lines from the subjects your students elect.</source>
        <translation>Norvak bildet Kursschienen aus den Fachwahlen Ihrer Schüler.</translation>
    </message>
    <message>
        <source>Get the latest version and help in the forum.</source>
        <translation>Die neueste Version und Hilfe finden Sie im Forum.</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>Do you want to reindex the database?</source>
        <translation>Möchten Sie die Datenbank neu indizieren?</translation>
    </message>
    <message>
        <source>Recommendation:
- Backup the SQL database first
- Nobody else should access the database during this time</source>
        <translation>Empfehlung:
- Sichern Sie zuerst die SQL-Datenbank
- Niemand sonst sollte in dieser Zeit auf die Datenbank zugreifen</translation>
    </message>
    <message>
        <source>Reindex done</source>
        <translation>Neuindizierung abgeschlossen</translation>
    </message>
    <message>
        <source>Do you want to vacuum the database?</source>
        <translation>Möchten Sie die Datenbank komprimieren (VACUUM)?</translation>
    </message>
    <message>
        <source>Recommendation:
- Backup the SQL database first
- Nobody else should access the database during this</source>
        <translation>Empfehlung:
- Sichern Sie zuerst die SQL-Datenbank
- Niemand sonst sollte währenddessen auf die Datenbank zugreifen</translation>
    </message>
    <message>
        <source>Vacuum done</source>
        <translation>Komprimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Norvak warning</source>
        <translation>Norvak-Warnung</translation>
    </message>
    <message>
        <source>Creating Timetable...</source>
        <translation>Datensatz wird kopiert...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>Norvak Warning</source>
        <translation>Norvak-Warnung</translation>
    </message>
    <message>
        <source>There is any dataset that can be duplicated.</source>
        <translation>Es gibt keinen Datensatz, der dupliziert werden kann.</translation>
    </message>
    <message>
        <source>Duplicate Dataset</source>
        <translation>Datensatz duplizieren</translation>
    </message>
    <message>
        <source>Select Dataset:</source>
        <translation>Datensatz wählen:</translation>
    </message>
    <message>
        <source>The new dataset could not be created, so nothing was copied.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden, daher wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Checking for information failed.</source>
        <translation>Das Abrufen der Hinweise ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Checking for a newer version failed.</source>
        <translation>Die Suche nach einer neueren Version ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Broken information.txt file.</source>
        <translation>Die Datei information.txt ist beschädigt.</translation>
    </message>
    <message>
        <source>A newer version of Norvak is available. Please update Norvak to get the latest improvements and fixes.</source>
        <translation>Eine neuere Version von Norvak ist verfügbar. Bitte aktualisieren Sie Norvak, um die neuesten Verbesserungen und Fehlerbehebungen zu erhalten.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Netzwerkfehler:</translation>
    </message>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Electives</source>
        <translation>Wahlen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Sonderwünsche</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>New Dataset</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Import Norvak</source>
        <translation>Norvak importieren</translation>
    </message>
    <message>
        <source>Import Orvo custom csv</source>
        <translation>Orvo-CSV importieren</translation>
    </message>
    <message>
        <source>Import Kurs42</source>
        <translation>Kurs42 importieren</translation>
    </message>
    <message>
        <source>Import LuPO / SchILD</source>
        <translation>LuPO / SchILD importieren</translation>
    </message>
    <message>
        <source>Import Untis</source>
        <translation>Untis importieren</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>table head</comment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Import Date</source>
        <comment>table head</comment>
        <translation>Importdatum</translation>
    </message>
    <message>
        <source>Import Time</source>
        <comment>table head</comment>
        <translation>Importzeit</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>table head</comment>
        <translation>Jahrgang</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>table head</comment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Add Student</source>
        <translation>Schüler hinzufügen</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Last Name</source>
        <comment>table head</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>table head</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Birthday</source>
        <comment>table head</comment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <comment>table head</comment>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Not Together With</source>
        <comment>table head</comment>
        <translation>Nicht zusammen mit</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>table head</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Place
Into</source>
        <comment>table head</comment>
        <translation>Einordnen
in</translation>
    </message>
    <message>
        <source>Min
Lines</source>
        <comment>table head</comment>
        <translation>Min.
Schienen</translation>
    </message>
    <message>
        <source>Max
Lines</source>
        <comment>table head</comment>
        <translation>Max.
Schienen</translation>
    </message>
    <message>
        <source>Max
Subject
Conflicts</source>
        <comment>table head</comment>
        <translation>Max.
Fach-
konflikte</translation>
    </message>
    <message>
        <source>Max
Course
Conflicts</source>
        <comment>table head</comment>
        <translation>Max.
Kurs-
konflikte</translation>
    </message>
    <message>
        <source>Min
Students
(Absolute)</source>
        <comment>table head</comment>
        <translation>Min.
Schüler
(absolut)</translation>
    </message>
    <message>
        <source>Max
Students
(Absolute)</source>
        <comment>table head</comment>
        <translation>Max.
Schüler
(absolut)</translation>
    </message>
    <message>
        <source>Max
Lower
Than Average</source>
        <comment>table head</comment>
        <translation>Max.
unter
Durchschnitt</translation>
    </message>
    <message>
        <source>Max
Higher
Than Average</source>
        <comment>table head</comment>
        <translation>Max.
über
Durchschnitt</translation>
    </message>
    <message>
        <source>Prefix</source>
        <comment>table head</comment>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <comment>table head</comment>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Export
(Orvo)</source>
        <comment>table head</comment>
        <translation>Export
(Orvo)</translation>
    </message>
    <message>
        <source>Export
(Kurs42)</source>
        <comment>table head</comment>
        <translation>Export
(Kurs42)</translation>
    </message>
    <message>
        <source>Max
Courses
in Line %1</source>
        <comment>table head</comment>
        <translation>Max.
Kurse
in Schiene %1</translation>
    </message>
    <message>
        <source>Add Subject</source>
        <translation>Fach hinzufügen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Maximum of Same Subjects in a Line: </source>
        <translation>Höchstzahl gleicher Fächer in einer Schiene: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Hide All Subjects</source>
        <translation>Alle Fächer ausblenden</translation>
    </message>
    <message>
        <source>Show All Subjects</source>
        <translation>Alle Fächer einblenden</translation>
    </message>
    <message>
        <source>Subject</source>
        <comment>table head</comment>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Max per Line</source>
        <comment>table head</comment>
        <translation>Max. pro Schiene</translation>
    </message>
    <message>
        <source>Allocate
Two
Lines</source>
        <comment>table head</comment>
        <translation>Zwei
Schienen
belegen</translation>
    </message>
    <message>
        <source>Force
Desires</source>
        <comment>table head</comment>
        <translation>Wunschkurse
erzwingen</translation>
    </message>
    <message>
        <source>Hidden
in
Electives</source>
        <comment>table head</comment>
        <translation>In
Wahlen
ausgeblendet</translation>
    </message>
    <message>
        <source>There are hidden subjects. Click here to show all subjects.</source>
        <translation>Es gibt ausgeblendete Fächer. Hier klicken, um alle Fächer einzublenden.</translation>
    </message>
    <message>
        <source>Target max average: </source>
        <translation>Angestrebter max. Durchschnitt: </translation>
    </message>
    <message>
        <source>Create Courses</source>
        <translation>Kurse anlegen</translation>
    </message>
    <message>
        <source>Delete Courses</source>
        <translation>Kurse löschen</translation>
    </message>
    <message>
        <source>Electives</source>
        <comment>table head</comment>
        <translation>Wahlen</translation>
    </message>
    <message>
        <source>Courses
(target)</source>
        <comment>table head</comment>
        <translation>Kurse
(Soll)</translation>
    </message>
    <message>
        <source>Average
(target)</source>
        <comment>table head</comment>
        <translation>Durchschnitt
(Soll)</translation>
    </message>
    <message>
        <source>Courses
(actual)</source>
        <comment>table head</comment>
        <translation>Kurse
(Ist)</translation>
    </message>
    <message>
        <source>Average
(actual)</source>
        <comment>table head</comment>
        <translation>Durchschnitt
(Ist)</translation>
    </message>
    <message>
        <source>Course</source>
        <comment>table head</comment>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Teacher</source>
        <comment>table head</comment>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Room</source>
        <comment>table head</comment>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Same
Line</source>
        <comment>table head</comment>
        <translation>Gleiche
Schiene</translation>
    </message>
    <message>
        <source>Fixed
Line
(Relative)</source>
        <comment>table head</comment>
        <translation>Feste
Schiene
(relativ)</translation>
    </message>
    <message>
        <source>Fixed
2nd Line
(Relative)</source>
        <comment>table head</comment>
        <translation>Feste
2. Schiene
(relativ)</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Merkmal hinzufügen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>table head</comment>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Force Desires</source>
        <comment>table head</comment>
        <translation>Wunschkurse erzwingen</translation>
    </message>
    <message>
        <source>Desired
Course</source>
        <comment>table head</comment>
        <translation>Wunsch-
kurs</translation>
    </message>
    <message>
        <source>Restart timelimit in minutes: </source>
        <translation>Zeitlimit bis zum Neustart in Minuten: </translation>
    </message>
    <message>
        <source>Benchmark: </source>
        <translation>Benchmark: </translation>
    </message>
    <message>
        <source>No Benchmark</source>
        <translation>Kein Benchmark</translation>
    </message>
    <message>
        <source>Year Name</source>
        <translation>Jahrgang</translation>
    </message>
    <message>
        <source>Please enter the year name (form). It is needed for the Orvo export.</source>
        <translation>Bitte geben Sie den Jahrgang (die Stufe) ein. Er wird für den Orvo-Export benötigt.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>You can write a small note here:</source>
        <translation>Hier können Sie eine kurze Notiz eingeben:</translation>
    </message>
    <message>
        <source>Dataset changed.</source>
        <translation>Datensatz gewechselt.</translation>
    </message>
    <message>
        <source>Select Export Directory</source>
        <translation>Exportverzeichnis wählen</translation>
    </message>
    <message>
        <source>No dataset selected.</source>
        <translation>Kein Datensatz ausgewählt.</translation>
    </message>
    <message>
        <source>Started generating at %1</source>
        <translation>Generieren gestartet um %1</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; (&quot;%2&quot;)</source>
        <translation>Spalte &apos;%1&apos; (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>Course ID %1: no integer in %2.</source>
        <translation>Kurs-ID %1: keine ganze Zahl in %2.</translation>
    </message>
    <message>
        <source>Benchmark finished.</source>
        <translation>Benchmark beendet.</translation>
    </message>
    <message>
        <source>Norvak information</source>
        <translation>Norvak-Information</translation>
    </message>
    <message>
        <source>Language %1 selected.</source>
        <translation>Sprache %1 gewählt.</translation>
    </message>
    <message>
        <source>Norvak will close now to activate new language. Please restart Norvak.</source>
        <translation>Norvak wird jetzt beendet, um die neue Sprache zu aktivieren. Bitte starten Sie Norvak neu.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>Menu</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <comment>&amp;Language</comment>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>GUI Colors</source>
        <comment>Menu</comment>
        <translation>Farben der Oberfläche</translation>
    </message>
    <message>
        <source>Proxy</source>
        <comment>Menu</comment>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Database</source>
        <comment>Menu</comment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Update Seed</source>
        <comment>Menu</comment>
        <translation>Startwert (Seed) fortschreiben</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <comment>Exit</comment>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Example Generator</source>
        <comment>Menu</comment>
        <translation>Beispielgenerator</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>Menu</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <comment>&amp;About</comment>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <comment>Menu</comment>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>About &amp;Qt</comment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Select Export Directory</source>
        <comment>Menu</comment>
        <translation>Exportverzeichnis wählen</translation>
    </message>
    <message>
        <source>Export Norvak (csv)</source>
        <comment>Menu</comment>
        <translation>Norvak-Export (CSV)</translation>
    </message>
    <message>
        <source>Export Norvak (txt)</source>
        <comment>Menu</comment>
        <translation>Norvak-Export (txt)</translation>
    </message>
    <message>
        <source>Export Orvo</source>
        <comment>Menu</comment>
        <translation>Orvo-Export</translation>
    </message>
    <message>
        <source>Export Kurs42</source>
        <comment>Menu</comment>
        <translation>Kurs42-Export</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>Menu</comment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Menu</comment>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Data Privacy</source>
        <comment>Menu</comment>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Translators</source>
        <comment>Menu</comment>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>Clear Settings</source>
        <comment>Menu</comment>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Reindex Database</source>
        <comment>Menu</comment>
        <translation>Datenbank neu indizieren</translation>
    </message>
    <message>
        <source>Vacuum Database</source>
        <comment>Menu</comment>
        <translation>Datenbank komprimieren</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>Main menu</comment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Expamples</source>
        <comment>Main menu</comment>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Main menu</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Main menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Course %1 has 2 times the same fixed line.
That is impossible.
2nd fixed line will be removed now.</source>
        <translation>Der Kurs %1 hat zweimal dieselbe feste Schiene.
Das ist nicht möglich.
Die 2. feste Schiene wird jetzt entfernt.</translation>
    </message>
    <message>
        <source>Course %1 doesn&apos;t occupy 2 lines.
2nd fixed line will be removed now.</source>
        <translation>Der Kurs %1 belegt keine 2 Schienen.
Die 2. feste Schiene wird jetzt entfernt.</translation>
    </message>
    <message>
        <source>This is impossible, but Norvak can still generate, even with this problem:</source>
        <translation>Diese Vorgaben sind nicht erfüllbar, Norvak kann aber trotzdem generieren:</translation>
    </message>
    <message>
        <source>This is (maybe) impossible:</source>
        <translation>Diese Vorgaben sind (vielleicht) nicht erfüllbar:</translation>
    </message>
    <message>
        <source>So an average value of %1 students per course.</source>
        <translation>Das ergibt durchschnittlich %1 Schüler pro Kurs.</translation>
    </message>
    <message>
        <source>But you limit the minimum to %1 and the maximum to %2.</source>
        <translation>Sie haben die Kursgröße aber auf mindestens %1 und höchstens %2 begrenzt.</translation>
    </message>
    <message>
        <source>CRITICAL WARNING! There are to many lines needed. Please report bug!</source>
        <translation>KRITISCHE WARNUNG! Es werden zu viele Schienen benötigt. Bitte melden Sie den Fehler!</translation>
    </message>
    <message>
        <source>unkown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Hours value %1 is too large to be split into lessons; its Orvo export text is the number itself.</source>
        <translation>Die Stundenzahl %1 ist zu groß, um in Unterrichtsstunden aufgeteilt zu werden; als Orvo-Exporttext dient die Zahl selbst.</translation>
    </message>
    <message>
        <source>Unknown student %1 %2 %3 in table &apos;Students Not Together&apos; is deleted now.</source>
        <translation>Der unbekannte Schüler %1 %2 %3 in der Tabelle &apos;Nicht zusammen mit&apos; wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>table head</comment>
        <translation>Schienen</translation>
    </message>
    <message>
        <source>Desire %1 doesn&apos;t exist with subject %2 and hours %3.
Desire for student %4 will be deleted.</source>
        <translation>Den Wunschkurs %1 gibt es mit dem Fach %2 und %3 Stunden nicht.
Der Wunschkurs des Schülers %4 wird gelöscht.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>comment of the copy</comment>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Impossible. There is already a student with that name.</source>
        <translation>Nicht möglich: Es gibt bereits einen Schüler mit diesem Namen.</translation>
    </message>
    <message>
        <source>Impossible. You need at least a last name, first name or birthsday.</source>
        <translation>Nicht möglich: Geben Sie mindestens einen Nachnamen, einen Vornamen oder ein Geburtsdatum an.</translation>
    </message>
    <message>
        <source>Impossible. There is already a subject with that number of hours.</source>
        <translation>Nicht möglich: Es gibt bereits ein Fach mit dieser Stundenzahl.</translation>
    </message>
    <message>
        <source>Impossible. You need at least a subject name.</source>
        <translation>Nicht möglich: Geben Sie mindestens einen Fachnamen an.</translation>
    </message>
    <message>
        <source>Impossible. There is already a tag with that name.</source>
        <translation>Nicht möglich: Es gibt bereits ein Merkmal mit diesem Namen.</translation>
    </message>
    <message>
        <source>Impossible. Empty names are not allowed.</source>
        <translation>Nicht möglich: Leere Namen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>There is no dataset. Norvak will create a new one now.</source>
        <translation>Es gibt keinen Datensatz. Norvak legt jetzt einen neuen an.</translation>
    </message>
    <message>
        <source>Updating Courses...</source>
        <translation>Kurse werden aktualisiert...</translation>
    </message>
    <message>
        <source>Do you want to delete all courses?</source>
        <translation>Möchten Sie alle Kurse löschen?</translation>
    </message>
    <message>
        <source>Teacher name</source>
        <translation>Name der Lehrkraft</translation>
    </message>
    <message>
        <source>Set teacher</source>
        <translation>Lehrkraft festlegen</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Set room</source>
        <translation>Raum festlegen</translation>
    </message>
    <message>
        <source>Change minimum of students</source>
        <translation>Mindestzahl der Schüler ändern</translation>
    </message>
    <message>
        <source>Select minimum number of students:
-1 is default value</source>
        <translation>Mindestzahl der Schüler wählen:
-1 = übergeordneten Wert verwenden</translation>
    </message>
    <message>
        <source>Change maximum of students</source>
        <translation>Höchstzahl der Schüler ändern</translation>
    </message>
    <message>
        <source>Select maximum number of students:
-1 is default value</source>
        <translation>Höchstzahl der Schüler wählen:
-1 = übergeordneten Wert verwenden</translation>
    </message>
    <message>
        <source>Set Fixed Line</source>
        <translation>Feste Schiene festlegen</translation>
    </message>
    <message>
        <source>Select fixed Line (relative):</source>
        <translation>Feste Schiene wählen (relativ):</translation>
    </message>
    <message>
        <source>Set Fixed 2nd Line</source>
        <translation>Feste 2. Schiene festlegen</translation>
    </message>
    <message>
        <source>Select fixed 2nd Line (relative):</source>
        <translation>Feste 2. Schiene wählen (relativ):</translation>
    </message>
    <message>
        <source>Set Same Line</source>
        <translation>Gleiche Schiene festlegen</translation>
    </message>
    <message>
        <source>You selected following course:</source>
        <translation>Sie haben folgenden Kurs gewählt:</translation>
    </message>
    <message>
        <source>Please choose a course that should have the same line.</source>
        <translation>Bitte wählen Sie einen Kurs, der in derselben Schiene liegen soll.</translation>
    </message>
    <message>
        <source>(Selecting the course itself will remove same line)</source>
        <translation>(Wenn Sie den Kurs selbst wählen, wird die Zuordnung &apos;gleiche Schiene&apos; aufgehoben)</translation>
    </message>
    <message>
        <source>(Line 0 will unfix it)</source>
        <translation>(Schiene 0 hebt die Fixierung auf)</translation>
    </message>
    <message>
        <source>Course %1 doesn&apos;t occupy 2 lines.
2nd fixed line is not possible.
You can enable this feature in the subjects tab.</source>
        <translation>Der Kurs %1 belegt keine 2 Schienen.
Eine 2. feste Schiene ist nicht möglich.
Sie können das im Reiter &apos;Fächer&apos; einschalten.</translation>
    </message>
    <message>
        <source>%1 is not a whole number. Nothing was changed.</source>
        <translation>%1 ist keine ganze Zahl. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Max Lines</source>
        <translation>Max. Schienen</translation>
    </message>
    <message>
        <source>Select max allowed lines for subjects with %1 hours:</source>
        <translation>Höchstzahl erlaubter Schienen für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>Max Subject Conflicts</source>
        <translation>Max. Fachkonflikte</translation>
    </message>
    <message>
        <source>Select max allowed number of conflicts for subjects with %1 hours:</source>
        <translation>Höchstzahl erlaubter Fachkonflikte für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>(So a student might not get his selected subject.)</source>
        <translation>(Ein Schüler erhält dann womöglich ein gewähltes Fach nicht.)</translation>
    </message>
    <message>
        <source>Max Course Conflicts</source>
        <translation>Max. Kurskonflikte</translation>
    </message>
    <message>
        <source>Select max allowed number of conflicts for courses with %1 hours:</source>
        <translation>Höchstzahl erlaubter Kurskonflikte für Kurse mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>(So a student might not get his desired course.)</source>
        <translation>(Ein Schüler erhält dann womöglich seinen Wunschkurs nicht.)</translation>
    </message>
    <message>
        <source>Min Students</source>
        <translation>Min. Schüler</translation>
    </message>
    <message>
        <source>Select minimum required number of students for subjects with %1 hours:</source>
        <translation>Mindestzahl der Schüler für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>Max Students</source>
        <translation>Max. Schüler</translation>
    </message>
    <message>
        <source>Select max allowed number of students for subjects with %1 hours:</source>
        <translation>Höchstzahl der Schüler für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>Max Lower Than Average</source>
        <translation>Max. unter Durchschnitt</translation>
    </message>
    <message>
        <source>Select max allowed lower number than average of students for subjects with %1 hours:</source>
        <translation>Höchstens erlaubte Abweichung unter dem Durchschnitt (in Schülern) für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>Max Higher Than Average</source>
        <translation>Max. über Durchschnitt</translation>
    </message>
    <message>
        <source>Select max allowed higher number than average of students for subjects with %1 hours:</source>
        <translation>Höchstens erlaubte Abweichung über dem Durchschnitt (in Schülern) für Fächer mit %1 Stunden wählen:</translation>
    </message>
    <message>
        <source>Export Hours</source>
        <translation>Stundenzahl für den Kurs42-Export</translation>
    </message>
    <message>
        <source>Select number of hours:</source>
        <translation>Stundenzahl wählen:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Enter a prefix for the course names:</source>
        <translation>Präfix für die Kursnamen eingeben:</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Enter a suffix for the course names:</source>
        <translation>Suffix für die Kursnamen eingeben:</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Exporttext für den Orvo-Export</translation>
    </message>
    <message>
        <source>Enter a export string for the hours:
Recommended string is &apos;%1&apos; or &apos;%2&apos;.</source>
        <translation>Exporttext der Stundenzahl für den Orvo-Export eingeben:
Empfohlen wird &apos;%1&apos; oder &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Remove the row with ID %1?</source>
        <translation>Soll die Zeile mit der ID %1 entfernt werden?</translation>
    </message>
    <message>
        <source>A new row will be added with default values, because at least one student Electived for it.</source>
        <translation>Es wird eine neue Zeile mit Standardwerten angelegt, weil mindestens ein Schüler ein Fach mit dieser Stundenzahl gewählt hat.</translation>
    </message>
    <message>
        <source>Place Into</source>
        <translation>Einordnen in</translation>
    </message>
    <message>
        <source>All Electives with hour %1 will be placed into the selected hour.</source>
        <translation>Alle Wahlen mit %1 Stunden werden in die gewählte Stundenzahl eingeordnet.</translation>
    </message>
    <message>
        <source>Subject %1 exist with different number of hours. The students won&apos;t get a subject with an other number of hours than the Electives one, even these subjects share the same line.</source>
        <translation>Das Fach %1 gibt es mit unterschiedlichen Stundenzahlen. Die Schüler erhalten kein Fach mit einer anderen Stundenzahl als der gewählten, auch wenn diese Fächer dieselbe Schiene teilen.</translation>
    </message>
    <message>
        <source>Max Courses in Line</source>
        <translation>Max. Kurse in Schiene</translation>
    </message>
    <message>
        <source>Select max allowed number of courses in line %1 (-1 is unlimited):</source>
        <translation>Höchstzahl erlaubter Kurse in Schiene %1 wählen (-1 = unbegrenzt):</translation>
    </message>
    <message>
        <source>Set tag:</source>
        <translation>Merkmal festlegen:</translation>
    </message>
    <message>
        <source>Desire</source>
        <translation>Wunschkurs</translation>
    </message>
    <message>
        <source>Select desire:</source>
        <translation>Wunschkurs wählen:</translation>
    </message>
    <message>
        <source>Select max lower than average of students:
-1 is default value</source>
        <translation>Höchstens erlaubte Abweichung unter dem Durchschnitt (in Schülern) wählen:
-1 = übergeordneten Wert verwenden</translation>
    </message>
    <message>
        <source>Select max higher than average of students:
-1 is default value</source>
        <translation>Höchstens erlaubte Abweichung über dem Durchschnitt (in Schülern) wählen:
-1 = übergeordneten Wert verwenden</translation>
    </message>
    <message>
        <source>Change target number of courses</source>
        <translation>Angestrebte Kurszahl ändern</translation>
    </message>
    <message>
        <source>Select target number of courses:</source>
        <translation>Angestrebte Kurszahl wählen:</translation>
    </message>
    <message>
        <source>Max Same Subjects per Line</source>
        <translation>Max. gleiche Fächer pro Schiene</translation>
    </message>
    <message>
        <source>Select new max same subjects per line (0 is default):</source>
        <translation>Neue Höchstzahl gleicher Fächer pro Schiene wählen (0 ist der Standardwert):</translation>
    </message>
    <message>
        <source>Not needed on this database: the server keeps its indexes and free space itself.</source>
        <translation>Bei dieser Datenbank nicht nötig: Der Server pflegt seine Indizes und seinen freien Speicher selbst.</translation>
    </message>
    <message>
        <source>%1 is not a whole number. Its row was left alone.</source>
        <translation>%1 ist keine ganze Zahl. Die Zeile bleibt unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>Subject %1 has got %n courses.</source>
        <translation>
            <numerusform>Das Fach %1 hat %n Kurs.</numerusform>
            <numerusform>Das Fach %1 hat %n Kurse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students selected the subject.</source>
        <translation>
            <numerusform>%n Schüler hat das Fach gewählt.</numerusform>
            <numerusform>%n Schüler haben das Fach gewählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n students</source>
        <translation>
            <numerusform>%n Schüler</numerusform>
            <numerusform>%n Schüler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>courses added, courses deleted</comment>
        <translation>%1 und %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n courses added</source>
        <translation>
            <numerusform>%n Kurs hinzugefügt</numerusform>
            <numerusform>%n Kurse hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n courses deleted</source>
        <translation>
            <numerusform>%n Kurs gelöscht</numerusform>
            <numerusform>%n Kurse gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Failed statements: %1</source>
        <translation>Fehlgeschlagene SQL-Anweisungen: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Norvak</source>
        <translation>Norvak</translation>
    </message>
    <message>
        <source>Incorrect Proxy</source>
        <translation>Ungültiger Proxy</translation>
    </message>
    <message>
        <source>Enter Proxy User Name:</source>
        <translation>Benutzername für den Proxy eingeben:</translation>
    </message>
    <message>
        <source>No secure credential store can be reached. The proxy password stays unprotected in the settings file.</source>
        <translation>Es ist kein sicherer Anmeldedatenspeicher erreichbar. Das Proxy-Passwort bleibt ungeschützt in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Enter Proxy Password:</source>
        <translation>Passwort für den Proxy eingeben:</translation>
    </message>
    <message>
        <source>Backup the SQLite Database was successful written to %1.</source>
        <translation>Die SQLite-Datenbank wurde erfolgreich nach %1 gesichert.</translation>
    </message>
    <message>
        <source>Do you always get notified if the backup was successful?</source>
        <translation>Möchten Sie jedes Mal benachrichtigt werden, wenn die Sicherung erfolgreich war?</translation>
    </message>
    <message>
        <source>%1 bytes used in backup folder %2.</source>
        <translation>Im Sicherungsverzeichnis %2 sind %1 Bytes belegt.</translation>
    </message>
    <message>
        <source>%1 files in backup folder %2.</source>
        <translation>Im Sicherungsverzeichnis %2 liegen %1 Dateien.</translation>
    </message>
    <message>
        <source>Cannot create %1.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Sicherung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Please select an other database in the settings if you want to store the data.</source>
        <translation>Bitte wählen Sie in den Einstellungen eine andere Datenbank, wenn Sie die Daten speichern möchten.</translation>
    </message>
    <message>
        <source>Database not found.</source>
        <translation>Datenbank nicht gefunden.</translation>
    </message>
    <message>
        <source>Try to create a new database:</source>
        <translation>Es wird versucht, eine neue Datenbank anzulegen:</translation>
    </message>
    <message>
        <source>Enter MySQL Database Password:</source>
        <translation>Passwort der MySQL-Datenbank eingeben:</translation>
    </message>
    <message>
        <source>Norvak can&apos;t open the database, because this version use a different database stucture.</source>
        <translation>Norvak kann die Datenbank nicht öffnen, weil diese Version eine andere Datenbankstruktur verwendet.</translation>
    </message>
    <message>
        <source>Found version %1. Need version %2.</source>
        <translation>Version %1 gefunden. Benötigt wird Version %2.</translation>
    </message>
    <message>
        <source>Please restart Norvak and create a new database.</source>
        <translation>Bitte starten Sie Norvak neu und legen Sie eine neue Datenbank an.</translation>
    </message>
    <message>
        <source>Use a newer Norvak version if you need to read values from this database.</source>
        <translation>Verwenden Sie eine neuere Norvak-Version, wenn Sie Werte aus dieser Datenbank lesen müssen.</translation>
    </message>
    <message>
        <source>Use an older Norvak version if you need to read values from this old database.</source>
        <translation>Verwenden Sie eine ältere Norvak-Version, wenn Sie Werte aus dieser alten Datenbank lesen müssen.</translation>
    </message>
    <message>
        <source>Norvak will try to start the same database as soon as you restart Norvak.</source>
        <translation>Norvak versucht beim nächsten Start wieder dieselbe Datenbank zu öffnen.</translation>
    </message>
    <message>
        <source>Do you want to create a new database after the next restart?</source>
        <translation>Möchten Sie nach dem nächsten Neustart eine neue Datenbank anlegen?</translation>
    </message>
    <message>
        <source>The database is stored in the memory only. This is very fast, but it doesn&apos;t save the database after closing Norvak.</source>
        <translation>Die Datenbank liegt nur im Arbeitsspeicher. Das ist sehr schnell, sie wird beim Beenden von Norvak aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Unknown Database Type. Norvak will use the memory now.</source>
        <translation>Unbekannter Datenbanktyp. Norvak verwendet jetzt den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Arabic-Algeria</source>
        <translation>Arabisch-Algerien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese-Brazil</source>
        <translation>Portugiesisch-Brasilien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Serbo-Croatian</source>
        <translation>Serbokroatisch</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Select language:</source>
        <translation>Sprache wählen:</translation>
    </message>
    <message>
        <source>Translation not found.</source>
        <translation>Übersetzung nicht gefunden.</translation>
    </message>
    <message>
        <source>Licence Terms</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>You are only allowed to use this software if you accept the licence terms.</source>
        <translation>Sie dürfen diese Software nur verwenden, wenn Sie die Lizenzbedingungen akzeptieren.</translation>
    </message>
    <message>
        <source>Data Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>You are only allowed to use this software if you accept the data privacy policy.</source>
        <translation>Sie dürfen diese Software nur verwenden, wenn Sie die Datenschutzerklärung akzeptieren.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Do you accept these terms?</source>
        <translation>Akzeptieren Sie diese Bedingungen?</translation>
    </message>
    <message>
        <source>Missing name.</source>
        <translation>Name fehlt.</translation>
    </message>
    <message>
        <source>Missing course name.</source>
        <translation>Kursname fehlt.</translation>
    </message>
    <message>
        <source>Missing subject name.</source>
        <translation>Fachname fehlt.</translation>
    </message>
    <message>
        <source>Missing hours.</source>
        <translation>Stundenzahl fehlt.</translation>
    </message>
    <message>
        <source>Missing hour export.</source>
        <translation>Exporttext der Stundenzahl fehlt.</translation>
    </message>
    <message>
        <source>Critical error. Please report this bug.</source>
        <translation>Kritischer Fehler. Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>Norvak Information</source>
        <translation>Norvak-Information</translation>
    </message>
    <message>
        <source>Don&apos;t show this information again</source>
        <translation>Diese Information nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Please notify me again.</source>
        <translation>Bitte erneut benachrichtigen.</translation>
    </message>
    <message>
        <source>Do you want to delete all settings?
(The SQL database won&apos;t be deleted.)</source>
        <translation>Möchten Sie alle Einstellungen löschen?
(Die SQL-Datenbank wird nicht gelöscht.)</translation>
    </message>
    <message>
        <source>Norvak information</source>
        <translation>Norvak-Information</translation>
    </message>
    <message>
        <source>Clear settings. Norvak will close now. Please restart Norvak.</source>
        <translation>Die Einstellungen sind gelöscht. Norvak wird jetzt beendet. Bitte starten Sie Norvak neu.</translation>
    </message>
    <message>
        <source>Impossible. There is already a student with that name and birthday.</source>
        <translation>Nicht möglich: Es gibt bereits einen Schüler mit diesem Namen und Geburtsdatum.</translation>
    </message>
    <message>
        <source>Impossible. Empty names are not allowed.</source>
        <translation>Nicht möglich: Leere Namen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>Impossible. There is already a subject with that name and hours.</source>
        <translation>Nicht möglich: Es gibt bereits ein Fach mit diesem Namen und dieser Stundenzahl.</translation>
    </message>
    <message>
        <source>Impossible. There is already a tag with that name.</source>
        <translation>Nicht möglich: Es gibt bereits ein Merkmal mit diesem Namen.</translation>
    </message>
    <message>
        <source>Critical error. ID %1 not found.</source>
        <translation>Kritischer Fehler. ID %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>SQL-Error: %1</source>
        <translation>SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>SQL-Query: %1</source>
        <translation>SQL-Abfrage: %1</translation>
    </message>
    <message>
        <source>%1: the text holds a character that cannot be stored (a zero character or a lone surrogate). The text was not taken.</source>
        <translation>%1: Der Text enthält ein Zeichen, das nicht gespeichert werden kann (ein Nullzeichen oder ein einzelnes Surrogat). Der Text wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Destination file exists</source>
        <translation>Die Zieldatei existiert bereits</translation>
    </message>
    <message>
        <source>The connection to the database was lost. Please restart Norvak to connect to it again.</source>
        <translation>Die Verbindung zur Datenbank wurde unterbrochen. Bitte starten Sie Norvak neu, um die Verbindung wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>StudentsNotTogetherDialog</name>
    <message>
        <source>Please select all students that are not allowed to be together with:
%1, %2, %3</source>
        <extracomment>%1 is last name. %2 is first name. %3 is birthday</extracomment>
        <translation>Bitte wählen Sie alle Schüler, die mit diesem Schüler in keinem Kurs sitzen dürfen:
%1, %2, %3</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Student not together with</source>
        <translation>Schüler nicht zusammen mit</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>Missing closing text separator in line %1. Import might be incorrect.</source>
        <translation>Schließendes Textbegrenzungszeichen fehlt in Zeile %1. Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
    <message>
        <source>Missing field or text separator in line %1. Import might be incorrect.</source>
        <translation>Feld- oder Textbegrenzungszeichen fehlt in Zeile %1. Der Import ist möglicherweise fehlerhaft.</translation>
    </message>
</context>
</TS>
