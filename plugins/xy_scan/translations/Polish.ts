<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Skanowanie w toku</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Skanowanie już trwa</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Ruch XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Przekroczono limit czasu: %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Dekodowanie obrazu</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Ujęcie</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Żądany obraz jest zbyt duży (ponad %1&#xa0;MPix). Nie można go utworzyć</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Nie można utworzyć obrazu mozaiki o rozmiarze %1 x %2&#xa0;pikseli: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>Stolik jest jeszcze w ruchu. Uruchom skanowanie, gdy się zatrzyma.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Ruch XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Ujęcie</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>Skan XY</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Brak aktywnej kamery</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>Kamera nie jest w trybie podglądu na żywo</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Nie znaleziono akcesoriów</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Brak dostępu do kamery</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Nieprawidłowy parametr skanowania</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Nie można pobrać z kamery bieżącego rozmiaru obrazu.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>Bieżący obiektyw %0 nie jest skalibrowany. Wybierz skalibrowany obiektyw lub wykonaj kalibrację.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Nieaktywny</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>Stolik XY nie jest aktywny. Przed użyciem narzędzia aktywuj stolik lub wykonaj bazowanie za pomocą narzędzia XY.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Nie można uruchomić</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Polecenie „%0” zwróciło błąd. Powtórzyć polecenie?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Skan ma najwyżej %1 kolumn.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Skan ma najwyżej %1 wierszy.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Od lewego górnego narożnika przy X&#xa0;=&#xa0;%1&#xa0;µm do końca zakresu ruchu stolika przy X&#xa0;=&#xa0;%2&#xa0;µm nie ma miejsca na kolejne kolumny o szerokości %3&#xa0;µm przy nakładaniu %4&#xa0;%. Aby uzyskać więcej kolumn, ustaw lewy górny narożnik dalej od tego końca.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Od lewego górnego narożnika przy Y&#xa0;=&#xa0;%1&#xa0;µm do końca zakresu ruchu stolika przy Y&#xa0;=&#xa0;%2&#xa0;µm nie ma miejsca na kolejne wiersze o wysokości %3&#xa0;µm przy nakładaniu %4&#xa0;%. Aby uzyskać więcej wierszy, ustaw lewy górny narożnik dalej od tego końca.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Nakładanie</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Gładkie szwy</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Korekcja winiety</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Automatyzacja urządzeń</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Liczba wierszy</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Liczba wierszy skanu</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Liczba kolumn</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Liczba kolumn skanu</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Marginesy nakładania</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Nakładające się marginesy sąsiednich kafelków.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Użyj płynnych szwów</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Nakładające się marginesy sąsiednich kafelków są łączone płynnie, aby uzyskać gładkie szwy.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Użyj korekcji winietowania obrazów</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Gdy zaznaczone, do każdego ujęcia stosowana jest korekcja winietowania. Może ona wyrównać różnice jasności między krawędziami a środkiem obrazu.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Bież. poz. jako lewy górny</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Ustawia bieżącą pozycję jako lewy górny narożnik skanowania XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Bież. poz. jako prawy dolny</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Ustawia bieżącą pozycję jako prawy dolny narożnik skanowania XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>Stolik XY 
 nieaktywny.</translation>
    </message>
</context>
</TS>
