<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Scan läuft</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Scan läuft bereits</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY-Bewegung</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Zeitüberschreitung bei %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Bilddekodierung</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Angefordertes Bild zu groß (über %1&#xa0;MPix). Erstellen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Das Mosaikbild mit %1 x %2&#xa0;Pixeln kann nicht erstellt werden: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>Der Tisch ist noch unterwegs. Starten Sie den Scan, sobald er steht.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>XY-Bewegung</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY-Scan</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Keine aktive Kamera</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>Die Kamera ist nicht in der Live-Ansicht</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Kein Zubehör gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Kein Zugriff auf die Kamera</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Ungültiger Scanparameter</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Die aktuelle Bildgröße kann nicht von der Kamera abgefragt werden.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>Das aktuelle Objektiv %0 ist nicht kalibriert. Wählen Sie ein kalibriertes Objektiv oder kalibrieren Sie es.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Nicht aktiviert</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY-Tisch nicht aktiviert. Aktivieren Sie den Tisch mit dem XY-Werkzeug bzw. fahren Sie die Referenzposition an, bevor Sie das Werkzeug verwenden.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Start nicht möglich</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Befehl „%0“ hat einen Fehler gemeldet. Befehl wiederholen?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Ein Scan hat höchstens %1 Spalten.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Ein Scan hat höchstens %1 Zeilen.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Von der oberen linken Ecke bei X&#xa0;=&#xa0;%1&#xa0;µm bis zum Ende des Verfahrwegs des Tisches bei X&#xa0;=&#xa0;%2&#xa0;µm ist kein Platz für weitere Spalten von %3&#xa0;µm bei einer Überlappung von %4&#xa0;%. Für mehr Spalten legen Sie die obere linke Ecke weiter von diesem Ende entfernt fest.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Von der oberen linken Ecke bei Y&#xa0;=&#xa0;%1&#xa0;µm bis zum Ende des Verfahrwegs des Tisches bei Y&#xa0;=&#xa0;%2&#xa0;µm ist kein Platz für weitere Zeilen von %3&#xa0;µm bei einer Überlappung von %4&#xa0;%. Für mehr Zeilen legen Sie die obere linke Ecke weiter von diesem Ende entfernt fest.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Weiche Nähte</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Randlicht­korrektur</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Geräteautomatisierung</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Anzahl der Zeilen im Scan</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Anzahl der Spalten</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Anzahl der Spalten im Scan</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Überlappende Ränder</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Überlappende Ränder zwischen benachbarten Kacheln.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Überblendete Nähte verwenden</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Überlappende Ränder benachbarter Kacheln werden überblendet, um weiche Nähte zu erzielen.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Vignettierungskorrektur für Bilder verwenden</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Wenn ausgewählt, wird auf jeden Schnappschuss eine Vignettierungskorrektur angewendet. Sie kann Helligkeitsunterschiede zwischen Rand und Mitte eines Bildes ausgleichen.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Aktuelle Pos. als oben links</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Setzt die aktuelle Position als obere linke Ecke für den XY-Scan.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Aktuelle Pos. als unten rechts</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Setzt die aktuelle Position als untere rechte Ecke für den XY-Scan.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY-Tisch 
 nicht aktiviert.</translation>
    </message>
</context>
</TS>
