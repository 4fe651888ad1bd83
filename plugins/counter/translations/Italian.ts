<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>Il colore del contatore resta invariato.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Usa griglia</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Usa la griglia per separare i contatori</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Se la griglia è visibile, i contatori vengono creati e aggiornati per ogni cella della griglia.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>selettore colore</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Selettore colore</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% del totale</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Elimina l&apos;intero contatore</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pz.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>La calibrazione è cambiata. I contatori esistenti non corrispondono più alla griglia.
 Eliminare i contatori?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>I contatori vengono mantenuti. L&apos;impostazione «%1» del gruppo «%2» impostata su true li elimina senza chiedere.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
</context>
</TS>
