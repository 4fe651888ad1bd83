<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY 扫描</translation>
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
        <translation>边距</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>平滑接缝</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>去暗角</translation>
    </message>
</context>
</TS>
