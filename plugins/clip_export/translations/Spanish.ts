<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Fotograma </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Compresión no válida</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>No se puede usar el compresor seleccionado. El tipo de medio puede ser incompatible.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>La exportación no pudo iniciarse o terminó de forma inesperada. Consulte el registro para más detalles.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Exportación incompleta</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n fotograma no llegó a tiempo y falta en el archivo: %1</numerusform>
            <numerusform>%n fotogramas no llegaron a tiempo y faltan en el archivo: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Exportación de vídeo</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Compresión de vídeo</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Calidad/tasa de bits</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Velocidad de fotogramas de destino</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotograma inicial</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotograma final</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Un clip solo se exporta con un operador delante de la pantalla.</translation>
    </message>
</context>
</TS>
