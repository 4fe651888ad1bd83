<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>Otvoriť editor šablón</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>Otvorí editor šablón správ</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>Vytvoriť súbor správy</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>Exportuje aktuálne merania do súboru PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>Otvoriť okno štatistiky</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Šablóna:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Prehľadávať šablóny</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>Otvorí predvolenú šablónu na vytvorenie správy</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>Vložiť odkaz</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Názov:</translation>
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
        <translation>Zobrazenie obrazu kamery</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Zobrazenie obrazu</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Počítadlá</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Graf min. / medián / max.</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabuľka meraní</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Tabuľka štatistiky</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textový dokument</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>Zobrazenie obrazu kamery</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>Vykresliť merania</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>Obraz kamery</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vľavo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Šírka:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Obtekanie:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textový popis</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textový popis</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>Päta</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>Zobrazenie obrazu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Vyberte súbor obrázka</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Súbor obrázka (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>Počet strán</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>Š</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>Dátum vytvorenia (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>Dátum vytvorenia (text)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Čas vytvorenia</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Názov programu</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Verzia programu</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>Výrobca programu</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>Editor šablón správ</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>Súbor šablóny správy (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>Počítadlá</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>Zoradiť podľa:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predvolené</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>Názov objektu</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Typ objektu</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>Názov hodnoty</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabuľka meraní</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Graf min. / medián / max.</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>Farebná téma:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavá</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlá</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Zoskupiť podľa:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Š</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>Vybrať stĺpce:</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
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
        <translation>Tabuľka štatistiky</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Typ objektu</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Typ merania</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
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
        <translation>ks</translation>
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
        <translation>Štatistika meraní</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>Nedá sa prečítať</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Súbor %1 sa nedá otvoriť</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Chyba čítania súboru</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Súbor %1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nedá sa uložiť</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Súbor %1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>Súbor %1 sa nedá prečítať: príliš hlboko vnorený dokument</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>Pridať blok</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>Šablóna bola zmenená, chcete ju najprv uložiť?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>Vyberte súbor na otvorenie</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>Vyberte súbor na uloženie</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>Vyberte súbor na tlač</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>Do súboru %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[nová]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Ste si istý?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vyčistiť</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Uložiť ako ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>Editor šablón správ</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>Vložiť značku</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Vyberte súbor obrázka</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Súbor obrázka (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>Textový dokument</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>Rám</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>Názov okna</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>Štatistické nástroje</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>Vybrať súbor šablóny</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>Súbor šablóny správy (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>Nie je vybraná žiadna šablóna správy.</translation>
    </message>
</context>
</TS>
