<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Une fois activée, la balance des blancs automatique de la caméra est active.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Cyan - Rouge</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Vert</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Jaune - Bleu</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition auto</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Exposition (mode expert)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Temps d&apos;exposition auto</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Vue oculaire</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Temps d&apos;exposition (mode expert)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipette balance des gris</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipette balance des blancs</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipette balance des noirs</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Réinit. auto</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Réinit. du mode expert</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Caméra réseau</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Le serveur de caméra %1 envoie déjà son image en direct à un autre programme de bureau : un seul programme à la fois la reçoit. Fermez la caméra réseau dans l&apos;autre programme, puis choisissez de nouveau cette caméra dans «&#xa0;Configuration des appareils&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Impossible d&apos;arrêter la vidéo en direct</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>La connexion au serveur de caméra a été perdue</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Aucune caméra active</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>La caméra a refusé l&apos;image fixe</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>Le serveur de caméra %1 n&apos;a pas d&apos;écran pour afficher l&apos;image : il a été démarré sans session de bureau. L&apos;image n&apos;est affichée qu&apos;ici.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Le serveur de caméra %1 n&apos;affiche pas l&apos;image sur son écran : %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Le serveur de caméra %1 ne peut pas ouvrir son écran pour y afficher l&apos;image. Le journal du serveur en donne la raison.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>L&apos;écran du serveur de caméra %1 a pris fin : l&apos;image n&apos;y est plus affichée. La caméra continue de fonctionner.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>La fenêtre qui montrait l&apos;image sur l&apos;écran du serveur de caméra %1 a pris fin : l&apos;image n&apos;y est plus affichée. La caméra continue de fonctionner.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Aucun fichier n&apos;a été défini pour l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>La vidéo en direct n&apos;est pas en cours</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Choisissez le réseau dans lequel rechercher les caméras réseau.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Sélection du réseau</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Utiliser l&apos;affichage distant</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Basculer l&apos;affichage distant</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Activer/désactiver l&apos;aperçu caméra sur la machine distante</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualité de streaming</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Sélecteur de qualité de streaming</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Choisir la qualité de streaming des caméras réseau</translation>
    </message>
</context>
</TS>
