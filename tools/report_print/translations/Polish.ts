<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Symulowany mikroskop</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>preparat przykładowy</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Statystyka symulowanej próbki</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Raport statystyczny</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Wydrukowano %1 programem %2 %3 firmy %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Badanie symulowanej próbki</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>Poniższa tablica testowa jest zapisana w szablonie; następujący po niej obraz z kamery pokazuje to, co symulowany mikroskop widzi teraz, z pomiarami narysowanymi przez operatora.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>Zdjęcie wykonano przez zestaw urządzeń symulowanej kamery i skalibrowano skalą obiektywu. W edytorze obrazu narysowano linię i prostokąt; powyższy blok raportu pokazuje ten sam obraz obrócony o ćwierć obrotu i bez nich.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Każdy blok jest rozmieszczany na stronach A4 o szerokości strony szablonu; blok, który nie mieści się pod poprzednim, zaczyna następną stronę.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>Nagłówek, stopka i numery stron powtarzają się na każdej stronie. Znaczniki nagłówka i pierwszego bloku tekstu są zastępowane podczas drukowania raportu, więc szablon wydrukowany jutro pokaże jutrzejszą datę.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Obrazy w szablonie są odczytywane tylko z samego szablonu lub ze zwykłych plików i nigdy powyżej 100 megapikseli.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Raport z badania</translation>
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
