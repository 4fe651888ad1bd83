<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Chyba čítania obrazu</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Vytvoriť priečinok nového obrazu</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 nie je prázdny. Nový obraz potrebuje nový alebo prázdny priečinok.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Metaúdaje .msvi sa nedajú prečítať. Chyba DOM v riadku </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Súbor .msvi sa nedá prečítať. Chyba DOM v riadku </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>Chýba %n dlaždica</numerusform>
            <numerusform>Chýbajú %n dlaždice</numerusform>
            <numerusform>Chýba %n dlaždíc</numerusform>
        </translation>
    </message>
</context>
</TS>
