<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Selezione porta COM</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Numero di porta:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Dispositivo di scansione Prior non trovato sulla porta %1.
Prova un&apos;altra porta o interrompi la connessione.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Dispositivo di scansione Prior non trovato</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Imposta %1/ScanPort sulla porta del controller Prior.</translation>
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
        <translation>Inizializzazione tavolino</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>Il tavolino XY sta per eseguire la corsa di riferimento. Assicurati che il tavolino possa muoversi liberamente.
Avviare?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Non mostrare più</translation>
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
        <translation>Inizializzazione Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>La messa a fuoco Z sta per eseguire la corsa di riferimento. Assicurati che possa muoversi liberamente.
Avviare?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>La posizione Z attuale sarà usata come neutra (zero). Regola manualmente se necessario.</translation>
    </message>
</context>
</TS>
