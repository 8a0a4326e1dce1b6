<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>90 % at %1, 95 % at %2</source>
        <translation>90&#xa0;% à %1, 95&#xa0;% à %2</translation>
    </message>
    <message>
        <source>at or below</source>
        <translation>inférieur ou égal</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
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
