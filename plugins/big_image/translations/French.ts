<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Erreur de lecture de l&apos;image</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Créer un nouveau dossier d&apos;image</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 n&apos;est pas vide. Une nouvelle image nécessite un dossier nouveau ou vide.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Impossible de lire les métadonnées .msvi. Erreur DOM à la ligne </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Impossible de lire le fichier .msvi. Erreur DOM à la ligne </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n tuile manquante</numerusform>
            <numerusform>%n tuiles manquantes</numerusform>
        </translation>
    </message>
</context>
</TS>
