<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MhDice</name>
    <message>
        <source>Die showing %1</source>
        <translation>Würfel zeigt %1</translation>
    </message>
</context>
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
    <name>TForm1</name>
    <message>
        <source>Copying : </source>
        <translation>Kopiere: </translation>
    </message>
    <message>
        <source>KUBOS SETUP</source>
        <translation>KUBOS EINRICHTEN</translation>
    </message>
    <message>
        <source>KUBOS SETUP . . . </source>
        <translation>KUBOS EINRICHTEN . . . </translation>
    </message>
    <message>
        <source>1. Select required operation.</source>
        <translation>1. Gewünschten Vorgang wählen.</translation>
    </message>
    <message>
        <source>2. Accept or modify installation directory.</source>
        <translation>2. Installationsverzeichnis bestätigen oder ändern.</translation>
    </message>
    <message>
        <source>3. Accept or modify group name.</source>
        <translation>3. Gruppennamen bestätigen oder ändern.</translation>
    </message>
    <message>
        <source>4. Then press OK.</source>
        <translation>4. Dann OK drücken.</translation>
    </message>
    <message>
        <source>Checking disk space</source>
        <translation>Prüfe freien Platz</translation>
    </message>
    <message>
        <source>Required operation</source>
        <translation>Gewünschter Vorgang</translation>
    </message>
    <message>
        <source>Windows 3.1 install</source>
        <translation>Windows-3.1-Installation</translation>
    </message>
    <message>
        <source>Copy files only</source>
        <translation>Nur Dateien kopieren</translation>
    </message>
    <message>
        <source>Un-install KUBOS</source>
        <translation>KUBOS deinstallieren</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>This folder is marked as an installation disk by its file %1, so KUBOS cannot be un-installed from it.<byte value="xd"/>
To un-install, delete %1 and start Setup again.</source>
        <translation>Dieser Ordner ist durch seine Datei %1 als Installationsdiskette gekennzeichnet, daher lässt sich KUBOS hier nicht deinstallieren.<byte value="xd"/>
Zum Deinstallieren löschen Sie %1 und starten Setup erneut.</translation>
    </message>
    <message>
        <source>This installation program is designed for WINDOWS 3.1 or higher.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Dieses Installationsprogramm ist für WINDOWS 3.1 oder höher bestimmt.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory<byte value="xd"/>
 and a WINDOWS 3.1 group created.</source>
        <translation>Die Dateien werden in das angegebene Verzeichnis kopiert<byte value="xd"/>
 und eine WINDOWS-3.1-Gruppe wird angelegt.</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory only.</source>
        <translation>Die Dateien werden nur in das angegebene Verzeichnis kopiert.</translation>
    </message>
    <message>
        <source>Kubos files will be deleted from the specified directory.</source>
        <translation>Die Kubos-Dateien werden aus dem angegebenen Verzeichnis gelöscht.</translation>
    </message>
    <message>
        <source>The directory name can not be blank.</source>
        <translation>Der Verzeichnisname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Please specify the full path including a drive and a directory,<byte value="xd"/>
<byte value="xd"/>
e.g. c:\Kubos</source>
        <translation>Bitte geben Sie den vollständigen Pfad mit Laufwerk und Verzeichnis an,<byte value="xd"/>
<byte value="xd"/>
z. B. c:\Kubos</translation>
    </message>
    <message>
        <source>Drive C: has no folder: HOME is not set (nor KUBOS_DRIVE_C).</source>
        <translation>Laufwerk C: hat keinen Ordner: HOME ist nicht gesetzt (KUBOS_DRIVE_C auch nicht).</translation>
    </message>
    <message>
        <source>Abort KUBOS setup?</source>
        <translation>KUBOS-Installation abbrechen?</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Ungültiges Datei-Handle</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Ungültiges Laufwerk angegeben</translation>
    </message>
    <message>
        <source>Cannot remove current directory</source>
        <translation>Aktuelles Verzeichnis kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>The directory name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Der Verzeichnisname darf keines der Zeichen %1 und keine Steuerzeichen enthalten.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Verzeichnisnamen.</translation>
    </message>
    <message>
        <source>The group name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>Der Gruppenname darf keines der Zeichen %1 und keine Steuerzeichen enthalten.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Gruppennamen.</translation>
    </message>
    <message>
        <source>The group name is too long for the desktop&apos;s menu files.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>Der Gruppenname ist für die Menüdateien des Desktops zu lang.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Gruppennamen.</translation>
    </message>
    <message>
        <source>The specified directory is a KUBOS installation disk: the file %1 in it marks it as one.</source>
        <translation>Das angegebene Verzeichnis ist eine KUBOS-Installationsdiskette: Die Datei %1 darin kennzeichnet es als solche.</translation>
    </message>
    <message>
        <source>The specified directory lies in a folder whose name is not UTF-8 text, which the desktop and KUBOS cannot read.</source>
        <translation>Das angegebene Verzeichnis liegt in einem Ordner, dessen Name kein UTF-8-Text ist; weder der Desktop noch KUBOS können ihn lesen.</translation>
    </message>
    <message>
        <source>The specified directory&apos;s path holds %, which desktop menus do not accept in the path of a program.</source>
        <translation>Der Pfad des angegebenen Verzeichnisses enthält %, das Desktop-Menüs im Pfad eines Programms nicht zulassen.</translation>
    </message>
    <message>
        <source>Please modify the directory name.</source>
        <translation>Bitte ändern Sie den Verzeichnisnamen.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Der Verzeichnisname ist länger als %1 Zeichen.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Verzeichnisnamen.</translation>
    </message>
    <message>
        <source>Place KUBOS installation disk in drive A: and press OK to continue<byte value="xd"/>
or ABORT to terminate.</source>
        <translation>Legen Sie die KUBOS-Installationsdiskette in Laufwerk A: ein und wählen Sie OK, um fortzufahren,<byte value="xd"/>
oder ABBRECHEN, um aufzuhören.</translation>
    </message>
    <message>
        <source>The specified drive is not a fixed drive, please correct.</source>
        <translation>Das angegebene Laufwerk ist keine Festplatte, bitte korrigieren.</translation>
    </message>
    <message>
        <source>The specified drive has appears to have insufficient space.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Auf dem angegebenen Laufwerk scheint nicht genug Platz frei zu sein.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
Do you want to create it ?</source>
        <translation>Das angegebene Verzeichnis existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Verzeichnisnamen.</translation>
    </message>
    <message>
        <source>The specified directory already exists.<byte value="xd"/>
Do you want to modify the directory name?</source>
        <translation>Das angegebene Verzeichnis existiert bereits.<byte value="xd"/>
Möchten Sie den Verzeichnisnamen ändern?</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
The KUBOS files already there are as they were<byte value="xd"/>
Installation abandoned.</source>
        <translation>Beim Kopieren der Dateien nach %1 ist ein Fehler aufgetreten.<byte value="xd"/>
Alle KUBOS-Dateien wurden entfernt.<byte value="xd"/>
Installation abgebrochen.</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
All KUBOS files removed<byte value="xd"/>
Installation abandoned.</source>
        <translation>Beim Kopieren der Dateien nach %1 ist ein Fehler aufgetreten.<byte value="xd"/>
Alle KUBOS-Dateien wurden entfernt.<byte value="xd"/>
Installation abgebrochen.</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>Installation erfolgreich</translation>
    </message>
    <message>
        <source>Group creation error, see &quot;Readme.txt&quot; for advice</source>
        <translation>Fehler beim Anlegen der Gruppe, Hinweise in „Readme.txt“</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Das angegebene Verzeichnis existiert nicht.<byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Verzeichnisnamen.</translation>
    </message>
    <message>
        <source>Please confirm you want to un-install KUBOS</source>
        <translation>Bitte bestätigen Sie, dass Sie KUBOS deinstallieren möchten</translation>
    </message>
    <message>
        <source>%1 out of 8 KUBOS files have been removed.<byte value="xd"/>
<byte value="xd"/>
Remove directory %2</source>
        <translation>Entfernte KUBOS-Dateien: %1 von 8.<byte value="xd"/>
<byte value="xd"/>
Verzeichnis %2 entfernen?</translation>
    </message>
    <message>
        <source>Unable to remove directory %1</source>
        <translation>Verzeichnis %1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>Terminating un-install<byte value="xd"/>
<byte value="xd"/>
No group specified.</source>
        <translation>Deinstallation wird beendet<byte value="xd"/>
<byte value="xd"/>
Keine Gruppe angegeben.</translation>
    </message>
    <message>
        <source>Please confirm you want to delete the group %1</source>
        <translation>Bitte bestätigen Sie, dass Sie die Gruppe %1 löschen möchten</translation>
    </message>
    <message>
        <source>Un-install completed</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message>
        <source>Un-install incomplete.</source>
        <translation>Deinstallation unvollständig.</translation>
    </message>
    <message>
        <source>Could not find file : %1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue un-install?</source>
        <translation>Datei nicht gefunden: %1<byte value="xd"/>
<byte value="xd"/>
Möchten Sie mit der Deinstallation fortfahren?</translation>
    </message>
    <message>
        <source>Abandoning un-install<byte value="xd"/>
<byte value="xd"/>
Please check the directory and try again.</source>
        <translation>Deinstallation wird abgebrochen<byte value="xd"/>
<byte value="xd"/>
Bitte prüfen Sie das Verzeichnis und versuchen Sie es erneut.</translation>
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
    <message>
        <source>Entered %1. Worksheet Total %2.</source>
        <translation>%1 eingetragen. Summe %2.</translation>
    </message>
    <message>
        <source>Best %1.</source>
        <translation>Beste %1.</translation>
    </message>
    <message>
        <source>No trials counted.</source>
        <translation>Keine Versuche gezählt.</translation>
    </message>
    <message>
        <source>Trials %1. Correct best %2. Correct safe %3.</source>
        <translation>Versuche %1. Beste richtig %2. Sicher richtig %3.</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>das Lesen oder Schreiben auf dem Datenträger ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>der Arbeitsspeicher reicht nicht aus</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>der Eintrag ist zu groß</translation>
    </message>
    <message>
        <source>the file system cannot hold a file this large</source>
        <translation>das Dateisystem fasst keine so große Datei</translation>
    </message>
    <message>
        <source>the database failed with error %1</source>
        <translation>die Datenbank meldet den Fehler %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Noch keine Ergebnisse.</translation>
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
    <message>
        <source>Outcomes %1 or below: %2</source>
        <translation>Ergebnisse %1 oder weniger: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 or above: %2</source>
        <translation>Ergebnisse %1 oder mehr: %2</translation>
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
    <message>
        <source>; at or below Safe: %1</source>
        <translation>; nicht über Sicher: %1</translation>
    </message>
    <message>
        <source>%1 or below</source>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <source>%1 or above</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>outcomes %1 or below</source>
        <translation>Ergebnisse %1 oder weniger</translation>
    </message>
    <message>
        <source>outcomes %1 or above</source>
        <translation>Ergebnisse %1 oder mehr</translation>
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
        <translation>Öffne die Dateien, die Lernende mit „Exportieren...“ gespeichert haben, um die Klasse zu sehen: eine Zeile je Person, die zeigt, wie oft ihr Sicher stimmte und wie oft die gewählten Sicher-Werte nach den exakten Wahrscheinlichkeiten stimmen.</translation>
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
        <translation>In %1 Durchgängen von Übung %2 stimmte dein Sicher in %3 der Fälle</translation>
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
    <name>engine</name>
    <message>
        <source>%1 right: no trials yet</source>
        <translation>%1 richtig: noch keine Versuche</translation>
    </message>
    <message>
        <source>%1 right: %2 of %3 (%4)</source>
        <translation>%1 richtig: %2 von %3 (%4)</translation>
    </message>
    <message>
        <source>can never be right</source>
        <translation>kann nie richtig sein</translation>
    </message>
    <message>
        <source>could be right %1 of the time</source>
        <translation>könnte in %1 der Fälle richtig sein</translation>
    </message>
    <message>
        <source>could be right %1 (%2) of the time</source>
        <translation>könnte in %1 (%2) der Fälle richtig sein</translation>
    </message>
    <message>
        <source>%1 by luck alone: %2</source>
        <translation>%1 allein durch Zufall: %2</translation>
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
        <source>Best %1</source>
        <translation>Beste %1</translation>
    </message>
    <message>
        <source>Safe %1</source>
        <translation>Sicher %1</translation>
    </message>
    <message>
        <source>Best not set</source>
        <translation>Beste nicht gesetzt</translation>
    </message>
    <message>
        <source>Safe not set</source>
        <translation>Sicher nicht gesetzt</translation>
    </message>
    <message>
        <source>Last run: %1, %2</source>
        <translation>Letzter Durchgang: %1, %2</translation>
    </message>
    <message>
        <source>The exact chances appear once you have completed exercise %1.</source>
        <translation>Die genauen Wahrscheinlichkeiten erscheinen, sobald du Übung %1 abgeschlossen hast.</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Sicher %1 stimmt 9 von 10 und 19 von 20 Mal</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Sicher %1 stimmt 9 von 10 Mal, Sicher %2 19 von 20 Mal</translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of two dice</source>
        <translation>
            <numerusform>Übung %1: %n Wurf mit zwei Würfeln</numerusform>
            <numerusform>Übung %1: %n Würfe mit zwei Würfeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of one die</source>
        <translation>
            <numerusform>Übung %1: %n Wurf mit einem Würfel</numerusform>
            <numerusform>Übung %1: %n Würfe mit einem Würfel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n trials</source>
        <translation>
            <numerusform>Übung %1: %n Versuch</numerusform>
            <numerusform>Übung %1: %n Versuche</numerusform>
        </translation>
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
    <name>learners</name>
    <message>
        <source>PIN not recognised, terminating KUBOS</source>
        <translation>PIN nicht erkannt, KUBOS wird beendet</translation>
    </message>
    <message>
        <source>You must complete an exercise before reading the learning point</source>
        <translation>Du musst eine Übung abschließen, bevor du ihren Merksatz lesen kannst</translation>
    </message>
    <message>
        <source>All work will be lost</source>
        <translation>Alle Arbeit geht verloren</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The name cannot be stored: the character &apos;%1&apos; is not in the Windows character set.</source>
        <translation>Der Name kann nicht gespeichert werden: Das Zeichen „%1“ gehört nicht zum Windows-Zeichensatz.</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Dateifehler: %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its name is %2 characters long, more than 30.</source>
        <translation>%1 wurde nicht von Kubos geschrieben: Der Name darin ist %2 Zeichen lang, mehr als 30.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its last exercise completed is %2, not one of 0 to 6.</source>
        <translation>%1 wurde nicht von Kubos geschrieben: Die zuletzt abgeschlossene Übung darin ist %2, keine von 0 bis 6.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: it is not an ordinary file.</source>
        <translation>%1 wurde nicht von Kubos geschrieben: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Do you want to make a new estimate?</source>
        <translation>Willst du neu schätzen?</translation>
    </message>
    <message>
        <source>it is not a run history exported by Kubos</source>
        <translation>keine von Kubos exportierte Verlaufsdatei</translation>
    </message>
    <message>
        <source>row %1 is not a run</source>
        <translation>Zeile %1 ist kein Durchgang</translation>
    </message>
    <message>
        <source>Safe estimate is less than best estimate.
<byte value="xd"/>Please correct.</source>
        <translation>Die Schätzung Sicher ist kleiner als die Schätzung Beste.
<byte value="xd"/>Bitte korrigiere sie.</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Tabellenindex außerhalb des Bereichs</translation>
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
    <name>setup</name>
    <message>
        <source>% of file copied = 0%</source>
        <translation>Kopiert: 0 % der Datei</translation>
    </message>
    <message>
        <source>% of file copied = %1%</source>
        <translation>Kopiert: %1 % der Datei</translation>
    </message>
    <message>
        <source>Unable to create group.</source>
        <translation>Die Gruppe lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos&quot; icon.</source>
        <translation>Das Symbol „Kubos“ lässt sich nicht hinzufügen.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos help&quot; icon.</source>
        <translation>Das Symbol „Kubos-Hilfe“ lässt sich nicht hinzufügen.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Readme.txt&quot; icon.</source>
        <translation>Das Symbol „Readme.txt“ lässt sich nicht hinzufügen.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Seteup.exe&quot; icon.</source>
        <translation>Das Symbol „Setup.exe“ lässt sich nicht hinzufügen.</translation>
    </message>
    <message>
        <source>Unable to delelte group %1</source>
        <translation>Die Gruppe %1 lässt sich nicht löschen</translation>
    </message>
    <message>
        <source>Kubos Help</source>
        <translation>Kubos-Hilfe</translation>
    </message>
    <message>
        <source>Read me</source>
        <translation>Lies mich</translation>
    </message>
    <message>
        <source>Un-Install</source>
        <translation>Deinstallieren</translation>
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
    <name>system</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht vorhanden</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei ist schon vorhanden</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veraltetes Dateihandle</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
</context>
<context>
    <name>vbx</name>
    <message>
        <source>Could not load &apos;%1&apos;</source>
        <translation>„%1“ konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not create VBX class &apos;%1&apos;</source>
        <translation>Die VBX-Klasse „%1“ konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Error setting property at index #%1</source>
        <translation>Fehler beim Setzen der Eigenschaft mit Index #%1</translation>
    </message>
    <message>
        <source>Error getting property at index #%1</source>
        <translation>Fehler beim Lesen der Eigenschaft mit Index #%1</translation>
    </message>
</context>
<context>
    <name>winhelp</name>
    <message>
        <source>The file %1 is not a help file, or it is damaged.</source>
        <translation>Die Datei %1 ist keine Hilfedatei oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <translation>Die Hilfedatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Name one help file to show.</source>
        <translation>Nenne genau eine Hilfedatei, die angezeigt werden soll.</translation>
    </message>
    <message>
        <source>The help viewer cannot be loaded: %1.</source>
        <translation>Die Hilfeanzeige kann nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context number %2.</source>
        <translation>Die Hilfedatei %1 hat kein Thema zur Kontextnummer %2.</translation>
    </message>
    <message>
        <source>The help macro %1 cannot be carried out.</source>
        <translation>Das Hilfemakro %1 kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic named %2.</source>
        <translation>Die Hilfedatei %1 hat kein Thema namens %2.</translation>
    </message>
    <message>
        <source>The help viewer does not know command %1.</source>
        <translation>Die Hilfeanzeige kennt den Befehl %1 nicht.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: the folder %2 cannot be written.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden: In den Ordner %2 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Shows a help file.</source>
        <translation>Zeigt eine Hilfedatei.</translation>
    </message>
    <message>
        <source>The help file to show.</source>
        <translation>Die Hilfedatei, die angezeigt werden soll.</translation>
    </message>
    <message>
        <source>its module %1 is missing</source>
        <translation>ihr Modul %1 fehlt</translation>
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
    <message numerus="yes">
        <source>%n topics found</source>
        <translation>
            <numerusform>%n Thema gefunden</numerusform>
            <numerusform>%n Themen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>One topic found</source>
        <translation>Ein Thema gefunden</translation>
    </message>
</context>
</TS>
