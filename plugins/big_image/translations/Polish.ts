<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Błąd odczytu obrazu</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Utwórz nowy folder obrazu</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 nie jest pusty. Nowy obraz wymaga nowego lub pustego folderu.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Nie można odczytać metadanych .msvi. Błąd DOM w wierszu </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Nie można odczytać pliku .msvi. Błąd DOM w wierszu </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>Brakuje %n kafelka</numerusform>
            <numerusform>Brakuje %n kafelków</numerusform>
            <numerusform>Brakuje %n kafelków</numerusform>
        </translation>
    </message>
</context>
</TS>
