<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Bild </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Ungültige Kompression</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Der gewählte Kompressor kann nicht verwendet werden. Der Medientyp ist möglicherweise nicht kompatibel.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>Der Export konnte nicht starten oder wurde unerwartet beendet. Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Export unvollständig</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n Bild kam nicht rechtzeitig und fehlt in der Datei: %1</numerusform>
            <numerusform>%n Bilder kamen nicht rechtzeitig und fehlen in der Datei: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Videokompression</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Qualität/Bitrate</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Ziel-Bildrate</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;Bilder/s</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Erstes Bild</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Letztes Bild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Ein Clip wird nur exportiert, wenn jemand am Bildschirm ist.</translation>
    </message>
</context>
</TS>
