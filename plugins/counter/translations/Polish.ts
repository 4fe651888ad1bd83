<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>Kolor licznika pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;piks.</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Użyj siatki</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Oddziela liczniki według siatki</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Gdy siatka jest widoczna, liczniki są tworzone i uzupełniane osobno w każdej komórce siatki.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>wybór koloru</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Wybór koloru</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% całości</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Usuń cały licznik</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>Kalibracja uległa zmianie. Istniejące liczniki nie pasują już do siatki.
 Usunąć liczniki?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Liczniki zostają zachowane. Ustawienie „%1” w grupie „%2” o wartości true usuwa je bez pytania.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
</context>
</TS>
