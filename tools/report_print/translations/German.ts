<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Simuliertes Mikroskop</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>Musterpräparat</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Statistik des simulierten Präparats</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Statistikbericht</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Gedruckt am %1 mit %2 %3 von %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Prüfung des simulierten Präparats</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>Das Testbild unten ist in der Vorlage enthalten; das Kamerabild danach zeigt, was das simulierte Mikroskop jetzt sieht, mit den vom Bediener eingezeichneten Messungen.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>Das Einzelbild wurde über den Gerätesatz der simulierten Kamera aufgenommen und mit dem Maßstab des Objektivs kalibriert. Im Bildeditor wurden eine Linie und ein Rechteck gezeichnet; der Berichtsblock oben zeigt dasselbe Bild um eine Vierteldrehung gedreht und ohne sie.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Jeder Block wird auf A4-Seiten in der Seitenbreite der Vorlage angeordnet; ein Block, der nicht mehr unter den vorigen passt, beginnt die nächste Seite.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>Kopfzeile, Fußzeile und Seitenzahlen wiederholen sich auf jeder Seite. Die Platzhalter der Kopfzeile und des ersten Textblocks werden beim Drucken des Berichts ersetzt, sodass eine morgen gedruckte Vorlage das Datum von morgen zeigt.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Bilder einer Vorlage werden nur aus der Vorlage selbst oder aus gewöhnlichen Dateien gelesen und nie über 100 Megapixel.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Prüfbericht</translation>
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
