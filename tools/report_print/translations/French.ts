<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Microscope simulé</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>lame d&apos;échantillon</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Statistiques de l&apos;échantillon simulé</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Rapport de statistiques</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Imprimé le %1 par %2 %3 de %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Inspection de l&apos;échantillon simulé</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>La mire de test ci-dessous est contenue dans le modèle ; l&apos;image de la caméra qui la suit montre ce que le microscope simulé voit maintenant, avec les mesures tracées par l&apos;opérateur.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>L&apos;image fixe a été prise par le jeu d&apos;appareils de la caméra simulée et étalonnée avec l&apos;échelle de l&apos;objectif. Une ligne et un rectangle ont été tracés dans l&apos;éditeur d&apos;images ; le bloc de rapport ci-dessus montre la même image tournée d&apos;un quart de tour et sans eux.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Chaque bloc est disposé sur des pages A4 à la largeur de page du modèle ; un bloc qui ne tient plus sous le précédent commence la page suivante.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>L&apos;en-tête, le pied de page et les numéros de page se répètent sur chaque page. Les balises de l&apos;en-tête et du premier bloc de texte sont remplacées à l&apos;impression du rapport : un modèle imprimé demain affiche la date de demain.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Les images d&apos;un modèle ne sont lues que dans le modèle lui-même ou dans des fichiers ordinaires, et jamais au-delà de 100 mégapixels.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Rapport d&apos;inspection</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
