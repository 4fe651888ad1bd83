<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Prebieha skenovanie</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Skenovanie už bolo spustené</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Posun v XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Časový limit vypršal: %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Dekódovanie obrazu</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Snímka obrazu</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Požadovaný obraz je príliš veľký (viac ako %1&#xa0;MPix). Nedá sa vytvoriť</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Nie je možné vytvoriť obraz mozaiky s rozmerom %1 x %2&#xa0;pixelov: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>Stolík je ešte v pohybe. Spustite skenovanie, keď zastane.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Posun XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakanie</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY sken</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Žiadna aktívna kamera</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>Kamera nie je v živom zobrazení</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Nenašlo sa žiadne príslušenstvo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Žiadny prístup ku kamere</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Nesprávny parameter skenovania</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Aktuálnu veľkosť obrazu z kamery nemožno zistiť.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>Aktuálny objektív %0 nie je kalibrovaný. Vyberte kalibrovaný objektív alebo vykonajte kalibráciu.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Neaktivované</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>Stolík XY nie je aktivovaný. Pred použitím nástroja stolík aktivujte alebo nechajte vykonať referenčný posun pomocou nástroja XY.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Nedá sa spustiť</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Príkaz „%0“ vrátil chybu. Zopakovať príkaz?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Skenovanie má najviac %1 stĺpcov.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Skenovanie má najviac %1 riadkov.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Od ľavého horného rohu pri X&#xa0;=&#xa0;%1&#xa0;µm po koniec dráhy stolíka pri X&#xa0;=&#xa0;%2&#xa0;µm už nie je miesto pre ďalšie stĺpce po %3&#xa0;µm pri prekrytí %4&#xa0;%. Pre viac stĺpcov nastavte ľavý horný roh ďalej od tohto konca.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Od ľavého horného rohu pri Y&#xa0;=&#xa0;%1&#xa0;µm po koniec dráhy stolíka pri Y&#xa0;=&#xa0;%2&#xa0;µm už nie je miesto pre ďalšie riadky po %3&#xa0;µm pri prekrytí %4&#xa0;%. Pre viac riadkov nastavte ľavý horný roh ďalej od tohto konca.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Riadky</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Stĺpce</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Prekrytie</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Hladké švy</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Korekcia vinetácie</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Automatizácia zariadení</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Počet riadkov</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Počet riadkov skenovania</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Počet stĺpcov</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Počet stĺpcov skenovania</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Prekrývanie okrajov</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Prekrývanie okrajov susedných dlaždíc.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Prelínať švy</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Prekrývajúce sa okraje susedných dlaždíc sa prelínajú, aby vznikli hladké švy.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Korekcia vinetácie obrazov</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Ak je vybrané, na každú snímku sa použije korekcia vinetácie. Tá vyrovná rozdiely jasu medzi okrajmi a stredom obrazu.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Ľavý horný roh</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Akt. poloha ako ľavý horný</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Nastaví aktuálnu polohu ako ľavý horný roh skenovania XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Pravý dolný roh</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Akt. poloha ako pravý dolný</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Nastaví aktuálnu polohu ako pravý dolný roh skenovania XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>Stolík XY 
 nie je aktivovaný.</translation>
    </message>
</context>
</TS>
