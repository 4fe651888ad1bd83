<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Escaneo en curso</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Escaneo ya en curso</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Movimiento XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Tiempo de espera agotado de %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Decodificación de imagen</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Imagen solicitada demasiado grande (más de %1&#xa0;MPix). No se puede crear</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>No se puede crear la imagen de mosaico de %1 x %2&#xa0;píxeles: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>La platina aún está en camino. Inicie el escaneo cuando se haya detenido.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Movimiento XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>Escaneo XY</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Ninguna cámara activa</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>La cámara no está en vista en vivo</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>No se encontraron accesorios</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Sin acceso a la cámara</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Parámetro de escaneo incorrecto</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>No se puede obtener de la cámara el tamaño de imagen actual.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>El objetivo actual %0 no está calibrado. Seleccione un objetivo calibrado o calibre.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>No activado</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>Platina XY no activada. Use la herramienta XY para activar la platina o llevarla a la posición de referencia antes de usar la herramienta.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>No se puede iniciar</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>El comando «%0» devolvió un error. ¿Repetir el comando?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Un escaneo tiene como máximo %1 columnas.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Un escaneo tiene como máximo %1 filas.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Desde la esquina superior izquierda en X&#xa0;=&#xa0;%1&#xa0;µm hasta el final del recorrido de la platina en X&#xa0;=&#xa0;%2&#xa0;µm no queda espacio para más columnas de %3&#xa0;µm con un solapamiento del %4&#xa0;%. Para tener más columnas, sitúe la esquina superior izquierda más lejos de ese extremo.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Desde la esquina superior izquierda en Y&#xa0;=&#xa0;%1&#xa0;µm hasta el final del recorrido de la platina en Y&#xa0;=&#xa0;%2&#xa0;µm no queda espacio para más filas de %3&#xa0;µm con un solapamiento del %4&#xa0;%. Para tener más filas, sitúe la esquina superior izquierda más lejos de ese extremo.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Solapamiento</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Uniones suaves</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Corregir viñeteado</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Automatización de dispositivos</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Número de filas del escaneo</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Número de columnas del escaneo</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Márgenes de superposición</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Márgenes de superposición entre teselas vecinas.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Usar uniones fusionadas</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Los márgenes superpuestos entre teselas vecinas se fusionan para lograr uniones suaves.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Usar corrección de viñeteado en las imágenes</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Si se selecciona, se aplica la corrección de viñeteado a cada instantánea. Puede compensar las diferencias de luminosidad entre los bordes y el centro de una imagen.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Pos. actual como sup. izq.</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Establece la posición actual como esquina superior izquierda del escaneo XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Inferior derecha</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Pos. actual como inf. der.</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Establece la posición actual como esquina inferior derecha del escaneo XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>Platina XY 
 no activada.</translation>
    </message>
</context>
</TS>
