<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>Die Zählerfarbe bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Konturbreite</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Raster nutzen</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Trennt die Zähler nach Rasterzellen</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Wenn das Raster sichtbar ist, werden Zähler je Rasterzelle angelegt und fortgeführt.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Farbwähler</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>Anteil %</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Ganzen Zähler löschen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>Die Kalibrierung hat sich geändert. Die vorhandenen Zähler passen nicht mehr zum Raster.
 Zähler löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Die Zähler bleiben erhalten. Die Einstellung „%1“ der Gruppe „%2“ auf true gesetzt löscht sie ohne Rückfrage.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
</context>
</TS>
