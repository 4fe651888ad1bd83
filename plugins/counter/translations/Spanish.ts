<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>El color del contador no cambia.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>Por cuadrícula</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Usa la cuadrícula para separar los contadores</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Si la cuadrícula está visible, los contadores se crean y actualizan por celda de la cuadrícula.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>selector de color</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Selector de color</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% del total</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Eliminar todo el contador</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>La calibración ha cambiado. Los contadores existentes ya no corresponden a la cuadrícula.
 ¿Eliminar los contadores?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Los contadores se conservan. El ajuste «%1» del grupo «%2» con valor true los elimina sin preguntar.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
</context>
</TS>
