<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 contiene %2&#xa0;byte, más de los %3 permitidos</numerusform>
            <numerusform>%1 contiene %2&#xa0;bytes, más de los %3 permitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 supera el %2&#xa0;byte permitido</numerusform>
            <numerusform>%1 supera los %2&#xa0;bytes permitidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>una secuencia de escape en el byte %1 que no se puede decodificar</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>un valor Variant en el byte %1 que termina antes de su tipo</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>una «@» con escape en el byte %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>un valor Variant de tipo %1 en el byte %2, que la configuración no admite</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Nombre de archivo incorrecto</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Sin permiso para escribir el archivo o carácter(es) incorrecto(s) en los componentes del nombre de archivo.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Información sobre opciones de guardado individuales</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Ubicación: la carpeta en la que se guardan las imágenes fijas; elíjala con Examinar.

Nombre de archivo: hasta tres partes unidas en el orden que indique: el campo de código de barras o código QR, el campo de letras y números, y el campo de nombre con su número inicial de tres cifras. El orden 0 omite una parte; de 1 a 3 la convierten en la primera a la tercera parte. El número inicial vuelve a 001 cuando cambia el contenido del nombre. Las partes se unen automáticamente con «_». Los caracteres especiales no permitidos en un nombre de archivo se sustituyen por «_» y se notifican.

Formato de imagen: el tipo de archivo de las imágenes fijas y sus opciones.

Las dos casillas están desactivadas de forma predeterminada.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Configuración de guardado de archivos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Nombre de archivo (prefijo + número de 3 dígitos)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Letras | Números</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Número inicial:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Mostrar este diálogo después de la captura</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Crear carpeta de destino nueva a partir del nombre de archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>No se pudo restaurar la configuración anterior; los cambios realizados en las preferencias siguen vigentes.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>¡El número de imágenes debe ser mayor que 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>¡La duración debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>¡La duración no debe superar 24 h!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>¡El intervalo debe ser mayor que el tiempo de exposición!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>¡Duración demasiado corta o número de imágenes demasiado alto!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>¡Duración demasiado corta o intervalo demasiado largo!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Fotograma %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>El tema %1 no es válido: %2 (línea %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>El tema %1 no es válido: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>no se permiten declaraciones de tipo de documento ni entidades</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>el elemento raíz debe ser &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>elemento inesperado &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>el nombre de color «%1» no es un identificador</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>el color «%1» está definido dos veces</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>«%1» de «%2» no es un color</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>más de %1 colores</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>no define ningún color</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: la pantalla terminó, y el programa con ella.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo presentación</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Mostrar diálogos ocultos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Modo de servicio</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Cámara local</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Opciones de guardado</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Elementos de estilo</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Servicios adicionales</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>¡Para activar/desactivar el modo de servicio, reinicie la aplicación!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licencias ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Error: no se encontró el archivo de licencia en la ubicación de instalación.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Última sesión</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Perfiles de usuario</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Perfil de usuario: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Configuración del nombre de perfil</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Nombre del nuevo perfil:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>¿Contraseña del perfil protegido?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>¡No se pudo eliminar el perfil porque la contraseña es incorrecta!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>¡No se pudo eliminar el perfil!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>No se puede guardar %1: no se pueden escribir archivos de este tipo.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>La última sesión de %1 no se cerró correctamente. ¿Desea usar la configuración de la última sesión correcta? Si elige «No», la sesión usará la configuración más reciente.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Sobrescritura de la configuración</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>¡La configuración actual se sobrescribirá con los valores del perfil elegido!
Si desea conservarla, pulse «Cancelar»
y guárdela en un perfil nuevo.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Introduzca un nombre para el perfil.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nombre de perfil no puede contener «/» ni «\».</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Un nombre de perfil no puede empezar por un punto ni contener «..».</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>El nombre «%1» pertenece a la configuración de esta sesión; elija otro nombre.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>¡No se puede sobrescribir un perfil protegido!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>¿Contraseña del perfil?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Una contraseña de perfil solo puede contener letras, cifras y signos del juego de caracteres Latin-1. El perfil no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>La calidad de vídeo alta está activada. ¡La velocidad de fotogramas del vídeo puede bajar si no hay suficientes recursos de hardware!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Cambio de objetivo</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>¿Ha cambiado el objetivo? En ese caso, asegúrese de que esté seleccionada la calibración de objetivo adecuada.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Asegúrese de que se ha seleccionado la calibración correcta.
¿Continuar?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Se usará la calibración.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Ha establecido la calibración en: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Disparo único</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Error al tomar la imagen</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Error al tomar la imagen. ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Error al tomar la imagen. No se puede leer la imagen.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Formato de imagen no admitido. No se puede decodificar la imagen.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Error de decodificación</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Error al tomar la imagen. No se puede escribir la imagen.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Error al iniciar el time-lapse</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>¡No se puede iniciar el time-lapse porque el guardado automático no está activado!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>La cámara se apagó.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>Se perdió la conexión con el servidor de la cámara.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>La cámara ya no está disponible.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Error al tomar la imagen. La cámara no tomó la imagen fija.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Error al tomar la imagen. La cámara no tomó la imagen fija:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Time-lapse terminado</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>La serie de time-lapse terminó antes de su primera imagen fija. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>La serie de time-lapse terminó. %1
Imágenes fijas conservadas: %2 de %3 en %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%2 de %3 imágenes fijas tomadas)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Captura no iniciada</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>La platina no notificó que se había detenido en %1&#xa0;s tras el movimiento que le envió su campo; no se capturó nada.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Platina en marcha</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>No se puede escribir en la carpeta de datos %1: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Seleccione la cámara que desea usar. Se activa su conjunto de dispositivos y se inicia el vídeo en vivo.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Selección de cámara</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Seleccione la cámara que desea usar.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configuración de dispositivos</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 está fuera del intervalo de %2 a %3 y no se ha aceptado.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Escriba un número de %1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>«%1» no es un número entero y no se ha aceptado. Escriba uno de %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>«%1» no es un número con %2 decimales como máximo y no se ha aceptado. Escriba uno de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 no se ha aceptado.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>El separador decimal de este campo es «%1».</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>La cámara «%1» no está conectada. Se activará en cuanto se encuentre.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>No se puede iniciar el vídeo en vivo</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>No se puede detener el vídeo en vivo</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>La cámara no inició la imagen fija</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>La cámara no inició la grabación a cámara lenta</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>La cámara no inició la grabación</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 termina: lo pidió la señal %2.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 se cierra.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Terminado y conservado: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>No terminado: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Series de time-lapse interrumpidas: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>El programa no espera lo que no se terminó.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>El cierre no terminó en %1&#xa0;s: el programa termina sin él.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>No se pudo guardar la configuración de esta sesión (%1) ni conservarla para el próximo inicio: se ha perdido.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>No se pudo guardar la configuración de esta sesión (%1). Queda en %2, que el próximo inicio ofrece.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>No se pudo guardar la configuración de esta sesión.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>La configuración de esta sesión queda en %1, que el próximo inicio ofrece.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;byte</numerusform>
            <numerusform>%n&#xa0;bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Cambiar objetos</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Eliminar objetos</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Descripción: el texto que se guarda con la siguiente imagen</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Objetivo: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Lupa/Selección/Mano</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Grab./En vivo</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Ajustar a pantalla/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>En vivo (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>¡La velocidad de fotogramas actual puede estar limitada por el hardware!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>¡La velocidad de fotogramas actual puede estar limitada por el hardware! Establezca un límite de velocidad de fotogramas en Preferencias-&gt;Configuración de dispositivos para reducir el uso de CPU.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Hay una grabación en curso. ¿Seguro que desea salir de la aplicación? 
Se perderán todos los datos no guardados</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>¿Seguro que desea salir de la aplicación? 
Se perderán todas las mediciones y anotaciones existentes</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Cargando traducciones...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Creando gráficos...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Cargando complementos...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Inicializando cámaras y dispositivos...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizando...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Vídeo a cámara lenta</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>T. grab.</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Ralentización</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Duración máxima de grabación</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Indique la duración máxima en segundos de la grabación a cámara lenta.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Factor de ralentización del vídeo grabado</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Factor de ralentización del vídeo grabado respecto a la señal de la cámara. Es una alternativa a los fps de grabación. Ambos valores están relacionados.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;s</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>Si está marcado, la imagen se toma rápidamente del flujo en vivo en lugar de hacer un disparo de la cámara.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Grabación rápida sí/no</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Sin calibrar</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imágenes restantes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PELMORA ORVANTA</source>
        <translation>PELMORA ORVANTA</translation>
    </message>
</context>
<context>
    <name>TaGuiToolBarUi</name>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>Abrir / contraer barra de herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>No se puede leer el perfil de configuración: %1. La configuración actual sigue vigente.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>No se puede leer el perfil de configuración: %1. Esta sesión usa la configuración predeterminada y no reemplaza la guardada.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>No se puede crear el archivo de perfil: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>El perfil rechazado se conserva como %1.</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Área de trabajo. Sirve para ver y manipular imágenes.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Aquí solo se pueden mostrar archivos de imagen: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>El archivo está en otro ordenador (%1): aquí solo se muestran archivos de este ordenador.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>No se puede crear la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>No se puede bloquear la carpeta de datos %1 (%2) ni el archivo %3 que contiene (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Creado con: %1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>El programa se cerró antes de que la imagen fija tuviera nombre; se ha guardado como %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Error al guardar la imagen: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>La conversión Freetype devolvió una imagen nula</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Formato de imagen no admitido</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nombre de archivo no válido: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>El archivo %1 ya existe</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>La imagen de núcleo actual devolvió un proxy vacío</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>La imagen de núcleo actual completó una imagen proxy vacía</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Tiempo de espera agotado al añadir la imagen a la cola de guardado</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>las imágenes fijas que se están guardando</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>No terminado: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Imagen fija</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Vista de imagen dividida</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>No se puede componer la imagen exportada: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 no se muestra.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Incrustar las mediciones en la imagen fija</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (no empezado en %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (no terminado en %2&#xa0;s; se escribieron %3&#xa0;MB)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>No se puede leer ningún tema del estilo %1, por lo que los botones de herramientas se dibujan sin sus imágenes. El tema «%2» fue rechazado: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>La carpeta de estilos %1 no existe o no contiene estilos</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>La carpeta «themes» del estilo elegido %1 no existe o no contiene temas</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Expandir / contraer</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>No se puede grabar</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Grabación imposible o compresor seleccionado incompatible con el medio de la cámara.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>La grabación terminó. %1
El vídeo grabado hasta entonces se conserva en %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>La grabación terminó. %1
No se conservó ningún archivo de vídeo.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>La grabación terminó: %1.
El vídeo grabado hasta entonces se conserva en %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>La grabación terminó: %1.
No se conservó ningún archivo de vídeo.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>No se puede iniciar la grabación:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Área de trabajo. Sirve para ver y manipular imágenes.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>el disco informa de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>la ruta contiene demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>la escritura se interrumpió</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>el disco no permite este nombre o esta operación</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>el disco no admite esta operación</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>no hay bloqueos disponibles en el disco</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>el disco de red ya no conoce el archivo</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>el disco no respondió a tiempo</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>el dispositivo no está disponible</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>el sistema informa: %1 (error %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>el disco no admite bloqueos</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>El tamaño de imagen %1 x %2 está fuera del intervalo de 0 a %3&#xa0;píxeles por lado</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Una imagen de %1 x %2&#xa0;píxeles necesitaría %3&#xa0;bytes, más que el límite de %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>la codificación de la imagen ha fallado</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 se rechaza: sus píxeles llegan en %2 pasadas, más que las %3 que puede tener un archivo JPEG</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 se rechaza: sus píxeles están en %2 tiras o teselas, más que las %3 que puede tener un archivo TIFF</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 está mal formado: su primer directorio empieza dentro de su cabecera</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 está mal formado: un tamaño de su imagen está dentro de su primer directorio</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Tipo de muestra %1 no admitido en el archivo de imagen</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>sus %1 x %2&#xa0;píxeles (%3&#xa0;píxeles) superan los %4&#xa0;píxeles que puede tener un archivo de imagen</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>No se puede convertir una imagen de %1 bits</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 se rechaza: los metadatos que se deben omitir están en más de %2 lugares separados</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 se rechaza: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 está mal formado o truncado</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 no es un archivo de imagen de un formato conocido</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>El formato de %1 (%2) no se puede leer</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>sus %1 x %2&#xa0;píxeles ocupan %3&#xa0;bytes, más que los %4&#xa0;bytes que puede ocupar un archivo de imagen</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>la lectura de sus %1 x %2&#xa0;píxeles ocupa %3&#xa0;bytes de memoria a la vez, más que los %4&#xa0;bytes que puede ocupar la lectura de un archivo de imagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 se rechaza: sus píxeles comprimidos se descomprimen en más del %2&#xa0;byte que necesitan sus filas</numerusform>
            <numerusform>%1 se rechaza: sus píxeles comprimidos se descomprimen en más de los %2&#xa0;bytes que necesitan sus filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 se rechaza: sus píxeles codificados ocupan más del %2&#xa0;byte que puede necesitar una imagen de su tamaño</numerusform>
            <numerusform>%1 se rechaza: sus píxeles codificados ocupan más de los %2&#xa0;bytes que puede necesitar una imagen de su tamaño</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 se rechaza: además de sus píxeles contiene más del %2&#xa0;byte que un archivo de imagen puede contener además de ellos</numerusform>
            <numerusform>%1 se rechaza: además de sus píxeles contiene más de los %2&#xa0;bytes que un archivo de imagen puede contener además de ellos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 está mal formado: el tipo de uno de sus bloques no consta de cuatro letras</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 es un BMP comprimido de una manera que este programa no lee</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 es un BMP de %2 bits por píxel, que este programa no lee</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 está mal formado: sus píxeles comprimidos van más allá de las filas de su imagen</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Crear objeto</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Cambiar objeto</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>su decodificador respondió más allá de la imagen que declaró</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 se rechaza: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>ocupó más tiempo de procesador del que necesita una imagen de su tamaño</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>su decodificador terminó de forma anómala</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>ocupó más memoria de la que necesita una imagen de su tamaño</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>No se puede leer %1: no se puede iniciar el decodificador de imágenes %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Se canceló la lectura de %1</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>su lectura no avanzó durante %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 no se leyó: su decodificador fue terminado a la fuerza desde fuera del programa (por el operador, o por el sistema al faltar memoria)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (fotogramas perdidos: %2 de %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (no terminado en %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 se rechaza: contiene %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>contiene el byte de control 0x%1 en la posición %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>no contiene ninguna línea de la forma «[group]» o «key=value»</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 no es un perfil de configuración (archivo INI): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 no es un perfil de configuración (archivo INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>No se puede escribir una copia de trabajo de %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>No se puede escribir el perfil de configuración %1: el archivo escrito está incompleto (¿está lleno el disco?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 contiene más de %2&#xa0;byte</numerusform>
            <numerusform>%1 contiene más de %2&#xa0;bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Texto XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 se rechaza: documento anidado demasiado profundamente (elementos anidados a más de %2 niveles, línea %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 se rechaza: contiene una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>más de %1 elementos, comentarios e instrucciones de procesamiento</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un elemento con más de %1 atributos</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>un elemento cuyos nombres de atributo necesitan más de %1 comparaciones de caracteres para distinguirse</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>atributos cuyos nombres necesitan en total más de %1 comparaciones de caracteres para distinguirse</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>más de %1 atributos</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 se rechaza: documento demasiado extenso (%2, línea %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>«%1...» (un nombre de %2 caracteres)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 se rechaza: declara la codificación %2 (el XML se lee en UTF-8, US-ASCII o ISO-8859-1, o en UTF-16 con marca de orden de bytes, y solo en la codificación en que están escritos sus bytes)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bytes que no son %1 válido</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 no es XML bien formado (línea %2, columna %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> ya está en ejecución.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Creando ventana principal...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 no se inicia: no puede asegurar que ningún otro %1 use su carpeta de datos al mismo tiempo.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
El programa funciona, pero la configuración de esta sesión no se puede guardar y no se puede escribir nada en el registro.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 no se inicia: no puede conectar con la pantalla %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 no se inicia: no se indica ninguna pantalla en la que mostrar su ventana (DISPLAY no está definido).</translation>
    </message>
</context>
</TS>
