<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Microscopio simulato</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>vetrino di esempio</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Statistiche del campione simulato</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Report statistico</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Stampato il %1 con %2 %3 di %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Ispezione del campione simulato</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>Il bersaglio di prova qui sotto è contenuto nel modello; l&apos;immagine della telecamera che segue è ciò che il microscopio simulato mostra ora, con le misure tracciate dall&apos;operatore.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>L&apos;immagine fissa è stata acquisita tramite il set di dispositivi della telecamera simulata e calibrata con la scala dell&apos;obiettivo. Nell&apos;editor di immagini sono stati disegnati una linea e un rettangolo; il blocco del report qui sopra mostra la stessa immagine ruotata di un quarto di giro e senza di essi.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Ogni blocco è disposto su pagine A4 alla larghezza di pagina del modello; un blocco che non entra sotto quello precedente inizia la pagina successiva.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>Intestazione, piè di pagina e numeri di pagina si ripetono su ogni pagina. I tag dell&apos;intestazione e del primo blocco di testo vengono sostituiti quando il report viene stampato, così un modello stampato domani mostra la data di domani.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Le immagini di un modello vengono lette solo dal modello stesso o da file normali, e mai oltre 100 megapixel.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Report di ispezione</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
