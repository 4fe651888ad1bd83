<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>Otwórz edytor szablonów</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>Otwiera edytor szablonów raportów</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>Generuj plik raportu</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>Eksportuje bieżące pomiary do pliku PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>Otwórz okno statystyk</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Przeglądaj szablony</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>Otwiera domyślny szablon do generowania raportów</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>Wstaw łącze</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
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
        <translation>Widok obrazu z kamery</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Widok obrazu</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Wykres Min / Mediana / Maks</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabela pomiarów</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Tabela statystyk</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Dokument tekstowy</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>Widok obrazu z kamery</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>Wyświetlaj pomiary</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>Obraz z kamery</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>left</source>
        <translation>z lewej</translation>
    </message>
    <message>
        <source>right</source>
        <translation>z prawej</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Opływanie:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>Widok obrazu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Wybierz plik obrazu</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Plik obrazu (*.png *.jpg *.gif *.tif *.bmp)</translation>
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
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>Liczba stron</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>Data utworzenia (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>Data utworzenia (tekst)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Godzina utworzenia</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>Producent programu</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>Edytor szablonów raportów</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>Plik szablonu raportu (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>Sortuj według:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślne</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Typ obiektu</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>Nazwa wartości</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Tabela pomiarów</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Wykres Min / Mediana / Maks</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>Motyw kolorów:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grupuj według:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>Wybierz kolumny:</translation>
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
        <translation>Maks</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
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
        <translation>Tabela statystyk</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Typ obiektu</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Typ pomiaru</translation>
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
        <translation>szt.</translation>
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
        <translation>Statystyki pomiarów</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>Nie można odczytać</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>Nie można odczytać pliku %1: dokument ma zbyt głębokie zagnieżdżenie</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>Dodaj blok</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>Szablon został zmieniony. Czy najpierw go zapisać?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>Wybierz plik do otwarcia</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>Wybierz plik do zapisu</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>Wybierz plik wydruku</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>Nie można zapisać do pliku %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[nowy]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Zapisz jako ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>Edytor szablonów raportów</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>Wstaw znacznik</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Wybierz plik obrazu</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Plik obrazu (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>Dokument tekstowy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>Tytuł okna</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>Narzędzia statystyczne</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>Wybierz plik szablonu</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>Plik szablonu raportu (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>Nie wybrano szablonu raportu.</translation>
    </message>
</context>
</TS>
