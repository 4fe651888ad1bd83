<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>Ouvrir l&apos;éditeur de modèles</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>Ouvre l&apos;éditeur de modèles de rapport</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>Générer le fichier de rapport</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>Exporte les mesures actuelles dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>Ouvrir la fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Parcourir les modèles</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>Ouvre le modèle par défaut pour la génération de rapports</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>Vue de l&apos;image caméra</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Vue d&apos;image</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Boîte Min / Médiane / Max</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tableau des mesures</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Tableau statistique</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Document texte</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>Vue de l&apos;image caméra</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>Afficher les mesures</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>Image caméra</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Habillage :</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>Vue d&apos;image</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Fichier image (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>Nombre de pages</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>Date de création (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>Date de création (texte)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Heure de création</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>Éditeur du programme</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>Éditeur de modèles de rapport</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>Fichier de modèle de rapport (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>Trier par :</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Type d&apos;objet</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>Nom de la valeur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tableau des mesures</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Boîte Min / Médiane / Max</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>Thème de couleurs :</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grouper par :</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>Colonnes :</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3 sigma</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6 sigma</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Tableau statistique</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Type d&apos;objet</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Type de mesure</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>TaStatisticsWindow</name>
    <message>
        <source>Measurement statistics</source>
        <translation>Statistiques des mesures</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>Lecture impossible</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>Impossible de lire le fichier %1 : document trop profondément imbriqué</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>Ajouter un bloc</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>Le modèle a été modifié. Voulez-vous d&apos;abord l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>Choisir le fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>Choisir le fichier d&apos;impression</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>Impossible d&apos;écrire dans le fichier %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[nouveau]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>Éditeur de modèles de rapport</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>Insérer une balise</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Fichier image (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>Document texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>Outils statistiques</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>Sélectionner le fichier de modèle</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>Fichier de modèle de rapport (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>Aucun modèle de rapport sélectionné.</translation>
    </message>
</context>
</TS>
