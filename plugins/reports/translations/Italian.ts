<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>Apri editor modelli</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>Apre l&apos;editor dei modelli di report</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>Genera file di report</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>Esporta le misure attuali in un file PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>Apri finestra statistiche</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Sfoglia modelli</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>Apre il modello predefinito per la generazione dei report</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>Inserisci collegamento</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>Vista immagine telecamera</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Vista immagine</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Box Min / Mediana / Max</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabella misure</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Tabella statistiche</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Documento di testo</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>Vista immagine telecamera</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>Visualizza misure</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>Immagine telecamera</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Disposizione:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>Vista immagine</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Scegli file immagine</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>Numero di pagine</translation>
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
        <translation>Data di creazione (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>Data di creazione (testo)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Ora di creazione</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nome del programma</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>Produttore del programma</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>Editor modelli di report</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>File modello di report (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Tipo oggetto</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>Nome valore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabella misure</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Box Min / Mediana / Max</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>Tema colori:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>Seleziona colonne:</translation>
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
        <translation>Media</translation>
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
        <translation>Tabella statistiche</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Tipo oggetto</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Tipo di misura</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>Andamento</translation>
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
        <translation>pz.</translation>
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
        <translation>Statistiche delle misure</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>Impossibile leggere</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Errore di lettura del file</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossibile leggere il file %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>Impossibile leggere il file %1: documento annidato troppo in profondità</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>Aggiungi blocco</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>Il modello è stato modificato. Vuoi salvarlo prima?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>Scegli il file da aprire</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>Scegli il file da salvare</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>Scegli il file di stampa</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>Impossibile scrivere nel file %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[nuovo]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Salva con nome ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>Editor modelli di report</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>Inserisci tag</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Scegli file immagine</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>Documento di testo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>Titolo finestra</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>Strumenti statistici</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>Seleziona file modello</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>File modello di report (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>Nessun modello di report selezionato.</translation>
    </message>
</context>
</TS>
