<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Exposure</source>
        <translation>Ekspozycja</translation>
    </message>
</context>
</TS>
