<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance de color</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Si se activa, el balance de blancos automático de la cámara estará activo.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Cian - Rojo</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Verde</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Amarillo - Azul</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Exposición (modo experto)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Tiempo de exposición automático</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Vista ocular</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Tiempo de exposición (modo experto)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipeta de balance de grises</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipeta de balance de blancos</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipeta de balance de negros</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Restablecer auto</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Restablecer modo experto</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Cámara de red</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>El servidor de cámara %1 ya envía su imagen en vivo a otro programa de escritorio: solo un programa a la vez la recibe. Cierre la cámara de red en el otro programa y vuelva a elegir esta cámara en «Configuración de dispositivos».</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>No se puede detener el vídeo en vivo</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>Se perdió la conexión con el servidor de la cámara</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>No hay ninguna cámara activa</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>La cámara rechazó la imagen fija</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>El servidor de cámara %1 no tiene pantalla en la que mostrar la imagen: se inició sin una sesión de escritorio. La imagen solo se muestra aquí.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>El servidor de cámara %1 no muestra la imagen en su pantalla: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>El servidor de cámara %1 no puede abrir su pantalla para mostrar allí la imagen. El registro del servidor indica el motivo.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>La pantalla del servidor de cámara %1 terminó: la imagen ya no se muestra allí. La cámara sigue funcionando.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>La ventana que mostraba la imagen en la pantalla del servidor de cámara %1 terminó: la imagen ya no se muestra allí. La cámara sigue funcionando.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>No se ha establecido ningún archivo para la grabación</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>El vídeo en vivo no está en marcha</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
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
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Seleccione la red en la que buscar cámaras de red.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Selección de red</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Usar pantalla remota</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Cambiar pantalla remota</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Activar/desactivar la vista previa de la cámara en el equipo remoto</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Calidad de streaming</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Selector de calidad de streaming</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Seleccionar la calidad de streaming de las cámaras de red</translation>
    </message>
</context>
</TS>
