<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Wenn eingeschaltet, ist der automatische Weißabgleich der Kamera aktiv.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Cyan - Rot</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Grün</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Gelb - Blau</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Belichtung im Expertenmodus</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Automatische Belichtungszeit</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Okularbild</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Belichtungszeit im Expertenmodus</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipette für Grauabgleich</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipette für Weißabgleich</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipette für Schwarzabgleich</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Auto zurücksetzen</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Expertenmodus zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Netzwerkkamera</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Der Kameraserver %1 sendet sein Livebild bereits an ein anderes Desktopprogramm; es erhält immer nur ein Programm zur Zeit. Schließen Sie die Netzwerkkamera im anderen Programm und wählen Sie diese Kamera dann unter „Geräte“ erneut.</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Das Live-Video kann nicht angehalten werden</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>Die Verbindung zum Kameraserver ist abgebrochen</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Keine aktive Kamera</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>Die Kamera hat das Einzelbild abgelehnt</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>Der Kameraserver %1 hat keinen Bildschirm, auf dem er das Bild zeigen könnte: Er wurde ohne Desktopsitzung gestartet. Das Bild wird nur hier gezeigt.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Der Kameraserver %1 zeigt das Bild nicht auf seinem Bildschirm: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Der Kameraserver %1 kann seinen Bildschirm nicht öffnen, um das Bild dort zu zeigen. Das Protokoll des Servers nennt den Grund.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Der Bildschirm des Kameraservers %1 wurde beendet: Das Bild wird dort nicht mehr gezeigt. Die Kamera arbeitet weiter.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Das Fenster, das das Bild auf dem Bildschirm des Kameraservers %1 zeigte, wurde beendet: Das Bild wird dort nicht mehr gezeigt. Die Kamera arbeitet weiter.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Für die Aufnahme wurde keine Datei festgelegt</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Das Live-Video läuft nicht</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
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
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Wählen Sie das Netzwerk, in dem nach Netzwerkkameras gesucht wird.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netzwerk </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Netzwerkauswahl</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Entfernte Anzeige verwenden</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Entfernte Anzeige umschalten</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Kameravorschau auf dem entfernten Rechner umschalten</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streaming-Qualität</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Auswahl der Streaming-Qualität</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Streaming-Qualität der Netzwerkkameras wählen</translation>
    </message>
</context>
</TS>
