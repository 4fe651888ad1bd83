<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Errore di lettura dell&apos;immagine</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Crea nuova cartella immagine</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 non è vuota. Una nuova immagine richiede una cartella nuova o vuota.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Impossibile leggere i metadati .msvi. Errore DOM alla riga </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Impossibile leggere il file .msvi. Errore DOM alla riga </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n riquadro mancante</numerusform>
            <numerusform>%n riquadri mancanti</numerusform>
        </translation>
    </message>
</context>
</TS>
