<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Image read error</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Create new image folder</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 is not empty. A new image needs a new or empty folder.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Cannot read .msvi metadata. DOM error in line </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Cannot read .msvi file. DOM error in line </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n tile missing</numerusform>
            <numerusform>%n tiles missing</numerusform>
        </translation>
    </message>
</context>
</TS>
