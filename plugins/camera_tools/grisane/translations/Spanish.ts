<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
</context>
<context>
    <name>TaGrayscaleToolPlugin</name>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
</context>
</TS>
