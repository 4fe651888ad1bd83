<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Simulovaný mikroskop</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>vzorový preparát</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Štatistika simulovanej vzorky</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Štatistická správa</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Vytlačené %1 programom %2 %3 od %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Kontrola simulovanej vzorky</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>Testovací obrazec nižšie je uložený v šablóne; obraz kamery za ním ukazuje, čo simulovaný mikroskop vidí teraz, s meraniami, ktoré zakreslil operátor.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>Snímka bola zhotovená cez sadu zariadení simulovanej kamery a kalibrovaná mierkou objektívu. V editore obrázkov boli nakreslené čiara a obdĺžnik; blok správy vyššie ukazuje ten istý obraz otočený o štvrť otáčky a bez nich.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Každý blok sa rozmiestni na stranách A4 v šírke strany šablóny; blok, ktorý sa nezmestí pod predchádzajúci, začína ďalšiu stranu.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>Hlavička, päta a čísla strán sa opakujú na každej strane. Značky hlavičky a prvého textového bloku sa pri tlači správy nahradia, takže šablóna vytlačená zajtra ukáže zajtrajší dátum.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Obrázky v šablóne sa čítajú len zo samotnej šablóny alebo z bežných súborov a nikdy nad 100 megapixelov.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Správa o kontrole</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
