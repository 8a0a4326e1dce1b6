<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MhDice</name>
    <message>
        <source>Die showing %1</source>
        <translation>Dé montrant %1</translation>
    </message>
</context>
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
    <name>TForm1</name>
    <message>
        <source>Copying : </source>
        <translation>Copie&#xa0;: </translation>
    </message>
    <message>
        <source>KUBOS SETUP</source>
        <translation>INSTALLER KUBOS</translation>
    </message>
    <message>
        <source>KUBOS SETUP . . . </source>
        <translation>INSTALLER KUBOS . . . </translation>
    </message>
    <message>
        <source>1. Select required operation.</source>
        <translation>1. Choisissez l&apos;opération voulue.</translation>
    </message>
    <message>
        <source>2. Accept or modify installation directory.</source>
        <translation>2. Acceptez ou modifiez le répertoire d&apos;installation.</translation>
    </message>
    <message>
        <source>3. Accept or modify group name.</source>
        <translation>3. Acceptez ou modifiez le nom du groupe.</translation>
    </message>
    <message>
        <source>4. Then press OK.</source>
        <translation>4. Puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>Checking disk space</source>
        <translation>Contrôle de l&apos;espace</translation>
    </message>
    <message>
        <source>Required operation</source>
        <translation>Opération voulue</translation>
    </message>
    <message>
        <source>Windows 3.1 install</source>
        <translation>Installation Windows 3.1</translation>
    </message>
    <message>
        <source>Copy files only</source>
        <translation>Copier les fichiers</translation>
    </message>
    <message>
        <source>Un-install KUBOS</source>
        <translation>Désinstaller KUBOS</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>This folder is marked as an installation disk by its file %1, so KUBOS cannot be un-installed from it.<byte value="xd"/>
To un-install, delete %1 and start Setup again.</source>
        <translation>Ce dossier est marqué comme disquette d&apos;installation par son fichier %1&#xa0;: KUBOS ne peut donc pas en être désinstallé.<byte value="xd"/>
Pour désinstaller, supprimez %1 et relancez Setup.</translation>
    </message>
    <message>
        <source>This installation program is designed for WINDOWS 3.1 or higher.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Ce programme d&apos;installation est conçu pour WINDOWS 3.1 ou version ultérieure.<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory<byte value="xd"/>
 and a WINDOWS 3.1 group created.</source>
        <translation>Les fichiers seront copiés dans le répertoire indiqué<byte value="xd"/>
 et un groupe WINDOWS 3.1 sera créé.</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory only.</source>
        <translation>Les fichiers seront seulement copiés dans le répertoire indiqué.</translation>
    </message>
    <message>
        <source>Kubos files will be deleted from the specified directory.</source>
        <translation>Les fichiers de Kubos seront supprimés du répertoire indiqué.</translation>
    </message>
    <message>
        <source>The directory name can not be blank.</source>
        <translation>Le nom du répertoire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please specify the full path including a drive and a directory,<byte value="xd"/>
<byte value="xd"/>
e.g. c:\Kubos</source>
        <translation>Veuillez indiquer le chemin complet, avec un lecteur et un répertoire,<byte value="xd"/>
<byte value="xd"/>
par exemple c:\Kubos</translation>
    </message>
    <message>
        <source>Drive C: has no folder: HOME is not set (nor KUBOS_DRIVE_C).</source>
        <translation>Le lecteur C: n&apos;a pas de dossier&#xa0;: HOME n&apos;est pas défini (KUBOS_DRIVE_C non plus).</translation>
    </message>
    <message>
        <source>Abort KUBOS setup?</source>
        <translation>Abandonner l&apos;installation de KUBOS&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Impossible de trouver %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Descripteur de fichier non valable</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Lecteur indiqué non valable</translation>
    </message>
    <message>
        <source>Cannot remove current directory</source>
        <translation>Impossible de supprimer le répertoire courant</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Fichier non ouvert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>The directory name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Le nom du répertoire ne peut contenir aucun des caractères %1 ni de caractère de contrôle.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du répertoire.</translation>
    </message>
    <message>
        <source>The group name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>Le nom du groupe ne peut contenir aucun des caractères %1 ni de caractère de contrôle.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du groupe.</translation>
    </message>
    <message>
        <source>The group name is too long for the desktop&apos;s menu files.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>Le nom du groupe est trop long pour les fichiers de menu du bureau.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du groupe.</translation>
    </message>
    <message>
        <source>The specified directory is a KUBOS installation disk: the file %1 in it marks it as one.</source>
        <translation>Le répertoire indiqué est une disquette d&apos;installation de KUBOS&#xa0;: le fichier %1 qu&apos;il contient la désigne comme telle.</translation>
    </message>
    <message>
        <source>The specified directory lies in a folder whose name is not UTF-8 text, which the desktop and KUBOS cannot read.</source>
        <translation>Le répertoire indiqué se trouve dans un dossier dont le nom n&apos;est pas du texte UTF-8, que ni le bureau ni KUBOS ne savent lire.</translation>
    </message>
    <message>
        <source>The specified directory&apos;s path holds %, which desktop menus do not accept in the path of a program.</source>
        <translation>Le chemin du répertoire indiqué contient %, que les menus du bureau n&apos;acceptent pas dans le chemin d&apos;un programme.</translation>
    </message>
    <message>
        <source>Please modify the directory name.</source>
        <translation>Veuillez modifier le nom du répertoire.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Le nom du répertoire dépasse %1 caractères.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du répertoire.</translation>
    </message>
    <message>
        <source>Place KUBOS installation disk in drive A: and press OK to continue<byte value="xd"/>
or ABORT to terminate.</source>
        <translation>Insérez la disquette d&apos;installation de KUBOS dans le lecteur A: et choisissez OK pour continuer<byte value="xd"/>
ou ABANDONNER pour arrêter.</translation>
    </message>
    <message>
        <source>The specified drive is not a fixed drive, please correct.</source>
        <translation>Le lecteur indiqué n&apos;est pas un disque fixe, veuillez corriger.</translation>
    </message>
    <message>
        <source>The specified drive has appears to have insufficient space.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Le lecteur indiqué semble manquer de place.<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
Do you want to create it ?</source>
        <translation>Le répertoire indiqué n&apos;existe pas.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du répertoire.</translation>
    </message>
    <message>
        <source>The specified directory already exists.<byte value="xd"/>
Do you want to modify the directory name?</source>
        <translation>Le répertoire indiqué existe déjà.<byte value="xd"/>
Voulez-vous modifier le nom du répertoire&#xa0;?</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
The KUBOS files already there are as they were<byte value="xd"/>
Installation abandoned.</source>
        <translation>Une erreur s&apos;est produite en copiant les fichiers vers %1.<byte value="xd"/>
Tous les fichiers de KUBOS ont été supprimés.<byte value="xd"/>
Installation abandonnée.</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
All KUBOS files removed<byte value="xd"/>
Installation abandoned.</source>
        <translation>Une erreur s&apos;est produite en copiant les fichiers vers %1.<byte value="xd"/>
Tous les fichiers de KUBOS ont été supprimés.<byte value="xd"/>
Installation abandonnée.</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>Installation réussie</translation>
    </message>
    <message>
        <source>Group creation error, see &quot;Readme.txt&quot; for advice</source>
        <translation>Erreur à la création du groupe, voir « Readme.txt » pour des conseils</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>Le répertoire indiqué n&apos;existe pas.<byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le nom du répertoire.</translation>
    </message>
    <message>
        <source>Please confirm you want to un-install KUBOS</source>
        <translation>Veuillez confirmer la désinstallation de KUBOS</translation>
    </message>
    <message>
        <source>%1 out of 8 KUBOS files have been removed.<byte value="xd"/>
<byte value="xd"/>
Remove directory %2</source>
        <translation>Fichiers de KUBOS supprimés&#xa0;: %1 sur 8.<byte value="xd"/>
<byte value="xd"/>
Supprimer le répertoire %2&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to remove directory %1</source>
        <translation>Impossible de supprimer le répertoire %1</translation>
    </message>
    <message>
        <source>Terminating un-install<byte value="xd"/>
<byte value="xd"/>
No group specified.</source>
        <translation>Fin de la désinstallation<byte value="xd"/>
<byte value="xd"/>
Aucun groupe indiqué.</translation>
    </message>
    <message>
        <source>Please confirm you want to delete the group %1</source>
        <translation>Veuillez confirmer la suppression du groupe %1</translation>
    </message>
    <message>
        <source>Un-install completed</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>Un-install incomplete.</source>
        <translation>Désinstallation incomplète.</translation>
    </message>
    <message>
        <source>Could not find file : %1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue un-install?</source>
        <translation>Fichier introuvable&#xa0;: %1<byte value="xd"/>
<byte value="xd"/>
Voulez-vous poursuivre la désinstallation&#xa0;?</translation>
    </message>
    <message>
        <source>Abandoning un-install<byte value="xd"/>
<byte value="xd"/>
Please check the directory and try again.</source>
        <translation>Abandon de la désinstallation<byte value="xd"/>
<byte value="xd"/>
Vérifiez le répertoire et réessayez.</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <source>First die</source>
        <translation>Premier dé</translation>
    </message>
    <message>
        <source>Your entries</source>
        <translation>Tes saisies</translation>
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
        <translation>Point clé</translation>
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
        <translation>Ligne n°</translation>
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
    <message>
        <source>Entered %1. Worksheet Total %2.</source>
        <translation>%1 saisi. Total %2.</translation>
    </message>
    <message>
        <source>Best %1.</source>
        <translation>Meilleure %1.</translation>
    </message>
    <message>
        <source>No trials counted.</source>
        <translation>Aucun essai compté.</translation>
    </message>
    <message>
        <source>Trials %1. Correct best %2. Correct safe %3.</source>
        <translation>Essais %1. Meilleure juste %2. Sûre juste %3.</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>la lecture ou l&apos;écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire ne suffit pas</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>l&apos;enregistrement est trop grand</translation>
    </message>
    <message>
        <source>the file system cannot hold a file this large</source>
        <translation>le système de fichiers ne peut pas contenir un fichier aussi grand</translation>
    </message>
    <message>
        <source>the database failed with error %1</source>
        <translation>la base de données signale l&apos;erreur %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Pas encore de résultats.</translation>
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
    <message>
        <source>Outcomes %1 or below: %2</source>
        <translation>Issues %1 ou moins&#xa0;: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 or above: %2</source>
        <translation>Issues %1 ou plus&#xa0;: %2</translation>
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
    <message>
        <source>; at or below Safe: %1</source>
        <translation>&#xa0;; sans dépasser Sûre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 or below</source>
        <translation>%1 ou moins</translation>
    </message>
    <message>
        <source>%1 or above</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>outcomes %1 or below</source>
        <translation>issues %1 ou moins</translation>
    </message>
    <message>
        <source>outcomes %1 or above</source>
        <translation>issues %1 ou plus</translation>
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
    <name>engine</name>
    <message>
        <source>%1 right: no trials yet</source>
        <translation>%1 juste&#xa0;: pas encore d&apos;essai</translation>
    </message>
    <message>
        <source>%1 right: %2 of %3 (%4)</source>
        <translation>%1 juste&#xa0;: %2 sur %3 (%4)</translation>
    </message>
    <message>
        <source>can never be right</source>
        <translation>ne peut jamais être juste</translation>
    </message>
    <message>
        <source>could be right %1 of the time</source>
        <translation>pourrait être juste dans %1 des cas</translation>
    </message>
    <message>
        <source>could be right %1 (%2) of the time</source>
        <translation>pourrait être juste dans %1 (%2) des cas</translation>
    </message>
    <message>
        <source>%1 by luck alone: %2</source>
        <translation>%1 par le seul hasard&#xa0;: %2</translation>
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
        <source>Best %1</source>
        <translation>Meilleure %1</translation>
    </message>
    <message>
        <source>Safe %1</source>
        <translation>Sûre %1</translation>
    </message>
    <message>
        <source>Best not set</source>
        <translation>Meilleure non fixée</translation>
    </message>
    <message>
        <source>Safe not set</source>
        <translation>Sûre non fixée</translation>
    </message>
    <message>
        <source>Last run: %1, %2</source>
        <translation>Dernière série&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>The exact chances appear once you have completed exercise %1.</source>
        <translation>Les probabilités exactes apparaissent dès que tu as terminé l&apos;exercice %1.</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Sûre %1 tient 9 fois sur 10 et 19 sur 20</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Sûre %1 tient 9 fois sur 10, Sûre %2 19 fois sur 20</translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of two dice</source>
        <translation>
            <numerusform>Exercice %1&#xa0;: %n lancer de deux dés</numerusform>
            <numerusform>Exercice %1&#xa0;: %n lancers de deux dés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of one die</source>
        <translation>
            <numerusform>Exercice %1&#xa0;: %n lancer d&apos;un dé</numerusform>
            <numerusform>Exercice %1&#xa0;: %n lancers d&apos;un dé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n trials</source>
        <translation>
            <numerusform>Exercice %1&#xa0;: %n essai</numerusform>
            <numerusform>Exercice %1&#xa0;: %n essais</numerusform>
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
    <name>learners</name>
    <message>
        <source>PIN not recognised, terminating KUBOS</source>
        <translation>PIN non reconnu, KUBOS se ferme</translation>
    </message>
    <message>
        <source>You must complete an exercise before reading the learning point</source>
        <translation>Tu dois terminer un exercice avant de lire son point clé</translation>
    </message>
    <message>
        <source>All work will be lost</source>
        <translation>Tout le travail sera perdu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>The name cannot be stored: the character &apos;%1&apos; is not in the Windows character set.</source>
        <translation>Le nom ne peut pas être enregistré&#xa0;: le caractère « %1 » ne fait pas partie du jeu de caractères Windows.</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Erreur de fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its name is %2 characters long, more than 30.</source>
        <translation>%1 n&apos;a pas été écrit par Kubos&#xa0;: le nom qu&apos;il contient fait %2 caractères, plus de 30.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its last exercise completed is %2, not one of 0 to 6.</source>
        <translation>%1 n&apos;a pas été écrit par Kubos&#xa0;: le dernier exercice terminé qu&apos;il indique est %2, hors de 0 à 6.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: it is not an ordinary file.</source>
        <translation>%1 n&apos;a pas été écrit par Kubos&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Do you want to make a new estimate?</source>
        <translation>Veux-tu faire une nouvelle estimation&#xa0;?</translation>
    </message>
    <message>
        <source>it is not a run history exported by Kubos</source>
        <translation>ce n&apos;est pas un historique exporté par Kubos</translation>
    </message>
    <message>
        <source>row %1 is not a run</source>
        <translation>la ligne %1 n&apos;est pas une série</translation>
    </message>
    <message>
        <source>Safe estimate is less than best estimate.
<byte value="xd"/>Please correct.</source>
        <translation>L&apos;estimation Sûre est inférieure à la Meilleure.
<byte value="xd"/>Corrige-la.</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Indice de grille hors limites</translation>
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
    <name>setup</name>
    <message>
        <source>% of file copied = 0%</source>
        <translation>Copié&#xa0;: 0 % du fichier</translation>
    </message>
    <message>
        <source>% of file copied = %1%</source>
        <translation>Copié&#xa0;: %1 % du fichier</translation>
    </message>
    <message>
        <source>Unable to create group.</source>
        <translation>Impossible de créer le groupe.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos&quot; icon.</source>
        <translation>Impossible d&apos;ajouter l&apos;icône « Kubos ».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos help&quot; icon.</source>
        <translation>Impossible d&apos;ajouter l&apos;icône « Aide de Kubos ».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Readme.txt&quot; icon.</source>
        <translation>Impossible d&apos;ajouter l&apos;icône « Readme.txt ».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Seteup.exe&quot; icon.</source>
        <translation>Impossible d&apos;ajouter l&apos;icône « Setup.exe ».</translation>
    </message>
    <message>
        <source>Unable to delelte group %1</source>
        <translation>Impossible de supprimer le groupe %1</translation>
    </message>
    <message>
        <source>Kubos Help</source>
        <translation>Aide de Kubos</translation>
    </message>
    <message>
        <source>Read me</source>
        <translation>À lire</translation>
    </message>
    <message>
        <source>Un-Install</source>
        <translation>Désinstaller</translation>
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
    <name>system</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse de ce nom</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Aucun périphérique de ce nom</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument non valide</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier périmé</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
</context>
<context>
    <name>vbx</name>
    <message>
        <source>Could not load &apos;%1&apos;</source>
        <translation>Impossible de charger « %1 »</translation>
    </message>
    <message>
        <source>Could not create VBX class &apos;%1&apos;</source>
        <translation>Impossible de créer la classe VBX « %1 »</translation>
    </message>
    <message>
        <source>Error setting property at index #%1</source>
        <translation>Erreur en écrivant la propriété d&apos;indice n° %1</translation>
    </message>
    <message>
        <source>Error getting property at index #%1</source>
        <translation>Erreur en lisant la propriété d&apos;indice n° %1</translation>
    </message>
</context>
<context>
    <name>winhelp</name>
    <message>
        <source>The file %1 is not a help file, or it is damaged.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier d&apos;aide, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <translation>Impossible de lire le fichier d&apos;aide %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Name one help file to show.</source>
        <translation>Indique un seul fichier d&apos;aide à afficher.</translation>
    </message>
    <message>
        <source>The help viewer cannot be loaded: %1.</source>
        <translation>Impossible de charger la visionneuse d&apos;aide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context number %2.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a aucune rubrique pour le numéro de contexte %2.</translation>
    </message>
    <message>
        <source>The help macro %1 cannot be carried out.</source>
        <translation>Impossible d&apos;exécuter la macro d&apos;aide %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic named %2.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a aucune rubrique nommée %2.</translation>
    </message>
    <message>
        <source>The help viewer does not know command %1.</source>
        <translation>La visionneuse d&apos;aide ne connaît pas la commande %1.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: the folder %2 cannot be written.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1&#xa0;: impossible d&apos;écrire dans le dossier %2.</translation>
    </message>
    <message>
        <source>Shows a help file.</source>
        <translation>Affiche un fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>The help file to show.</source>
        <translation>Le fichier d&apos;aide à afficher.</translation>
    </message>
    <message>
        <source>its module %1 is missing</source>
        <translation>son module %1 est absent</translation>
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
        <translation>&amp;Tape les premières lettres du mot recherché&#xa0;:</translation>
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
    <message numerus="yes">
        <source>%n topics found</source>
        <translation>
            <numerusform>%n rubrique trouvée</numerusform>
            <numerusform>%n rubriques trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>One topic found</source>
        <translation>Une rubrique trouvée</translation>
    </message>
</context>
</TS>
