<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY スキャン</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>マージン</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>継ぎ目を滑らかに</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>周辺減光補正</translation>
    </message>
</context>
</TS>
