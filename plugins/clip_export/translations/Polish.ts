<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Klatka </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Nieprawidłowa kompresja</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Nie można użyć wybranego kompresora. Typ nośnika może być niezgodny.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>Eksport nie rozpoczął się lub został nieoczekiwanie przerwany. Szczegóły znajdują się w dzienniku.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Eksport niekompletny</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n klatka nie dotarła na czas i brakuje jej w pliku: %1</numerusform>
            <numerusform>%n klatki nie dotarły na czas i brakuje ich w pliku: %1</numerusform>
            <numerusform>%n klatek nie dotarło na czas i brakuje ich w pliku: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Kompresja wideo</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Jakość/przepływność</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Docelowa liczba klatek</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;kl./s</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;piks.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Pierwsza klatka</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Ostatnia klatka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Klip jest eksportowany tylko wtedy, gdy ktoś jest przy ekranie.</translation>
    </message>
</context>
</TS>
