<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Fotogramma </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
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
    <message>
        <source>Invalid compression</source>
        <translation>Compressione non valida</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Impossibile usare il compressore selezionato. Il tipo di supporto potrebbe essere incompatibile.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>L&apos;esportazione non si è avviata o si è interrotta in modo imprevisto. Consulta il log per i dettagli.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Esportazione incompleta</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n fotogramma non è arrivato in tempo e manca nel file: %1</numerusform>
            <numerusform>%n fotogrammi non sono arrivati in tempo e mancano nel file: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Esportazione video</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Compressione video</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Qualità/bitrate</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Frequenza fotogrammi di destinazione</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotogramma iniziale</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotogramma finale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Un clip viene esportato solo con un operatore davanti allo schermo.</translation>
    </message>
</context>
</TS>
