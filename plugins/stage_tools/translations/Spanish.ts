<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Calibración correcta</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Calibración de la platina finalizada.
¿Redefinir la calibración del objetivo seleccionado?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Blanco cálido</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>Platina XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inic.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>No se pudo establecer la calibración</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>No se pudo activar el dispositivo.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>La platina rechazó el movimiento: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>La platina no notificó el final de su movimiento en %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>La cámara no mostró ninguna imagen en vivo de la platina detenida en %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>La platina XY está apagada o ya no está conectada.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>La cámara no dio ninguna imagen en vivo de la que tomar el patrón.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>No se pudo tomar el patrón del centro de la imagen en vivo de %1&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Tras el movimiento de la platina de %1 la imagen en vivo solo se desplazó %2&#xa0;píxeles; se necesitan al menos %3&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Tras el movimiento de la platina de %1 el área de búsqueda del patrón sale de la imagen en vivo de %2&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Tras el movimiento de la platina de %1 no se encontró el patrón en la imagen en vivo (coincidencia %2, se necesita al menos %3). Puede que la muestra tenga muy poca estructura o esté desenfocada.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>La platina no indicó dónde estaba antes de su movimiento de %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>La platina está en %1&#xa0;=&#xa0;%2&#xa0;µm. La calibración la movería a %3&#xa0;µm, más allá del final de su recorrido en %4&#xa0;µm. Aleje la platina al menos %5&#xa0;µm de ese extremo y vuelva a calibrar.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>La platina está en X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. La calibración la movería a X&#xa0;=&#xa0;%3&#xa0;µm e Y&#xa0;=&#xa0;%4&#xa0;µm, más allá de los extremos de su recorrido en X&#xa0;=&#xa0;%5&#xa0;µm e Y&#xa0;=&#xa0;%6&#xa0;µm. Aleje la platina al menos %7&#xa0;µm del extremo en X y al menos %8&#xa0;µm del extremo en Y y vuelva a calibrar.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>El movimiento de la platina de %1 se interrumpió en X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>El movimiento de la platina de %1 recorrió %2&#xa0;µm y terminó en X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>La platina se mueve a la velocidad que marca su control deslizante. Devuelva el control deslizante al centro y vuelva a calibrar.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Antes del movimiento de la platina de %1 no se pudo tomar el patrón de la imagen en vivo de %2&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Los movimientos de la platina de %1 y de %2 desplazaron la imagen en vivo %3 y %4&#xa0;píxeles; una platina que se detiene cuando lo notifica y se mueve como informa da dos desplazamientos que difieren como máximo %5&#xa0;píxeles.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>La imagen en vivo seguía moviéndose %1&#xa0;s después de que la platina notificara que se había detenido.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>La calibración está moviendo la platina. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>La platina se mueve a la velocidad ajustada con su control deslizante. Deténgala y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>La platina se está moviendo, pero no hacia un destino fijado aquí. Vuelva a intentarlo cuando esté detenida.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>El eje Z se mueve a la velocidad ajustada con su control deslizante. Deténgalo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>El eje Z se está moviendo, pero no hacia un destino fijado aquí. Vuelva a intentarlo cuando esté detenido.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>La platina no ha aceptado el destino X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>El eje Z no ha aceptado el destino %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>La platina se dirige a su posición de referencia («Origen»). Vuelva a intentarlo cuando esté detenida.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>El eje Z se dirige a su posición de referencia («Origen»). Vuelva a intentarlo cuando esté detenido.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>La cámara está tomando una imagen fija o grabando un vídeo. Vuelva a calibrar cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStageUi</name>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Modo básico</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Modo de control básico.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Modo de control avanzado</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Mover en X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Mueve la platina en X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Mover en Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Mueve la platina en Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Restablecer XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Activa la platina XY y la lleva a la posición de referencia.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Crear calibración</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Crea una nueva calibración de objetivo con la platina XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Posición Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Mover en Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Mueve la platina en Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Restablecer Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Activa el eje Z y lo lleva a la posición de referencia.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Ir a posición 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va a la posición predefinida 1. Para definir la posición, pulse el botón «S» y luego este botón.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Ir a posición 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va a la posición predefinida 2. Para definir la posición, pulse el botón «S» y luego este botón.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Ir a posición 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va a la posición predefinida 3. Para definir la posición, pulse el botón «S» y luego este botón.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Ir al centro</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Va al centro de toda el área de la platina XY. Esta posición es fija y no se puede ajustar.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Guardar posición actual como 1, 2 o 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Para guardar la posición actual, pulse este botón y luego el botón 1, 2 o 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Vel. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Velocidad X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Velocidad X en µm/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Pos. X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Ir a posición X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Invertir eje X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Si está marcado, los valores y la velocidad del eje X se invierten.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Pos. X actual</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Posición X actual</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Vel. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Velocidad Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Velocidad Y en µm/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Pos. Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Ir a posición Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Invertir eje Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Si está marcado, los valores y la velocidad del eje Y se invierten.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Pos. Y actual</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Posición Y actual</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Detener XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Detiene el movimiento en X e Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Parada inmediata XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Detiene inmediatamente el movimiento en XY. Puede causar un error de posición.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Vel. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Velocidad Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Velocidad Z en µm/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Pos. Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Ir a posición Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Pos. Z actual</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Posición Z actual</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Detener Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Detiene el movimiento en Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Parada inmediata Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Detiene inmediatamente el movimiento en Z. Puede causar un error de posición.</translation>
    </message>
</context>
</TS>
