<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>Farba počítadla zostáva nezmenená.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Veľkosť písma</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Šírka obrysu</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Použiť mriežku</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Oddeľuje počítadlá podľa buniek mriežky</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Ak je mriežka viditeľná, počítadlá sa vytvárajú a aktualizujú pre každú bunku mriežky.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>výber farby</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Výber farby</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% z celku</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Odstrániť celé počítadlo</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>ks</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>Kalibrácia sa zmenila. Existujúce počítadlá už nebudú zodpovedať mriežke.
 Odstrániť počítadlá?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Ponechať</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Túto správu už nezobrazovať</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Počítadlá sa ponechajú. Nastavenie „%1“ skupiny „%2“ s hodnotou true ich odstráni bez opýtania.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
</context>
</TS>
