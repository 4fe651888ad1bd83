<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Exposure</source>
        <translation>Expozícia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
</context>
<context>
    <name>TaGrayscaleToolPlugin</name>
    <message>
        <source>Grayscale</source>
        <translation>Odtiene sivej</translation>
    </message>
</context>
</TS>
