<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Scansione in corso</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Scansione già in corso</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Spostamento XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Timeout di %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Decodifica immagine</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Immagine richiesta troppo grande (oltre %1&#xa0;MPix). Impossibile crearla</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Impossibile creare l’immagine mosaico di %1 x %2&#xa0;pixel: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>Il tavolino è ancora in movimento. Avviare la scansione quando si sarà fermato.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Spostamento XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>Scansione XY</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Nessuna telecamera attiva</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>La telecamera non è in vista live</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Nessun accessorio trovato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Nessun accesso alla telecamera</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Parametro di scansione errato</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Impossibile ottenere dalla telecamera la dimensione attuale dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>L&apos;obiettivo attuale %0 non è calibrato. Seleziona un obiettivo calibrato o esegui la calibrazione.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Non attivato</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>Tavolino XY non attivato. Usa lo strumento XY per attivare il tavolino o portarlo in posizione di riferimento prima di usare lo strumento.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Impossibile avviare</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Il comando «%0» ha restituito un errore. Ripetere il comando?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Una scansione ha al massimo %1 colonne.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Una scansione ha al massimo %1 righe.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>Dall&apos;angolo in alto a sinistra a X&#xa0;=&#xa0;%1&#xa0;µm fino alla fine della corsa del tavolino a X&#xa0;=&#xa0;%2&#xa0;µm non c&apos;è spazio per altre colonne di %3&#xa0;µm con una sovrapposizione del %4&#xa0;%. Per avere più colonne, imposta l&apos;angolo in alto a sinistra più lontano da quell&apos;estremità.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>Dall&apos;angolo in alto a sinistra a Y&#xa0;=&#xa0;%1&#xa0;µm fino alla fine della corsa del tavolino a Y&#xa0;=&#xa0;%2&#xa0;µm non c&apos;è spazio per altre righe di %3&#xa0;µm con una sovrapposizione del %4&#xa0;%. Per avere più righe, imposta l&apos;angolo in alto a sinistra più lontano da quell&apos;estremità.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Giunture morbide</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Anti-vignettatura</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Automazione dispositivi</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Numero di righe</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Numero di righe della scansione</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Numero di colonne</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Numero di colonne della scansione</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Margini di sovrapposizione</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Margini di sovrapposizione tra riquadri vicini.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Usa giunture fuse</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>I margini sovrapposti tra riquadri vicini vengono fusi per ottenere giunture uniformi.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Usa correzione vignettatura per le immagini</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Se selezionato, la correzione della vignettatura viene applicata a ogni istantanea. Può compensare le differenze di luminosità tra i bordi e il centro di un&apos;immagine.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Pos. attuale in alto a sinistra</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Imposta la posizione attuale come angolo in alto a sinistra per la scansione XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Pos. attuale in basso a destra</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Imposta la posizione attuale come angolo in basso a destra per la scansione XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>Tavolino XY 
 non attivato.</translation>
    </message>
</context>
</TS>
