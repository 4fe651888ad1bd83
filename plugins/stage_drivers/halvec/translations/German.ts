<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Auswahl der COM-Portnummer</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Portnummer:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Prior-Scangerät an Port %1 nicht gefunden.
Bitte versuchen Sie einen anderen Port oder brechen Sie die Verbindung ab.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Prior-Scangerät nicht gefunden</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Setzen Sie %1/ScanPort auf den Port der Prior-Steuerung.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>Der XY-Tisch fährt gleich seine Referenzfahrt. Bitte sorgen Sie dafür, dass sich der Tisch frei bewegen kann.
Soll sie beginnen?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Tisch wird initialisiert</translation>
    </message>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Der Z-Fokus fährt gleich seine Referenzfahrt. Bitte sorgen Sie dafür, dass er sich frei bewegen kann.
Soll sie beginnen?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>Die aktuelle Z-Position wird als Nullpunkt verwendet. Stellen Sie sie bei Bedarf von Hand nach.</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Z wird initialisiert</translation>
    </message>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
</context>
</TS>
