<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY-сканирование</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Сглаженные швы</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Коррекция виньетирования</translation>
    </message>
</context>
</TS>
