<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Wybór numeru portu COM</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Numer portu:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Nie znaleziono urządzenia skanującego Prior na porcie %1.
Spróbuj innego portu lub przerwij połączenie.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Nie znaleziono urządzenia skanującego Prior</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Ustaw %1/ScanPort na port sterownika Prior.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>Aktywacja stolika Prior</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>Stolik XY wykona za chwilę bazowanie. Upewnij się, że stolik może się swobodnie poruszać.
Czy rozpocząć?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Inicjalizacja stolika</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>Aktywacja osi Z</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Ogniskowanie Z wykona za chwilę bazowanie. Upewnij się, że może się swobodnie poruszać.
Czy rozpocząć?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>Bieżąca pozycja Z zostanie użyta jako punkt zerowy. W razie potrzeby ustaw ją ręcznie.</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Inicjalizacja osi Z</translation>
    </message>
</context>
</TS>
