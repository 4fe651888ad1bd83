<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Image </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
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
    <message>
        <source>Invalid compression</source>
        <translation>Compression non valide</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Impossible d&apos;utiliser le compresseur sélectionné. Le type de média est peut-être incompatible.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>L&apos;exportation n&apos;a pas pu démarrer ou s&apos;est arrêtée de manière inattendue. Consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Exportation incomplète</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n image n’est pas arrivée à temps et manque dans le fichier : %1</numerusform>
            <numerusform>%n images ne sont pas arrivées à temps et manquent dans le fichier : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Exportation vidéo</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Compression vidéo</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Qualité/débit</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Fréquence d&apos;images cible</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Image de début</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Image de fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Un clip n&apos;est exporté qu&apos;en présence d&apos;un opérateur devant l&apos;écran.</translation>
    </message>
</context>
</TS>
