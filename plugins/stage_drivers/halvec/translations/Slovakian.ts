<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Výber čísla COM portu</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Číslo portu:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Skenovacie zariadenie Prior sa na porte %1 nenašlo.
Skúste iný port alebo pripojenie prerušte.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Skenovacie zariadenie Prior sa nenašlo</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Nastavte %1/ScanPort na port ovládača Prior.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Inicializuje sa stolík</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>Stolík XY vykoná referenčný posun. Uistite sa, že sa stolík môže voľne pohybovať.
Môže sa začať?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Už nezobrazovať</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Inicializuje sa Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Už nezobrazovať</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Zaostrenie Z vykoná referenčný posun. Uistite sa, že sa môže voľne pohybovať.
Môže sa začať?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>Aktuálna poloha Z sa použije ako neutrálna (nula). V prípade potreby ju upravte ručne.</translation>
    </message>
</context>
</TS>
