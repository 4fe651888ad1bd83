<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>La couleur du compteur reste inchangée.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Par grille</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Utilise la grille pour séparer les compteurs</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Si la grille est visible, les compteurs sont créés et mis à jour par cellule de la grille.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>sélecteur de couleur</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% du total</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Supprimer tout le compteur</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>L&apos;étalonnage a changé. Les compteurs existants ne correspondent plus à la grille.
 Supprimer les compteurs ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Les compteurs sont conservés. Le paramètre «&#xa0;%1&#xa0;» du groupe «&#xa0;%2&#xa0;» réglé sur true les supprime sans confirmation.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
</context>
</TS>
