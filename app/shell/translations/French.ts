<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 contient %2&#xa0;octet, plus que les %3 autorisés</numerusform>
            <numerusform>%1 contient %2&#xa0;octets, plus que les %3 autorisés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 dépasse le %2&#xa0;octet autorisé</numerusform>
            <numerusform>%1 dépasse les %2&#xa0;octets autorisés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>une séquence d&apos;échappement à l&apos;octet %1 qui ne peut pas être décodée</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>une valeur Variant à l&apos;octet %1 qui se termine avant son type</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>un «&#xa0;@&#xa0;» échappé à l&apos;octet %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>une valeur Variant de type %1 à l&apos;octet %2, que les paramètres ne peuvent pas contenir</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Pas d&apos;autorisation d&apos;écriture du fichier ou caractère(s) incorrect(s) dans les éléments du nom de fichier.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Informations sur les options d&apos;enregistrement individuelles</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Emplacement : le dossier dans lequel les images fixes sont enregistrées ; choisissez-le avec Parcourir.

Nom de fichier : jusqu&apos;à trois parties assemblées dans l&apos;ordre que vous indiquez : le champ code-barres ou QR code, le champ lettres et chiffres, et le champ nom avec son numéro de départ à trois chiffres. L&apos;ordre 0 omet une partie ; 1 à 3 en font la première à la troisième partie. Le numéro de départ revient à 001 lorsque le contenu du nom change. Les parties sont reliées automatiquement par «&#xa0;_&#xa0;». Les caractères spéciaux interdits dans un nom de fichier sont remplacés par «&#xa0;_&#xa0;» et signalés.

Format d&apos;image : le type de fichier des images fixes et ses options.

Les deux cases à cocher sont désactivées par défaut.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Paramètres d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Nom de fichier (préfixe + numéro à 3 chiffres)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Lettres | Chiffres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Numéro de départ :</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Afficher cette boîte de dialogue après la capture</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Créer un dossier cible à partir du nom de fichier</translation>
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
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Les paramètres précédents n&apos;ont pas pu être restaurés ; les modifications faites dans les préférences restent en vigueur.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>Le nombre d&apos;images doit être supérieur à 1 !</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>La durée doit être supérieure à 0 !</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>La durée ne doit pas dépasser 24 h !</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>L&apos;intervalle doit être plus long que le temps d&apos;exposition !</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Durée trop courte ou nombre d&apos;images trop élevé !</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Durée trop courte ou intervalle trop long !</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Le thème %1 n&apos;est pas valide : %2 (ligne %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Le thème %1 n&apos;est pas valide : %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>les déclarations de type de document et les entités ne sont pas autorisées</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>l&apos;élément racine doit être &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>élément inattendu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>le nom de couleur «&#xa0;%1&#xa0;» n&apos;est pas un identificateur</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>la couleur «&#xa0;%1&#xa0;» est définie deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>«&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>plus de %1 couleurs</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>il ne définit aucune couleur</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1 : l&apos;affichage a pris fin, et le programme avec lui.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Mode présentation</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Afficher les boîtes de dialogue masquées</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Mode service</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Caméra locale</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configuration des appareils</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Éléments de style</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Services supplémentaires</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Pour activer/désactiver le mode service, redémarrez l&apos;application !</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licences ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Erreur : fichier de licence introuvable dans le dossier d&apos;installation.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Dernière session</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Profils utilisateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Profil utilisateur : </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Paramètres du nom de profil</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Nom du nouveau profil :</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Mot de passe du profil protégé ?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Impossible de supprimer le profil : mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Impossible de supprimer le profil !</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>Impossible d&apos;enregistrer %1 : les fichiers de ce type ne peuvent pas être écrits.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>La dernière session %1 n&apos;a pas été fermée correctement. Voulez-vous utiliser les paramètres de la dernière session réussie ? Si vous choisissez «&#xa0;Non&#xa0;», la session utilisera les paramètres les plus récents.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Écrasement des paramètres</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Les paramètres actuels seront écrasés par les valeurs du profil choisi !
Pour les conserver, cliquez sur «&#xa0;Annuler&#xa0;»
et enregistrez-les dans un nouveau profil.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Veuillez saisir un nom pour le profil.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nom de profil ne peut pas contenir «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Un nom de profil ne peut pas commencer par un point ni contenir «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» appartient aux paramètres de cette session ; veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Impossible d&apos;écraser un profil protégé !</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Mot de passe du profil ?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Un mot de passe de profil ne peut contenir que des lettres, des chiffres et des signes du jeu de caractères Latin-1. Le profil n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>La qualité vidéo élevée est activée. La fréquence d&apos;images vidéo peut baisser si les ressources matérielles sont insuffisantes !</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Changement d&apos;objectif</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Avez-vous changé d&apos;objectif ? Si oui, vérifiez que l&apos;étalonnage d&apos;objectif approprié est sélectionné.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Vérifiez que l&apos;étalonnage correct a été sélectionné.
Continuer ?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>L&apos;étalonnage sera utilisé.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Vous avez réglé l&apos;étalonnage sur : %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Prise unique</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Échec de la prise de vue</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Échec de la prise de vue. Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Échec de la prise de vue. Impossible de lire l&apos;image.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Format d&apos;image non pris en charge. Impossible de décoder l&apos;image.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Échec du décodage</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Échec de la prise de vue. Impossible d&apos;écrire l&apos;image.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Échec du démarrage du time-lapse</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Impossible de démarrer le time-lapse : l&apos;enregistrement automatique n&apos;est pas activé !</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>La caméra a été éteinte.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>La connexion au serveur de caméra a été perdue.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>La caméra n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Échec de la prise de vue. La caméra n&apos;a pas pris l&apos;image fixe.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Échec de la prise de vue. La caméra n&apos;a pas pris l&apos;image fixe :
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Time-lapse terminé</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>La série time-lapse s&apos;est terminée avant sa première image fixe. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>La série time-lapse s&apos;est terminée. %1
Images fixes conservées : %2 sur %3 dans %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%2 images fixes prises sur %3)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Prise de vue non démarrée</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>La platine n&apos;a pas signalé son arrêt dans les %1&#xa0;s suivant le déplacement que lui a envoyé sa saisie ; aucune prise de vue n&apos;a été faite.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Platine en route</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier de données %1 : %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Sélectionnez la caméra à utiliser. Son jeu d&apos;appareils est activé et la vidéo en direct démarre.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Sélection de la caméra</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Sélectionnez la caméra à utiliser.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configuration des appareils</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 est hors de la plage %2 à %3 et n&apos;a pas été pris en compte.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Saisissez un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier et n&apos;a pas été pris en compte. Saisissez-en un de %2 à %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre d&apos;au plus %2 décimales et n&apos;a pas été pris en compte. Saisissez-en un de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 n&apos;a pas été pris en compte.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Le séparateur décimal de ce champ est «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>La caméra «&#xa0;%1&#xa0;» n&apos;est pas connectée. Elle devient active dès qu&apos;elle est trouvée.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Impossible de démarrer la vidéo en direct</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Impossible d&apos;arrêter la vidéo en direct</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>La caméra n&apos;a pas commencé l&apos;image fixe</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>La caméra n&apos;a pas commencé l&apos;enregistrement au ralenti</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>La caméra n&apos;a pas commencé l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 se termine : le signal %2 l&apos;a demandé.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 se ferme.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Terminé et conservé : %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Non terminé : %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Séries time-lapse interrompues : %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Le programme n&apos;attend pas ce qui n&apos;a pas été terminé.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>La fermeture ne s&apos;est pas achevée en %1&#xa0;s : le programme se termine sans elle.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Les paramètres de cette session n&apos;ont pas pu être enregistrés (%1), ni conservés pour le prochain démarrage : ils sont perdus.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Les paramètres de cette session n&apos;ont pas pu être enregistrés (%1). Ils restent dans %2, que le prochain démarrage propose.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Les paramètres de cette session n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Les paramètres de cette session restent dans %1, que le prochain démarrage propose.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;octet</numerusform>
            <numerusform>%n&#xa0;octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Modifier les objets</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Supprimer les objets</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Description : le texte enregistré avec la prochaine image</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Objectif : </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Loupe/Sélection/Main</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Enr./Direct</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Ajuster à l&apos;écran/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Direct (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>La fréquence d&apos;images actuelle peut être limitée par le matériel !</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>La fréquence d&apos;images actuelle peut être limitée par le matériel ! Définissez une limite de fréquence d&apos;images dans Préférences-&gt;Configuration des appareils pour réduire la charge du processeur.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Un enregistrement est en cours. Voulez-vous vraiment quitter l&apos;application ? 
Toutes les données non enregistrées seront perdues</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Voulez-vous vraiment quitter l&apos;application ? 
Toutes les mesures et annotations existantes seront perdues</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Chargement des traductions...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Création des graphiques...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Chargement des plug-ins...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Initialisation des caméras et des appareils...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalisation...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Vidéo au ralenti</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Durée enr.</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Durée maximale d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Indiquez la durée maximale en secondes de l&apos;enregistrement au ralenti.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Facteur de ralenti de la vidéo enregistrée</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Facteur de ralenti de la vidéo enregistrée par rapport au signal de la caméra. C&apos;est une alternative à la fréquence d&apos;images d&apos;enregistrement. Les deux valeurs sont liées.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;s</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>Si cette option est cochée, l&apos;image est prise rapidement dans le flux en direct au lieu d&apos;une prise de vue par la caméra.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Enregistrement rapide activé/désactivé</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Non étalonné</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Images restantes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PELMORA ORVANTA</source>
        <translation>PELMORA ORVANTA</translation>
    </message>
</context>
<context>
    <name>TaGuiToolBarUi</name>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>Ouvrir / réduire la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Impossible de lire le profil de paramètres : %1. Les paramètres actuels restent en vigueur.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Impossible de lire le profil de paramètres : %1. Cette session utilise les paramètres par défaut et ne remplace pas ceux qui sont enregistrés.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Impossible de créer le fichier de profil : %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Le profil refusé est conservé sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Zone de travail. Sert à afficher et à traiter les images.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Seuls les fichiers image peuvent être affichés ici : %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Le fichier se trouve sur un autre ordinateur (%1) : seuls les fichiers de cet ordinateur sont affichés ici.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Impossible de créer le dossier de données %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Impossible de verrouiller le dossier de données %1 (%2) ou le fichier %3 qu&apos;il contient (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Créé par : %1 %2 version %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Le programme a été fermé avant que l&apos;image fixe soit nommée ; elle est enregistrée sous %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Erreur d&apos;enregistrement du fichier : %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Erreur d&apos;enregistrement de l&apos;image : %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>La conversion Freetype a renvoyé une image nulle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nom de fichier non valide : %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Le fichier %1 existe déjà</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Voulez-vous écraser le fichier existant ?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>L&apos;image noyau actuelle a renvoyé un proxy vide</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>L&apos;image noyau actuelle a complété une image proxy vide</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Délai dépassé lors de l&apos;ajout de l&apos;image à la file d&apos;enregistrement</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>les images fixes en cours d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Non terminé : %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Image fixe</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Vue d&apos;image partagée</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Impossible de composer l’image exportée : %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 n’est pas affiché.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Incruster les mesures dans l&apos;image fixe</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (non commencé en %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (non terminé en %2&#xa0;s ; %3&#xa0;Mo écrits)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Aucun thème du style %1 ne peut être lu ; les boutons d&apos;outils sont donc dessinés sans leurs images. Le thème «&#xa0;%2&#xa0;» a été refusé : %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>Le dossier des styles %1 n&apos;existe pas ou ne contient aucun style</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>Le dossier «&#xa0;themes&#xa0;» du style choisi %1 n&apos;existe pas ou ne contient aucun thème</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Déplier / replier</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Enregistrement impossible ou compresseur sélectionné incompatible avec le média de la caméra.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>L&apos;enregistrement s&apos;est terminé. %1
La vidéo enregistrée jusque-là est conservée dans %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>L&apos;enregistrement s&apos;est terminé. %1
Aucun fichier vidéo n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>L&apos;enregistrement s&apos;est terminé : %1.
La vidéo enregistrée jusque-là est conservée dans %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>L&apos;enregistrement s&apos;est terminé : %1.
Aucun fichier vidéo n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Impossible de démarrer l&apos;enregistrement :
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Zone de travail. Sert à afficher et à traiter les images.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>le fichier ou le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>le disque signale une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>le chemin contient trop de liens symboliques</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>l&apos;écriture a été interrompue</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>le disque n&apos;autorise pas ce nom ou cette opération</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>le disque ne prend pas en charge cette opération</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>aucun verrou n&apos;est disponible sur le disque</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>le disque réseau ne connaît plus le fichier</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>le disque n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>le périphérique n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>le système signale : %1 (erreur %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>le disque ne prend pas en charge les verrous</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>La taille d&apos;image %1 x %2 est hors de l&apos;intervalle de 0 à %3&#xa0;pixels par côté</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Une image de %1 x %2&#xa0;pixels nécessiterait %3&#xa0;octets, plus que la limite de %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>l&apos;encodage de l&apos;image a échoué</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 est refusé : ses pixels arrivent en %2 passes, plus que les %3 qu&apos;un fichier JPEG peut avoir</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 est refusé : ses pixels se trouvent dans %2 bandes ou tuiles, plus que les %3 qu&apos;un fichier TIFF peut avoir</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 est mal formé : son premier répertoire commence dans son en-tête</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 est mal formé : une taille de son image se trouve dans son premier répertoire</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Type d&apos;échantillon %1 non pris en charge dans le fichier image</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>ses %1 x %2&#xa0;pixels (%3&#xa0;pixels) dépassent les %4&#xa0;pixels qu&apos;un fichier image peut avoir</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Impossible de convertir une image de %1 bits</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 est refusé : les métadonnées à ignorer se trouvent en plus de %2 endroits séparés</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 est refusé : %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 est mal formé ou tronqué</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 n&apos;est pas un fichier image d&apos;un format connu</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Le format de %1 (%2) ne peut pas être lu</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>ses %1 x %2&#xa0;pixels occupent %3&#xa0;octets, plus que les %4&#xa0;octets qu&apos;un fichier image peut occuper</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>la lecture de ses %1 x %2&#xa0;pixels occupe %3&#xa0;octets de mémoire à la fois, plus que les %4&#xa0;octets que peut occuper la lecture d&apos;un fichier image</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 est refusé : ses pixels compressés se décompressent en plus que le %2&#xa0;octet dont ses lignes ont besoin</numerusform>
            <numerusform>%1 est refusé : ses pixels compressés se décompressent en plus que les %2&#xa0;octets dont ses lignes ont besoin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 est refusé : ses pixels codés occupent plus que le %2&#xa0;octet dont une image de sa taille peut avoir besoin</numerusform>
            <numerusform>%1 est refusé : ses pixels codés occupent plus que les %2&#xa0;octets dont une image de sa taille peut avoir besoin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 est refusé : outre ses pixels, il contient plus que le %2&#xa0;octet qu&apos;un fichier image peut contenir en plus d&apos;eux</numerusform>
            <numerusform>%1 est refusé : outre ses pixels, il contient plus que les %2&#xa0;octets qu&apos;un fichier image peut contenir en plus d&apos;eux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 est mal formé : le type de l&apos;un de ses blocs n&apos;est pas fait de quatre lettres</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 est un BMP compressé d&apos;une manière que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 est un BMP de %2 bits par pixel, que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 est mal formé : ses pixels compressés vont au-delà des lignes de son image</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Créer l&apos;objet</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Modifier l&apos;objet</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>son décodeur a répondu au-delà de l’image qu’il a déclarée</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 est refusé : %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>il a demandé plus de temps processeur qu’une image de sa taille n’en nécessite</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>son décodeur s’est terminé anormalement</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>il a demandé plus de mémoire qu’une image de sa taille n’en nécessite</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 ne peut pas être lu : le décodeur d’images %2 ne peut pas être lancé</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>La lecture de %1 a été annulée</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>sa lecture n’a pas avancé pendant %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 n&apos;a pas été lu : son décodeur a été arrêté de force depuis l&apos;extérieur du programme (par l&apos;opérateur, ou par le système à court de mémoire)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (images perdues : %2 sur %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (non terminé en %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 est refusé : il contient %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>il contient l&apos;octet de contrôle 0x%1 à la position %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>il ne contient aucune ligne de la forme «&#xa0;[group]&#xa0;» ou «&#xa0;key=value&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 n&apos;est pas un profil de paramètres (fichier INI) : %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 n&apos;est pas un profil de paramètres (fichier INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Impossible d&apos;écrire une copie de travail de %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Impossible d&apos;écrire le profil de paramètres %1 : le fichier écrit est incomplet (le disque est-il plein ?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 contient plus de %2&#xa0;octet</numerusform>
            <numerusform>%1 contient plus de %2&#xa0;octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Texte XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 est refusé : document trop profondément imbriqué (éléments imbriqués sur plus de %2 niveaux, ligne %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 est refusé : il contient une déclaration de type de document</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>plus de %1 éléments, commentaires et instructions de traitement</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un élément de plus de %1 attributs</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>un élément dont les noms d&apos;attributs demandent plus de %1 comparaisons de caractères pour être distingués</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>des attributs dont les noms demandent en tout plus de %1 comparaisons de caractères pour être distingués</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>plus de %1 attributs</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 est refusé : document trop étendu (%2, ligne %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>«&#xa0;%1...&#xa0;» (un nom de %2 caractères)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 est refusé : il déclare l&apos;encodage %2 (le XML est lu en UTF-8, US-ASCII ou ISO-8859-1, ou en UTF-16 avec une marque d&apos;ordre des octets, et seulement dans l&apos;encodage dans lequel ses octets sont écrits)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>des octets qui ne sont pas du %1 valide</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 n&apos;est pas du XML bien formé (ligne %2, colonne %3) : %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> est déjà en cours d&apos;exécution !!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Création de la fenêtre principale...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 ne démarre pas : il ne peut pas garantir qu&apos;aucun autre %1 n&apos;utilise son dossier de données en même temps.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Le programme fonctionne, mais les paramètres de cette session ne peuvent pas être enregistrés et rien ne peut être journalisé.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 ne démarre pas : il ne peut pas atteindre l&apos;affichage %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 ne démarre pas : aucun affichage n&apos;est indiqué pour y montrer sa fenêtre (DISPLAY n&apos;est pas défini).</translation>
    </message>
</context>
</TS>
