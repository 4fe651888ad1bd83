<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Port number:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Prior scan device not found on port %1.
Please try another port or abort connection.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Prior scan device not found</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Set %1/ScanPort to the port of the Prior controller.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Initializing stage</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Don&apos;t display again</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Initializing Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Don&apos;t display again</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</translation>
    </message>
</context>
</TS>
