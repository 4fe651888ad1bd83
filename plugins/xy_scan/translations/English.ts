<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY Scan</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Smooth seams</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Devignetting</translation>
    </message>
</context>
</TS>
