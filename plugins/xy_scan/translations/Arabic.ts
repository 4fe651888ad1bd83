<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>مسح XY</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>صفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>هوامش</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>حواف ناعمة</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>إزالة التظليل</translation>
    </message>
</context>
</TS>
