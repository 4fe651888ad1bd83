<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Microscopio simulado</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>portaobjetos de muestra</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Estadísticas de la muestra simulada</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Informe estadístico</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Impreso el %1 con %2 %3 de %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Inspección de la muestra simulada</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>La carta de prueba de abajo va dentro de la plantilla; la imagen de la cámara que le sigue es lo que el microscopio simulado muestra ahora, con las mediciones dibujadas por el operador.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>La imagen fija se tomó mediante el conjunto de dispositivos de la cámara simulada y se calibró con la escala del objetivo. En el editor de imágenes se dibujaron una línea y un rectángulo; el bloque del informe de arriba muestra la misma imagen girada un cuarto de vuelta y sin ellos.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Cada bloque se dispone en páginas A4 con el ancho de página de la plantilla; un bloque que no cabe debajo del anterior comienza la página siguiente.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>El encabezado, el pie de página y los números de página se repiten en cada página. Las etiquetas del encabezado y del primer bloque de texto se sustituyen al imprimir el informe, de modo que una plantilla impresa mañana muestra la fecha de mañana.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Las imágenes de una plantilla se leen solo de la propia plantilla o de archivos normales, y nunca por encima de 100 megapíxeles.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Informe de inspección</translation>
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
