<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Selección del puerto COM</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Número de puerto:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Dispositivo de escaneo Prior no encontrado en el puerto %1.
Pruebe otro puerto o cancele la conexión.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Dispositivo de escaneo Prior no encontrado</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Configure %1/ScanPort con el puerto del controlador Prior.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Inicializando platina</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>La platina XY va a realizar el recorrido de referencia. Asegúrese de que la platina pueda moverse libremente.
¿Desea iniciarlo?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Inicializando Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>El enfoque Z va a realizar el recorrido de referencia. Asegúrese de que pueda moverse libremente.
¿Desea iniciarlo?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>La posición Z actual se usará como neutra (cero). Ajústela manualmente si es necesario.</translation>
    </message>
</context>
</TS>
