<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>one run</source>
        <translation>ein Durchgang</translation>
    </message>
    <message>
        <source>%1 runs, oldest first</source>
        <translation>%1 Durchgänge, der älteste zuerst</translation>
    </message>
</context>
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
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>letzter Durchgang</translation>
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
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another Kubos is writing it</source>
        <translation>ein anderes Kubos schreibt gerade hinein</translation>
    </message>
    <message>
        <source>it is damaged or not a Kubos run history; it is left as it is</source>
        <translation>sie ist beschädigt oder kein Kubos-Verlauf; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it cannot be opened or made in this folder</source>
        <translation>sie lässt sich in diesem Ordner weder öffnen noch anlegen</translation>
    </message>
    <message>
        <source>Your runs cannot be recorded in the run history %1: %2.
Kubos goes on without recording them; your learner file is not affected.</source>
        <translation>Deine Durchgänge können nicht in der Verlaufsdatei %1 festgehalten werden: %2.
Kubos macht weiter, ohne sie festzuhalten; deine Benutzerdatei bleibt davon unberührt.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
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
        <source>at or below</source>
        <translation>bis einschließlich</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Sicher %1 stimmt 9 von 10 und 19 von 20 Mal</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Sicher %1 stimmt 9 von 10 Mal, Sicher %2 19 von 20 Mal</translation>
    </message>
    <message>
        <source>9 in 10, 19 in 20</source>
        <translation>9 von 10, 19 von 20</translation>
    </message>
    <message>
        <source>1 trial</source>
        <translation>1 Versuch</translation>
    </message>
    <message>
        <source>%1 trials</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 Wurf</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 Würfe</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>Augenzahl %1: %2</translation>
    </message>
    <message>
        <source>Die %1, face %2: %3</source>
        <translation>Würfel %1, Augenzahl %2: %3</translation>
    </message>
    <message>
        <source>At or below %1: %2 of %3</source>
        <translation>Bis einschließlich %1: %2 von %3</translation>
    </message>
    <message>
        <source>Outcome %1: %2</source>
        <translation>Ergebnis %1: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 to %2: %3</source>
        <translation>Ergebnisse %1 bis %2: %3</translation>
    </message>
    <message>
        <source>, %1 of them at Best</source>
        <translation>, davon %1 bei Beste</translation>
    </message>
    <message>
        <source>, %1 expected</source>
        <translation>, %1 erwartet</translation>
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
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>outcomes %1 to %2</source>
        <translation>Ergebnisse %1 bis %2</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>; %1 outcomes to a bar, the first holding %2 to %3, the next %4 to %5</source>
        <translation>; %1 Ergebnisse je Balken, der erste mit %2 bis %3, der nächste mit %4 bis %5</translation>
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
    <name>TProgress</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Best right</source>
        <translation>Beste richtig</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Safe right</source>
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
        <source>Chance of Best</source>
        <translation>Chance von Beste</translation>
    </message>
    <message>
        <source>Chance of Safe</source>
        <translation>Chance von Sicher</translation>
    </message>
    <message>
        <source>Most likely outcome</source>
        <translation>Wahrscheinlichstes Ergebnis</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress pages</source>
        <translation>Seiten des Fortschritts</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Durchgänge, der neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Durchgänge</translation>
    </message>
    <message>
        <source>Exercise %1 over the runs</source>
        <translation>Übung %1 über die Durchgänge</translation>
    </message>
    <message>
        <source>Verdict on exercise %1</source>
        <translation>Urteil zu Übung %1</translation>
    </message>
    <message>
        <source>Class table</source>
        <translation>Klassentabelle</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Exercises completed</source>
        <translation>Abgeschlossene Übungen</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Safe held</source>
        <translation>Sicher stimmte</translation>
    </message>
    <message>
        <source>Chance of the Safes chosen</source>
        <translation>Chance der gewählten Sicher-Werte</translation>
    </message>
    <message>
        <source>Open the files that learners exported with &quot;Export...&quot; to see the class: a row per learner, with how often their Safe held and how often the Safes they chose hold by the exact chances.</source>
        <translation>Öffne die Dateien, die Lernende mit „Exportieren...“ gespeichert haben, um die Klasse zu sehen: eine Zeile je Person, mit wie oft ihr Sicher stimmte und wie oft die gewählten Sicher-Werte nach den exakten Wahrscheinlichkeiten stimmen.</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Open class files...</source>
        <translation>Klassendateien ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The run history cannot be read: %1.</source>
        <translation>Die Verlaufsdatei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No runs yet: every run of exercises 1 to 6 is kept here once it is stopped.</source>
        <translation>Noch keine Durchgänge: Jeder Durchgang der Übungen 1 bis 6 wird hier festgehalten, sobald er gestoppt ist.</translation>
    </message>
    <message>
        <source>One run.</source>
        <translation>Ein Durchgang.</translation>
    </message>
    <message>
        <source>%1 runs, newest first.</source>
        <translation>%1 Durchgänge, der neueste zuerst.</translation>
    </message>
    <message>
        <source>Exercise &amp;%1</source>
        <translation>Übung &amp;%1</translation>
    </message>
    <message>
        <source>In your one run of exercise %1 your Safe held %2 of the time</source>
        <translation>In deinem einzigen Durchgang von Übung %1 stimmte dein Sicher in %2 der Fälle</translation>
    </message>
    <message>
        <source>Over %1 runs of exercise %2 your Safe held %3 of the time</source>
        <translation>Über %1 Durchgänge von Übung %2 stimmte dein Sicher in %3 der Fälle</translation>
    </message>
    <message>
        <source>; your Best was right %1 of the time. The verdict by the exact chances appears once you have completed exercise %2.</source>
        <translation>; dein Beste war in %1 der Fälle richtig. Das Urteil nach den exakten Wahrscheinlichkeiten erscheint, sobald du Übung %2 abgeschlossen hast.</translation>
    </message>
    <message>
        <source>; a Safe of %1 holds 9 times in 10.</source>
        <translation>; ein Sicher von %1 stimmt 9 von 10 Mal.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: you aim too low.</source>
        <translation>Nach den exakten Wahrscheinlichkeiten stimmen deine gewählten Sicher-Werte in %1 der Fälle: Du zielst zu niedrig.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: from 9 times in 10 to 19 in 20, as meant.</source>
        <translation>Nach den exakten Wahrscheinlichkeiten stimmen deine gewählten Sicher-Werte in %1 der Fälle: zwischen 9 von 10 und 19 von 20 Mal, wie gewollt.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances, more often than 19 times in 20: you aim too high; a Safe of %2 is enough.</source>
        <translation>Nach den exakten Wahrscheinlichkeiten stimmen deine gewählten Sicher-Werte in %1 der Fälle, öfter als 19 von 20 Mal: Du zielst zu hoch; ein Sicher von %2 genügt.</translation>
    </message>
    <message>
        <source>In your first run your Safe held %1 by the exact chances, in your last run %2</source>
        <translation>In deinem ersten Durchgang stimmte dein Sicher nach den exakten Wahrscheinlichkeiten in %1 der Fälle, in deinem letzten in %2</translation>
    </message>
    <message>
        <source>In your first %3 runs your Safes held %1 by the exact chances, in your last %3 runs %2</source>
        <translation>In deinen ersten %3 Durchgängen stimmten deine Sicher-Werte nach den exakten Wahrscheinlichkeiten in %1 der Fälle, in deinen letzten %3 in %2</translation>
    </message>
    <message>
        <source>: closer to the mark.</source>
        <translation>: näher am Ziel.</translation>
    </message>
    <message>
        <source>: further from the mark.</source>
        <translation>: weiter vom Ziel entfernt.</translation>
    </message>
    <message>
        <source>: as far from the mark as before.</source>
        <translation>: so weit vom Ziel wie zuvor.</translation>
    </message>
    <message>
        <source>Your Best was right %1 of the time; the Bests you chose come up %2 of the time, the most likely outcome %3.</source>
        <translation>Dein Beste war in %1 der Fälle richtig; die gewählten Beste-Werte kommen in %2 der Fälle vor, das wahrscheinlichste Ergebnis in %3.</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Export the run history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>kubos-runs.csv</source>
        <translation>kubos-verlauf.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files are not run histories exported by Kubos and were left out:
%1</source>
        <translation>Diese Dateien sind keine von Kubos exportierten Verläufe und wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>Open the class&apos;s exported histories</source>
        <translation>Exportierte Verläufe der Klasse öffnen</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>9 in 10</source>
        <translation>9 von 10</translation>
    </message>
    <message>
        <source>19 in 20</source>
        <translation>19 von 20</translation>
    </message>
    <message>
        <source>Safe held (dots) and the exact chance of the Safe chosen (line)</source>
        <translation>Sicher stimmte (Punkte) und die exakte Chance des gewählten Sicher-Werts (Linie)</translation>
    </message>
    <message>
        <source>Safe held (dots)</source>
        <translation>Sicher stimmte (Punkte)</translation>
    </message>
    <message>
        <source>Best right (dots), its exact chance (line) and the most likely outcome&apos;s (grey)</source>
        <translation>Beste richtig (Punkte), seine exakte Chance (Linie) und die des wahrscheinlichsten Ergebnisses (grau)</translation>
    </message>
    <message>
        <source>Best right (dots)</source>
        <translation>Beste richtig (Punkte)</translation>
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
    <name>figures</name>
    <message>
        <source>.</source>
        <comment>decimal mark: 0.89</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>,</source>
        <comment>thousands mark: 2,345</comment>
        <translation>.</translation>
    </message>
    <message>
        <source> %</source>
        <comment>a per cent sign after its number</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>under </source>
        <comment>under 0.1 %</comment>
        <translation>unter </translation>
    </message>
    <message>
        <source>over </source>
        <comment>over 99.9 %</comment>
        <translation>über </translation>
    </message>
    <message>
        <source>1 in </source>
        <comment>1 in 112: odds</comment>
        <translation>1 von </translation>
    </message>
    <message>
        <source> to </source>
        <comment>88 % to 93 %</comment>
        <translation> bis </translation>
    </message>
    <message>
        <source>impossible</source>
        <comment>the chance of an outcome the exercise never gives</comment>
        <translation>unmöglich</translation>
    </message>
    <message>
        <source> million</source>
        <comment>1 million</comment>
        <translation> Million</translation>
    </message>
    <message>
        <source> million</source>
        <comment>14.2 million</comment>
        <translation> Millionen</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>1 billion</comment>
        <translation> Milliarde</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>14.2 billion</comment>
        <translation> Milliarden</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>1 trillion</comment>
        <translation> Billion</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>14.2 trillion</comment>
        <translation> Billionen</translation>
    </message>
</context>
<context>
    <name>opendocument</name>
    <message>
        <source>Opens a document with its program, or shows it as text.</source>
        <translation>Öffnet ein Dokument mit seinem Programm oder zeigt es als Text.</translation>
    </message>
    <message>
        <source>The document to open.</source>
        <translation>Das zu öffnende Dokument.</translation>
    </message>
    <message>
        <source>Name one document to open.</source>
        <translation>Nenne genau ein Dokument, das geöffnet werden soll.</translation>
    </message>
</context>
<context>
    <name>shell::DocumentOpener</name>
    <message>
        <source>it is too large to show as text</source>
        <translation>es ist zu groß, um es als Text zu zeigen</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>No program on this computer opens %1, and it cannot be shown as text: %2.</source>
        <translation>Kein Programm auf diesem Computer öffnet %1, und als Text lässt es sich nicht zeigen: %2.</translation>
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
