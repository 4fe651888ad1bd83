<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Exposure</source>
        <translation>التعريض</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
</context>
<context>
    <name>TaGrayscaleToolPlugin</name>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
</context>
</TS>
