<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Snímka </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Neplatná kompresia</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Vybraný kompresor sa nedá použiť. Typ médií môže byť nekompatibilný.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export zlyhal</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>Export sa nespustil alebo sa neočakávane ukončil. Podrobnosti nájdete v denníku.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Export je neúplný</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n snímka neprišla včas a v súbore chýba: %1</numerusform>
            <numerusform>%n snímky neprišli včas a v súbore chýbajú: %1</numerusform>
            <numerusform>%n snímok neprišlo včas a v súbore chýba: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Export videa</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Kompresia videa</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Kvalita/dátový tok</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Cieľová snímková frekvencia</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;sním./s</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmeniť veľkosť</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Zachovať pomer strán</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Prvá snímka</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Posledná snímka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Klip sa exportuje, len ak je pri obrazovke operátor.</translation>
    </message>
</context>
</TS>
