<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaGrayscaleToolPlugin</name>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
</context>
</TS>
