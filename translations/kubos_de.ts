<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Kubos picture</source>
        <translation>Kubos-Bild</translation>
    </message>
    <message>
        <source>Kubos 1.0</source>
        <translation>Kubos 1.0</translation>
    </message>
    <message>
        <source>Estimating with Dice: a Workbook for Learners</source>
        <translation>Schätzen mit Würfeln: ein Arbeitsheft für Lernende</translation>
    </message>
    <message>
        <source>by the Kubos authors</source>
        <translation>von den Kubos-Autoren</translation>
    </message>
    <message>
        <source>Published by the Kubos project</source>
        <translation>Herausgegeben vom Kubos-Projekt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>THitRateChart</name>
    <message>
        <source>trial</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Right so far</source>
        <translation>Bisher richtig</translation>
    </message>
    <message>
        <source>; dashed: chance, shaded: luck</source>
        <translation>; gestrichelt: Chance, schattiert: Glück</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Noch keine Versuche</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>First die</source>
        <translation>Erster Würfel</translation>
    </message>
    <message>
        <source>Your entries</source>
        <translation>Eigene Eingaben</translation>
    </message>
    <message>
        <source>Second die</source>
        <translation>Zweiter Würfel</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Geworfene Würfel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;No save</source>
        <translation>&amp;Ohne Speichern</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>Learning point</source>
        <translation>Merksatz</translation>
    </message>
    <message>
        <source>&amp;Outcomes</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;suchen zu...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Kubos...</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Würfeltisch</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>One die</source>
        <translation>Ein Würfel</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Two dice</source>
        <translation>Zwei Würfel</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultate</translation>
    </message>
    <message>
        <source>Current trial</source>
        <translation>Aktueller Versuch</translation>
    </message>
    <message>
        <source>Last trial</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Item No.</source>
        <translation>Posten Nr.</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <source>Worksheet Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Worksheet total to Best</source>
        <translation>Summe des Arbeitsblatts als Beste übernehmen</translation>
    </message>
    <message>
        <source>Worksheet headings</source>
        <translation>Spaltenköpfe des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Correct best</source>
        <translation>Beste richtig</translation>
    </message>
    <message>
        <source>Correct safe</source>
        <translation>Sicher richtig</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Exercise Number</source>
        <translation>Übungsnummer</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>the worksheet&apos;s heading above the item numbers</comment>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>TNew_user</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>User PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Re-enter PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Genau vier Ziffern</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be part of a user name</source>
        <translation>Das Zeichen „%1“ darf in einem Benutzernamen nicht vorkommen</translation>
    </message>
    <message>
        <source>Any exercises completed this session will be ignored</source>
        <translation>In dieser Sitzung abgeschlossene Übungen werden nicht berücksichtigt</translation>
    </message>
</context>
<context>
    <name>TOutcomeChart</name>
    <message>
        <source>Face</source>
        <translation>Augenzahl</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Outcome, %1 to a bar</source>
        <translation>Ergebnis, %1 je Balken</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>at Best</source>
        <translation>bei Beste</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>erwartet</translation>
    </message>
    <message>
        <source>shape of the chances</source>
        <translation>Form der Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>letzter Durchgang</translation>
    </message>
    <message>
        <source>No throws yet</source>
        <translation>Noch keine Würfe</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Noch keine Versuche</translation>
    </message>
    <message>
        <source>%1 at or below Safe</source>
        <translation>%1 nicht über Sicher</translation>
    </message>
    <message>
        <source>90 % at %1, 95 % at %2</source>
        <translation>90 % bei %1, 95 % bei %2</translation>
    </message>
    <message>
        <source>at or below</source>
        <translation>bis einschließlich</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
</context>
<context>
    <name>TOutcomes</name>
    <message>
        <source>Face</source>
        <translation>Augenzahl</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Anzahlen</translation>
    </message>
    <message>
        <source>At or below</source>
        <translation>Bis einschließlich</translation>
    </message>
    <message>
        <source>Outcomes picture view</source>
        <translation>Ansicht des Ergebnisbilds</translation>
    </message>
    <message>
        <source>Outcomes picture</source>
        <translation>Ergebnisbild</translation>
    </message>
    <message>
        <source>Hit rates over the run</source>
        <translation>Trefferquoten im Verlauf</translation>
    </message>
    <message>
        <source>Outcomes table</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source>Outcomes table columns</source>
        <translation>Spalten der Ergebnistabelle</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Genau vier Ziffern</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>PIN not recognised</source>
        <translation>PIN nicht erkannt</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>winhelp::HelpWindow</name>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Anfangsbuchstaben des gesuchten Wortes eingeben:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>Topics about &quot;%1&quot;:</source>
        <translation>Themen zu „%1“:</translation>
    </message>
</context>
</TS>
