<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
</context>
<context>
    <name>TaGrayscaleToolPlugin</name>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
</context>
</TS>
