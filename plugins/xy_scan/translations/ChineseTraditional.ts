<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY 掃描</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>平滑接縫</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>去暗角</translation>
    </message>
</context>
</TS>
