<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Licence Terms</source>
        <translation>Lizenzbedingungen</translation>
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
        <source>Data Privacy</source>
        <translation>Datenschutz</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Norvak information</source>
        <translation>Norvak Hinweis</translation>
    </message>
    <message>
        <source>Language %1 selected.</source>
        <translation>Sprache %1 gewählt.</translation>
    </message>
    <message>
        <source>Norvak will close now to activate new language. Please restart Norvak.</source>
        <translation>Norvak wird jetzt beendet, um die neue Sprache zu aktivieren. Bitte Norvak neu starten.</translation>
    </message>
</context>
</TS>
