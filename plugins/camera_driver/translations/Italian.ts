<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Bilanciamento del bianco auto</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Se attivato, sulla telecamera è attivo il bilanciamento automatico del bianco.</translation>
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
        <translation>Ciano - Rosso</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Verde</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Giallo - Blu</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Riduz. rumore</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione auto</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Esposizione (modalità esperto)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Tempo di esposizione auto</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Vista oculare</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Tempo di esposizione (modalità esperto)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipetta bilanciamento del grigio</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipetta bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipetta bilanciamento del nero</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Reset auto</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Ripristino modalità esperto</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Telecamera di rete</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Il server della telecamera %1 invia già l&apos;immagine live a un altro programma desktop: la riceve un solo programma alla volta. Chiudere la telecamera di rete nell&apos;altro programma, quindi scegliere di nuovo questa telecamera in «Configurazione dispositivi».</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Impossibile fermare il video live</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>La connessione al server della telecamera è stata persa</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Nessuna telecamera attiva</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>La telecamera ha rifiutato l&apos;immagine fissa</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>Il server della telecamera %1 non ha uno schermo su cui mostrare l&apos;immagine: è stato avviato senza una sessione desktop. L&apos;immagine è mostrata solo qui.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Il server della telecamera %1 non mostra l&apos;immagine sul suo schermo: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Il server della telecamera %1 non riesce ad aprire il suo schermo per mostrarvi l&apos;immagine. Il log del server ne indica il motivo.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Lo schermo del server della telecamera %1 è terminato: l&apos;immagine non vi è più mostrata. La telecamera continua a funzionare.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>La finestra che mostrava l&apos;immagine sullo schermo del server della telecamera %1 è terminata: l&apos;immagine non vi è più mostrata. La telecamera continua a funzionare.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Nessun file è stato impostato per la registrazione</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Il video live non è in corso</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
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
        <translation>Seleziona la rete in cui cercare le telecamere di rete.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Selezione rete</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Usa visualizzazione remota</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Commuta visualizzazione remota</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Attiva/disattiva l&apos;anteprima della telecamera sulla macchina remota</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualità di streaming</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Selettore qualità di streaming</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Seleziona la qualità di streaming delle telecamere di rete</translation>
    </message>
</context>
</TS>
