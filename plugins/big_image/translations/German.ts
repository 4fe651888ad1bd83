<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Fehler beim Lesen des Bildes</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Neuen Bildordner erstellen</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 ist nicht leer. Ein neues Bild benötigt einen neuen oder leeren Ordner.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>.msvi-Metadaten können nicht gelesen werden. DOM-Fehler in Zeile </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>.msvi-Datei kann nicht gelesen werden. DOM-Fehler in Zeile </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n Kachel fehlt</numerusform>
            <numerusform>%n Kacheln fehlen</numerusform>
        </translation>
    </message>
</context>
</TS>
