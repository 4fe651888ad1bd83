<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Netzwerkkamera</translation>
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
