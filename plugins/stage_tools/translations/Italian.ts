<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Calibrazione riuscita</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Calibrazione del tavolino terminata.
Ridefinire la calibrazione per l’obiettivo selezionato?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Illumina­zione</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Bianco caldo</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>Tavolino XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Calibrazione non riuscita</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Impossibile impostare la calibrazione</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Attivazione del dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>Il tavolino ha rifiutato lo spostamento: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>Il tavolino non ha segnalato la fine dello spostamento entro %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>La telecamera non ha mostrato alcuna immagine live del tavolino fermo entro %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>Il tavolino XY è spento o non è più collegato.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>La telecamera non ha fornito alcuna immagine live da cui prendere il modello.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Non è stato possibile prendere il modello dal centro dell&apos;immagine live di %1&#xa0;pixel.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Dopo lo spostamento del tavolino di %1 l&apos;immagine live si è spostata solo di %2&#xa0;pixel; ne servono almeno %3.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Dopo lo spostamento del tavolino di %1 l&apos;area di ricerca del modello esce dall&apos;immagine live di %2&#xa0;pixel.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Dopo lo spostamento del tavolino di %1 il modello non è stato trovato nell&apos;immagine live (corrispondenza %2, ne serve almeno %3). Forse il campione mostra troppo poca struttura o non è a fuoco.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>Il tavolino non ha indicato dove si trovava prima dello spostamento di %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>Il tavolino si trova a %1&#xa0;=&#xa0;%2&#xa0;µm. La calibrazione lo sposterebbe a %3&#xa0;µm, oltre la fine della sua corsa a %4&#xa0;µm. Allontanare il tavolino di almeno %5&#xa0;µm da quell&apos;estremità e ripetere la calibrazione.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>Il tavolino si trova a X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. La calibrazione lo sposterebbe a X&#xa0;=&#xa0;%3&#xa0;µm e Y&#xa0;=&#xa0;%4&#xa0;µm, oltre le estremità della sua corsa a X&#xa0;=&#xa0;%5&#xa0;µm e Y&#xa0;=&#xa0;%6&#xa0;µm. Allontanare il tavolino di almeno %7&#xa0;µm dall&apos;estremità in X e di almeno %8&#xa0;µm dall&apos;estremità in Y e ripetere la calibrazione.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Lo spostamento del tavolino di %1 è stato interrotto a X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Lo spostamento del tavolino di %1 ha percorso %2&#xa0;µm e si è concluso a X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>Il tavolino si muove alla velocità impostata dal suo cursore. Riportare il cursore al centro, poi ripetere la calibrazione.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Prima dello spostamento del tavolino di %1 non è stato possibile prendere il modello dall&apos;immagine live di %2&#xa0;pixel.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Gli spostamenti del tavolino di %1 e di %2 hanno spostato l&apos;immagine live di %3 e %4&#xa0;pixel; un tavolino che si ferma quando lo segnala e si muove come riporta dà due spostamenti distanti al massimo %5&#xa0;pixel.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>L&apos;immagine live si muoveva ancora %1&#xa0;s dopo che il tavolino aveva segnalato di essersi fermato.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>La calibrazione sta muovendo il tavolino. Riprovare quando è terminata.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Il tavolino si muove alla velocità impostata con il suo cursore. Fermarlo, quindi riprovare.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Il tavolino si sta muovendo, ma non verso una destinazione impostata qui. Riprovare quando è fermo.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>L&apos;asse Z si muove alla velocità impostata con il suo cursore. Fermarlo, quindi riprovare.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>L&apos;asse Z si sta muovendo, ma non verso una destinazione impostata qui. Riprovare quando è fermo.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>Il tavolino non ha accettato la destinazione X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>L&apos;asse Z non ha accettato la destinazione %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Il tavolino sta raggiungendo la posizione di riferimento («Home»). Riprovare quando è fermo.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>L&apos;asse Z sta raggiungendo la posizione di riferimento («Home»). Riprovare quando è fermo.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>La telecamera sta acquisendo un&apos;immagine fissa o registrando un video. Ripetere la calibrazione quando ha terminato.</translation>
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
        <translation>Base</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Modalità base</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Modalità di controllo base.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Modalità di controllo avanzata</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Muovi in X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Muove il tavolino in X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Muovi in Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Muove il tavolino in Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Azzera XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Attiva il tavolino XY e lo porta alla posizione di riferimento.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Crea calibrazione</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Crea una nuova calibrazione dell&apos;obiettivo con il tavolino XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Posizione Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Muovi in Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Muove il tavolino in Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Azzera Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Attiva l&apos;asse Z e lo porta alla posizione di riferimento.</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Vai alla posizione 1</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Vai alla posizione 2</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Vai alla posizione 3</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va alla posizione memorizzata 1. Per definirla premere «S» e poi questo pulsante.</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va alla posizione memorizzata 2. Per definirla premere «S» e poi questo pulsante.</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Va alla posizione memorizzata 3. Per definirla premere «S» e poi questo pulsante.</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Vai al centro</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Va al centro dell&apos;intera area del tavolino XY. Questa posizione è fissa e non può essere modificata.</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Memorizza la posizione attuale come 1, 2 o 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Per memorizzare la posizione attuale premere questo pulsante e poi 1, 2 o 3.</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Vel. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Velocità X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Velocità X in um/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Pos. X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Vai alla posizione X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Inverti l&apos;asse X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Se attivo, valori e velocità dell&apos;asse X sono invertiti.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Pos. X attuale</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Posizione X attuale</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Vel. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Velocità Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Velocità Y in um/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Pos. Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Vai alla posizione Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Inverti l&apos;asse Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Se attivo, valori e velocità dell&apos;asse Y sono invertiti.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Pos. Y attuale</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Posizione Y attuale</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Ferma XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Ferma il movimento in X e Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Arresto immediato XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Ferma subito il movimento in XY. Può causare un errore di posizione.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Vel. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Velocità Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Velocità Z in um/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Pos. Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Vai alla posizione Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Pos. Z attuale</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Posizione Z attuale</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Ferma Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Ferma il movimento in Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Arresto immediato Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Ferma subito il movimento in Z. Può causare un errore di posizione.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
</TS>
