<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>one run</source>
        <translation>une série</translation>
    </message>
    <message>
        <source>%1 runs, oldest first</source>
        <translation>%1 séries, la plus ancienne d&apos;abord</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kubos picture</source>
        <translation>Image de Kubos</translation>
    </message>
    <message>
        <source>Kubos 1.0</source>
        <translation>Kubos 1.0</translation>
    </message>
    <message>
        <source>Estimating with Dice: a Workbook for Learners</source>
        <translation>Estimer avec des dés&#xa0;: un cahier d&apos;exercices</translation>
    </message>
    <message>
        <source>by the Kubos authors</source>
        <translation>par les auteurs de Kubos</translation>
    </message>
    <message>
        <source>Published by the Kubos project</source>
        <translation>Publié par le projet Kubos</translation>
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
        <translation>essai</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sûre</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Right so far</source>
        <translation>Justes jusqu&apos;ici</translation>
    </message>
    <message>
        <source>; dashed: chance, shaded: luck</source>
        <translation>&#xa0;; tirets&#xa0;: probabilité, grisé&#xa0;: hasard</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Pas encore d&apos;essai</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>dernière série</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exercise %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>First die</source>
        <translation>Premier dé</translation>
    </message>
    <message>
        <source>Your entries</source>
        <translation>Vos saisies</translation>
    </message>
    <message>
        <source>Second die</source>
        <translation>Second dé</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dés lancés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;No save</source>
        <translation>&amp;Sans enregistrer</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Exercice</translation>
    </message>
    <message>
        <source>Learning point</source>
        <translation>À retenir</translation>
    </message>
    <message>
        <source>&amp;Outcomes</source>
        <translation>&amp;Issues</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Piste de dés</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>One die</source>
        <translation>Un dé</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Two dice</source>
        <translation>Deux dés</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Current trial</source>
        <translation>Essai en cours</translation>
    </message>
    <message>
        <source>Last trial</source>
        <translation>Dernier essai</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Item No.</source>
        <translation>Élément n°</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <translation>Saisir %1</translation>
    </message>
    <message>
        <source>Worksheet Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Worksheet total to Best</source>
        <translation>Reporter le total de la feuille dans Meilleure</translation>
    </message>
    <message>
        <source>Worksheet headings</source>
        <translation>En-têtes de la feuille</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Correct best</source>
        <translation>Meill. juste</translation>
    </message>
    <message>
        <source>Correct safe</source>
        <translation>Sûre juste</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimations</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sûre</translation>
    </message>
    <message>
        <source>Exercise Number</source>
        <translation>Numéro d&apos;exercice</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>the worksheet&apos;s heading above the item numbers</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another Kubos is writing it</source>
        <translation>un autre Kubos est en train d&apos;y écrire</translation>
    </message>
    <message>
        <source>it is damaged or not a Kubos run history; it is left as it is</source>
        <translation>il est endommagé ou n&apos;est pas un historique Kubos&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it cannot be opened or made in this folder</source>
        <translation>il ne peut être ni ouvert ni créé dans ce dossier</translation>
    </message>
    <message>
        <source>Your runs cannot be recorded in the run history %1: %2.
Kubos goes on without recording them; your learner file is not affected.</source>
        <translation>Tes séries ne peuvent pas être enregistrées dans l&apos;historique %1&#xa0;: %2.
Kubos continue sans les enregistrer&#xa0;; ton fichier d&apos;élève n&apos;est pas touché.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progression</translation>
    </message>
</context>
<context>
    <name>TNew_user</name>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>User PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Re-enter PIN</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Exactement quatre chiffres</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be part of a user name</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas figurer dans un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Any exercises completed this session will be ignored</source>
        <translation>Les exercices terminés pendant cette séance ne seront pas pris en compte</translation>
    </message>
</context>
<context>
    <name>TOutcomeChart</name>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Outcome, %1 to a bar</source>
        <translation>Issue, %1 par barre</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>lancers</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>essais</translation>
    </message>
    <message>
        <source>at Best</source>
        <translation>sur Meilleure</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>attendu</translation>
    </message>
    <message>
        <source>shape of the chances</source>
        <translation>forme des probabilités</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>dernière série</translation>
    </message>
    <message>
        <source>No throws yet</source>
        <translation>Pas encore de lancer</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Pas encore d&apos;essai</translation>
    </message>
    <message>
        <source>%1 at or below Safe</source>
        <translation>%1 sans dépasser Sûre</translation>
    </message>
    <message>
        <source>at or below</source>
        <translation>inférieur ou égal</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Sûre %1 tient 9 fois sur 10 et 19 sur 20</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Sûre %1 tient 9 fois sur 10, Sûre %2 19 fois sur 20</translation>
    </message>
    <message>
        <source>9 in 10, 19 in 20</source>
        <translation>9 sur 10, 19 sur 20</translation>
    </message>
    <message>
        <source>1 trial</source>
        <translation>1 essai</translation>
    </message>
    <message>
        <source>%1 trials</source>
        <translation>%1 essais</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 lancer</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 lancers</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>Face %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die %1, face %2: %3</source>
        <translation>Dé %1, face %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>At or below %1: %2 of %3</source>
        <translation>Inférieur ou égal à %1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>Outcome %1: %2</source>
        <translation>Issue %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 to %2: %3</source>
        <translation>Issues %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>, %1 of them at Best</source>
        <translation>, dont %1 sur Meilleure</translation>
    </message>
    <message>
        <source>, %1 expected</source>
        <translation>, %1 attendus</translation>
    </message>
</context>
<context>
    <name>TOutcomes</name>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Probabilité exacte</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Effectifs</translation>
    </message>
    <message>
        <source>At or below</source>
        <translation>Inférieur ou égal</translation>
    </message>
    <message>
        <source>Outcomes picture view</source>
        <translation>Vue de l&apos;image des issues</translation>
    </message>
    <message>
        <source>Outcomes picture</source>
        <translation>Image des issues</translation>
    </message>
    <message>
        <source>Hit rates over the run</source>
        <translation>Taux de réussite au fil de la série</translation>
    </message>
    <message>
        <source>Outcomes table</source>
        <translation>Tableau des issues</translation>
    </message>
    <message>
        <source>Outcomes table columns</source>
        <translation>Colonnes du tableau des issues</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>outcomes %1 to %2</source>
        <translation>issues %1 à %2</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>; %1 outcomes to a bar, the first holding %2 to %3, the next %4 to %5</source>
        <translation>&#xa0;; %1 issues par barre, la première de %2 à %3, la suivante de %4 à %5</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Enter PIN</source>
        <translation>Saisir le PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Exactement quatre chiffres</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>PIN not recognised</source>
        <translation>PIN non reconnu</translation>
    </message>
</context>
<context>
    <name>TProgress</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Best right</source>
        <translation>Meilleure juste</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sûre</translation>
    </message>
    <message>
        <source>Safe right</source>
        <translation>Sûre juste</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Chance of Best</source>
        <translation>Chance de Meilleure</translation>
    </message>
    <message>
        <source>Chance of Safe</source>
        <translation>Chance de Sûre</translation>
    </message>
    <message>
        <source>Most likely outcome</source>
        <translation>Issue la plus probable</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Progress pages</source>
        <translation>Pages de la progression</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Séries, la plus récente d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Séries</translation>
    </message>
    <message>
        <source>Exercise %1 over the runs</source>
        <translation>Exercice %1 au fil des séries</translation>
    </message>
    <message>
        <source>Verdict on exercise %1</source>
        <translation>Verdict sur l&apos;exercice %1</translation>
    </message>
    <message>
        <source>Class table</source>
        <translation>Tableau de la classe</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Exercises completed</source>
        <translation>Exercices terminés</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Safe held</source>
        <translation>Sûre a tenu</translation>
    </message>
    <message>
        <source>Chance of the Safes chosen</source>
        <translation>Chance des Sûres choisies</translation>
    </message>
    <message>
        <source>Open the files that learners exported with &quot;Export...&quot; to see the class: a row per learner, with how often their Safe held and how often the Safes they chose hold by the exact chances.</source>
        <translation>Ouvre les fichiers que les élèves ont exportés avec «&#xa0;Exporter...&#xa0;» pour voir la classe&#xa0;: une ligne par élève, avec combien de fois sa Sûre a tenu et combien de fois les Sûres choisies tiennent selon les probabilités exactes.</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Open class files...</source>
        <translation>&amp;Ouvrir les fichiers de la classe...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The run history cannot be read: %1.</source>
        <translation>L&apos;historique des séries ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No runs yet: every run of exercises 1 to 6 is kept here once it is stopped.</source>
        <translation>Pas encore de série&#xa0;: chaque série des exercices 1 à 6 est gardée ici dès qu&apos;elle est arrêtée.</translation>
    </message>
    <message>
        <source>One run.</source>
        <translation>Une série.</translation>
    </message>
    <message>
        <source>%1 runs, newest first.</source>
        <translation>%1 séries, la plus récente d&apos;abord.</translation>
    </message>
    <message>
        <source>Exercise &amp;%1</source>
        <translation>Exercice &amp;%1</translation>
    </message>
    <message>
        <source>In your one run of exercise %1 your Safe held %2 of the time</source>
        <translation>Dans ton unique série de l&apos;exercice %1, ta Sûre a tenu dans %2 des cas</translation>
    </message>
    <message>
        <source>Over %1 runs of exercise %2 your Safe held %3 of the time</source>
        <translation>Sur %1 séries de l&apos;exercice %2, ta Sûre a tenu dans %3 des cas</translation>
    </message>
    <message>
        <source>; your Best was right %1 of the time. The verdict by the exact chances appears once you have completed exercise %2.</source>
        <translation>&#xa0;; ta Meilleure a été juste dans %1 des cas. Le verdict selon les probabilités exactes apparaît dès que tu as terminé l&apos;exercice %2.</translation>
    </message>
    <message>
        <source>; a Safe of %1 holds 9 times in 10.</source>
        <translation>&#xa0;; une Sûre de %1 tient 9 fois sur 10.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: you aim too low.</source>
        <translation>Selon les probabilités exactes, les Sûres que tu as choisies tiennent dans %1 des cas&#xa0;: tu vises trop bas.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: from 9 times in 10 to 19 in 20, as meant.</source>
        <translation>Selon les probabilités exactes, les Sûres que tu as choisies tiennent dans %1 des cas&#xa0;: entre 9 fois sur 10 et 19 sur 20, comme voulu.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances, more often than 19 times in 20: you aim too high; a Safe of %2 is enough.</source>
        <translation>Selon les probabilités exactes, les Sûres que tu as choisies tiennent dans %1 des cas, plus souvent que 19 fois sur 20&#xa0;: tu vises trop haut&#xa0;; une Sûre de %2 suffit.</translation>
    </message>
    <message>
        <source>In your first run your Safe held %1 by the exact chances, in your last run %2</source>
        <translation>Dans ta première série, ta Sûre tenait dans %1 des cas selon les probabilités exactes, dans ta dernière série dans %2</translation>
    </message>
    <message>
        <source>In your first %3 runs your Safes held %1 by the exact chances, in your last %3 runs %2</source>
        <translation>Dans tes %3 premières séries, tes Sûres tenaient dans %1 des cas selon les probabilités exactes, dans tes %3 dernières séries dans %2</translation>
    </message>
    <message>
        <source>: closer to the mark.</source>
        <translation>&#xa0;: plus près du but.</translation>
    </message>
    <message>
        <source>: further from the mark.</source>
        <translation>&#xa0;: plus loin du but.</translation>
    </message>
    <message>
        <source>: as far from the mark as before.</source>
        <translation>&#xa0;: aussi loin du but qu&apos;avant.</translation>
    </message>
    <message>
        <source>Your Best was right %1 of the time; the Bests you chose come up %2 of the time, the most likely outcome %3.</source>
        <translation>Ta Meilleure a été juste dans %1 des cas&#xa0;; les Meilleures que tu as choisies sortent dans %2 des cas, l&apos;issue la plus probable dans %3.</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export the run history</source>
        <translation>Exporter l&apos;historique des séries</translation>
    </message>
    <message>
        <source>kubos-runs.csv</source>
        <translation>kubos-series.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These files are not run histories exported by Kubos and were left out:
%1</source>
        <translation>Ces fichiers ne sont pas des historiques exportés par Kubos et ont été laissés de côté&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Open the class&apos;s exported histories</source>
        <translation>Ouvrir les historiques exportés de la classe</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>9 in 10</source>
        <translation>9 sur 10</translation>
    </message>
    <message>
        <source>19 in 20</source>
        <translation>19 sur 20</translation>
    </message>
    <message>
        <source>Safe held (dots) and the exact chance of the Safe chosen (line)</source>
        <translation>Sûre a tenu (points) et probabilité exacte de la Sûre choisie (ligne)</translation>
    </message>
    <message>
        <source>Safe held (dots)</source>
        <translation>Sûre a tenu (points)</translation>
    </message>
    <message>
        <source>Best right (dots), its exact chance (line) and the most likely outcome&apos;s (grey)</source>
        <translation>Meilleure juste (points), sa probabilité exacte (ligne) et celle de l&apos;issue la plus probable (gris)</translation>
    </message>
    <message>
        <source>Best right (dots)</source>
        <translation>Meilleure juste (points)</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Moins vite</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <translation>&#xa0;</translation>
    </message>
    <message>
        <source> %</source>
        <comment>a per cent sign after its number</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>under </source>
        <comment>under 0.1 %</comment>
        <translation>moins de </translation>
    </message>
    <message>
        <source>over </source>
        <comment>over 99.9 %</comment>
        <translation>plus de </translation>
    </message>
    <message>
        <source>1 in </source>
        <comment>1 in 112: odds</comment>
        <translation>1 sur </translation>
    </message>
    <message>
        <source> to </source>
        <comment>88 % to 93 %</comment>
        <translation> à </translation>
    </message>
    <message>
        <source>impossible</source>
        <comment>the chance of an outcome the exercise never gives</comment>
        <translation>impossible</translation>
    </message>
    <message>
        <source> million</source>
        <comment>1 million</comment>
        <translation> million</translation>
    </message>
    <message>
        <source> million</source>
        <comment>14.2 million</comment>
        <translation> millions</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>1 billion</comment>
        <translation> milliard</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>14.2 billion</comment>
        <translation> milliards</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>1 trillion</comment>
        <translation> billion</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>14.2 trillion</comment>
        <translation> billions</translation>
    </message>
</context>
<context>
    <name>opendocument</name>
    <message>
        <source>Opens a document with its program, or shows it as text.</source>
        <translation>Ouvre un document avec son programme, ou l&apos;affiche comme texte.</translation>
    </message>
    <message>
        <source>The document to open.</source>
        <translation>Le document à ouvrir.</translation>
    </message>
    <message>
        <source>Name one document to open.</source>
        <translation>Indique un seul document à ouvrir.</translation>
    </message>
</context>
<context>
    <name>shell::DocumentOpener</name>
    <message>
        <source>it is too large to show as text</source>
        <translation>il est trop grand pour être affiché comme texte</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>No program on this computer opens %1, and it cannot be shown as text: %2.</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre %1, et il ne peut pas être affiché comme texte&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>winhelp::HelpWindow</name>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot recherché&#xa0;:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Rubriques trouvées</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Rubriques trouvées</translation>
    </message>
    <message>
        <source>Topics about &quot;%1&quot;:</source>
        <translation>Rubriques sur «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
</context>
</TS>
