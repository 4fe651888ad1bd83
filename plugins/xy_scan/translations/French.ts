<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Balayage en cours</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Balayage déjà en cours</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Déplacement XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Délai dépassé pour %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Décodage de l&apos;image</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Capture d&apos;image</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Image demandée trop grande (plus de %1&#xa0;MPix). Création impossible</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Impossible de créer l’image mosaïque de %1 x %2&#xa0;pixels : %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>La platine est encore en route. Lancez le balayage dès qu&apos;elle s&apos;est arrêtée.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Déplacement XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>Balayage XY</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Aucune caméra active</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>La caméra n&apos;est pas en vue en direct</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Aucun accessoire trouvé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Pas d&apos;accès à la caméra</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Paramètre de balayage incorrect</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Impossible d&apos;obtenir la taille d&apos;image actuelle de la caméra.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>L&apos;objectif actuel %0 n&apos;est pas étalonné. Sélectionnez un objectif étalonné ou effectuez l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Non activé</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>Platine XY non activée. Utilisez l&apos;outil XY pour activer la platine ou l&apos;amener en position de référence avant d&apos;utiliser l&apos;outil.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Démarrage impossible</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>La commande «&#xa0;%0&#xa0;» a renvoyé une erreur. Répéter la commande ?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Un balayage compte au plus %1 colonnes.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Un balayage compte au plus %1 lignes.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Du coin supérieur gauche à X&#xa0;=&#xa0;%1&#xa0;µm jusqu&apos;à la fin de la course de la platine à X&#xa0;=&#xa0;%2&#xa0;µm, il n&apos;y a plus de place pour d&apos;autres colonnes de %3&#xa0;µm avec un chevauchement de %4&#xa0;%. Pour plus de colonnes, placez le coin supérieur gauche plus loin de cette extrémité.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Du coin supérieur gauche à Y&#xa0;=&#xa0;%1&#xa0;µm jusqu&apos;à la fin de la course de la platine à Y&#xa0;=&#xa0;%2&#xa0;µm, il n&apos;y a plus de place pour d&apos;autres lignes de %3&#xa0;µm avec un chevauchement de %4&#xa0;%. Pour plus de lignes, placez le coin supérieur gauche plus loin de cette extrémité.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Chevauchement</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Raccords lissés</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Anti-vignetage</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Automatisation des appareils</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Nombre de lignes du balayage</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Nombre de colonnes</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Nombre de colonnes du balayage</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Marges de chevauchement</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Marges de chevauchement entre tuiles voisines.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Utiliser des raccords fondus</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Les marges qui se chevauchent entre tuiles voisines sont fondues pour obtenir des raccords lisses.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Appliquer la correction du vignetage aux images</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Si cette option est cochée, la correction du vignetage est appliquée à chaque capture. Elle peut compenser les différences de luminosité entre les bords et le centre d&apos;une image.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Pos. actuelle en haut à gauche</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Définit la position actuelle comme coin supérieur gauche du balayage XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Pos. actuelle en bas à droite</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Définit la position actuelle comme coin inférieur droit du balayage XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>Platine XY 
 non activée.</translation>
    </message>
</context>
</TS>
