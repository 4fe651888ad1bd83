<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Étalonnage réussi</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Étalonnage de la platine terminé.
Redéfinir l&apos;étalonnage de l&apos;objectif sélectionné ?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Blanc chaud</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>Platine XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Échec de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Impossible de définir l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>L&apos;activation de l&apos;appareil a échoué.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>La platine a refusé le déplacement : %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>La platine n&apos;a pas signalé la fin de son déplacement dans les %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>La caméra n&apos;a montré aucune image en direct de la platine à l&apos;arrêt dans les %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>La platine XY est éteinte ou n&apos;est plus connectée.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>La caméra n&apos;a fourni aucune image en direct où prendre le motif.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Le motif n&apos;a pas pu être pris au centre de l&apos;image en direct de %1&#xa0;pixels.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Après le déplacement de la platine de %1, l&apos;image en direct ne s&apos;est déplacée que de %2&#xa0;pixels ; il en faut au moins %3.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Après le déplacement de la platine de %1, la zone de recherche du motif sort de l&apos;image en direct de %2&#xa0;pixels.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Après le déplacement de la platine de %1, le motif n&apos;a pas été trouvé dans l&apos;image en direct (correspondance %2, au moins %3 requis). L&apos;échantillon montre peut-être trop peu de structure ou n&apos;est pas net.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>La platine n&apos;a pas indiqué où elle se trouvait avant son déplacement de %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>La platine est à %1&#xa0;=&#xa0;%2&#xa0;µm. L&apos;étalonnage la déplacerait à %3&#xa0;µm, au-delà de la fin de sa course à %4&#xa0;µm. Éloignez la platine d&apos;au moins %5&#xa0;µm de cette extrémité et relancez l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>La platine est à X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. L&apos;étalonnage la déplacerait à X&#xa0;=&#xa0;%3&#xa0;µm et Y&#xa0;=&#xa0;%4&#xa0;µm, au-delà des extrémités de sa course à X&#xa0;=&#xa0;%5&#xa0;µm et Y&#xa0;=&#xa0;%6&#xa0;µm. Éloignez la platine d&apos;au moins %7&#xa0;µm de l&apos;extrémité en X et d&apos;au moins %8&#xa0;µm de l&apos;extrémité en Y, puis relancez l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Le déplacement de la platine de %1 a été interrompu à X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Le déplacement de la platine de %1 a parcouru %2&#xa0;µm et s&apos;est arrêté à X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>La platine se déplace à la vitesse réglée par son curseur. Ramenez le curseur au milieu, puis relancez l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Avant le déplacement de la platine de %1, le motif n&apos;a pas pu être pris dans l&apos;image en direct de %2&#xa0;pixels.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Les déplacements de la platine de %1 et de %2 ont décalé l&apos;image en direct de %3 et %4&#xa0;pixels ; une platine qui s&apos;arrête quand elle le signale et se déplace comme elle l&apos;indique donne deux décalages distants d&apos;au plus %5&#xa0;pixels.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>L&apos;image en direct bougeait encore %1&#xa0;s après que la platine a signalé son arrêt.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>L&apos;étalonnage déplace la platine. Réessayez une fois qu&apos;il est terminé.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>La platine se déplace à la vitesse réglée avec son curseur. Arrêtez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>La platine se déplace, mais pas vers une cible définie ici. Réessayez une fois qu&apos;elle est à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>L&apos;axe Z se déplace à la vitesse réglée avec son curseur. Arrêtez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>L&apos;axe Z se déplace, mais pas vers une cible définie ici. Réessayez une fois qu&apos;il est à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>La platine n&apos;a pas pris en compte la cible X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>L&apos;axe Z n&apos;a pas pris en compte la cible %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>La platine se dirige vers sa position de référence («&#xa0;Origine&#xa0;»). Réessayez une fois qu&apos;elle est à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>L&apos;axe Z se dirige vers sa position de référence («&#xa0;Origine&#xa0;»). Réessayez une fois qu&apos;il est à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>La caméra prend une image fixe ou enregistre une vidéo. Relancez l&apos;étalonnage une fois qu&apos;elle a terminé.</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStageUi</name>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Mode de base</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Mode de commande de base.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Mode de commande avancé</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Déplacer en X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Déplace la platine en X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Déplacer en Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Déplace la platine en Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Réinitialiser XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Active la platine XY et l&apos;amène en position de référence.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalon.</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Créer un étalonnage</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Crée un nouvel étalonnage d&apos;objectif à l&apos;aide de la platine XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Position Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Déplacer en Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Déplace la platine en Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Réinitialiser Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Active l&apos;axe Z et l&apos;amène en position de référence.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Aller à la position 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va à la position prédéfinie 1. Pour définir la position, appuyez sur le bouton «&#xa0;S&#xa0;» puis sur ce bouton.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Aller à la position 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va à la position prédéfinie 2. Pour définir la position, appuyez sur le bouton «&#xa0;S&#xa0;» puis sur ce bouton.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Aller à la position 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va à la position prédéfinie 3. Pour définir la position, appuyez sur le bouton «&#xa0;S&#xa0;» puis sur ce bouton.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Aller au centre</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Va au centre de toute la zone de la platine XY. Cette position est fixe et ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Enregistrer la position actuelle comme 1, 2 ou 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Pour enregistrer la position actuelle, appuyez sur ce bouton puis sur le bouton 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Vit. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Vitesse X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Vitesse X en µm/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Pos. X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Aller à la position X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Inverser l&apos;axe X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Si cette option est cochée, les valeurs et la vitesse de l&apos;axe X sont inversées.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Pos. X actuelle</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Position X actuelle</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Vit. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Vitesse Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Vitesse Y en µm/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Pos. Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Aller à la position Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Inverser l&apos;axe Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Si cette option est cochée, les valeurs et la vitesse de l&apos;axe Y sont inversées.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Pos. Y actuelle</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Position Y actuelle</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Arrêt XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Arrête le déplacement en X et Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Arrêt immédiat XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Arrête immédiatement le mouvement en XY. Peut provoquer une erreur de position.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Vit. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Vitesse Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Vitesse Z en µm/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Pos. Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Aller à la position Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Pos. Z actuelle</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Position Z actuelle</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Arrêt Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Arrête le déplacement en Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Arrêt immédiat Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Arrête immédiatement le mouvement en Z. Peut provoquer une erreur de position.</translation>
    </message>
</context>
</TS>
