<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 contiene %2&#xa0;byte, più dei %3 consentiti</numerusform>
            <numerusform>%1 contiene %2&#xa0;byte, più dei %3 consentiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 supera il %2&#xa0;byte consentito</numerusform>
            <numerusform>%1 supera i %2&#xa0;byte consentiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>una sequenza di escape al byte %1 che non può essere decodificata</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>un valore Variant al byte %1 che termina prima del suo tipo</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>una «@» con escape al byte %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>un valore Variant di tipo %1 al byte %2, che le impostazioni non possono contenere</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Nome file non corretto</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Nessun permesso di scrittura del file o carattere/i non valido/i negli elementi del nome file.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Info sulle opzioni di salvataggio individuali</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Posizione: la cartella in cui vengono salvate le immagini fisse; sceglila con Sfoglia.

Nome file: fino a tre parti unite nell&apos;ordine indicato: il campo codice a barre o codice QR, il campo lettere e numeri e il campo nome con il suo numero iniziale a tre cifre. L&apos;ordine 0 esclude una parte; da 1 a 3 la rendono la prima, la seconda o la terza parte. Il numero iniziale torna a 001 quando il contenuto del nome cambia. Le parti vengono unite automaticamente con «_». I caratteri speciali non ammessi in un nome file vengono sostituiti da «_» e segnalati.

Formato immagine: il tipo di file delle immagini fisse e le sue opzioni.

Le due caselle di controllo sono disattivate per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Impostazioni di salvataggio file</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Nome file (prefisso + numero a 3 cifre)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Lettere | Numeri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Numero iniziale:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Mostra questa finestra dopo l&apos;acquisizione</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Crea nuova cartella di destinazione dal nome file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Non è stato possibile ripristinare le impostazioni precedenti; le modifiche apportate nelle preferenze restano in vigore.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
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
        <translation>Il numero di immagini deve essere maggiore di 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>La durata deve essere maggiore di 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>La durata non deve superare 24 h!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>L&apos;intervallo deve essere maggiore del tempo di esposizione!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Durata troppo breve o numero di immagini troppo alto!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Durata troppo breve o intervallo troppo lungo!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Fotogramma %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Il tema %1 non è valido: %2 (riga %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Il tema %1 non è valido: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>dichiarazioni del tipo di documento ed entità non sono consentite</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>l&apos;elemento radice deve essere &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>elemento inatteso &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>il nome di colore «%1» non è un identificatore</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>il colore «%1» è definito due volte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>«%1» di «%2» non è un colore</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>più di %1 colori</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>non definisce alcun colore</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: lo schermo è terminato e con esso il programma.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modalità presentazione</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Mostra finestre di dialogo nascoste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Modalità assistenza</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Telecamera locale</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Opzioni di salvataggio</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configurazione dispositivi</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Elementi di stile</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Servizi aggiuntivi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Per attivare/disattivare la modalità assistenza, riavvia l&apos;applicazione!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licenze ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Errore: file di licenza non trovato nella cartella di installazione.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Ultima sessione</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Profili utente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Profilo utente: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Impostazioni nome profilo</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Nome del nuovo profilo:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Password del profilo protetto?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Impossibile eliminare il profilo: password errata!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Impossibile eliminare il profilo!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>Impossibile salvare %1: i file di questo tipo non possono essere scritti.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>L&apos;ultima sessione di %1 non è stata chiusa correttamente. Vuoi usare le impostazioni dell&apos;ultima sessione riuscita? Se scegli «No», la sessione userà le impostazioni più recenti.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Sovrascrittura impostazioni</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Le impostazioni attuali verranno sovrascritte dai valori del profilo scelto!
Per conservarle, premi «Annulla»
e salvale in un nuovo profilo.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Inserisci un nome per il profilo.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nome di profilo non può contenere «/» o «\».</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Un nome di profilo non può iniziare con un punto né contenere «..».</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Il nome «%1» appartiene alle impostazioni di questa sessione; scegli un altro nome.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Impossibile sovrascrivere un profilo protetto!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Password del profilo?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Una password di profilo può contenere solo lettere, cifre e segni del set di caratteri Latin-1. Il profilo non è stato salvato.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>La qualità video alta è attivata. La frequenza dei fotogrammi video può diminuire se le risorse hardware non sono sufficienti!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Cambio obiettivo</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Hai cambiato obiettivo? In tal caso, assicurati che sia selezionata la calibrazione dell&apos;obiettivo corretta.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Assicurati che sia stata selezionata la calibrazione corretta.
Procedere?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Verrà usata la calibrazione.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Hai impostato la calibrazione su: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Scatto singolo</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Acquisizione non riuscita</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Acquisizione non riuscita. Riprova!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Acquisizione non riuscita. Impossibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Formato immagine non supportato. Impossibile decodificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Decodifica non riuscita</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Acquisizione non riuscita. Impossibile scrivere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Avvio del time-lapse non riuscito</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Impossibile avviare il time-lapse perché il salvataggio automatico non è attivato!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>La telecamera è stata spenta.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>La connessione al server della telecamera è stata persa.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>La telecamera non è più raggiungibile.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Acquisizione non riuscita. La telecamera non ha acquisito l&apos;immagine fissa.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Acquisizione non riuscita. La telecamera non ha acquisito l&apos;immagine fissa:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Time-lapse terminato</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>La serie time-lapse è terminata prima della prima immagine fissa. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>La serie time-lapse è terminata. %1
Immagini fisse conservate: %2 di %3 in %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%2 di %3 immagini fisse riprese)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Acquisizione non avviata</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>Il tavolino non ha segnalato di essersi fermato entro %1&#xa0;s dallo spostamento inviato dal suo campo; non è stato acquisito nulla.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Tavolino in moto</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>Impossibile scrivere nella cartella dei dati %1: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Seleziona la telecamera da usare. Viene attivato il suo set di dispositivi e si avvia il video live.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Selezione telecamera</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Seleziona la telecamera da usare.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Configurazione dispositivi</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 è fuori dall&apos;intervallo da %2 a %3 e non è stato accettato.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Digitare un numero da %1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>«%1» non è un numero intero e non è stato accettato. Digitarne uno da %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>«%1» non è un numero con al massimo %2 decimali e non è stato accettato. Digitarne uno da %3 a %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 non è stato accettato.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Il separatore decimale di questo campo è «%1».</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>La telecamera «%1» non è collegata. Diventa attiva appena viene trovata.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Impossibile avviare il video live</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Impossibile fermare il video live</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>La telecamera non ha avviato l&apos;immagine fissa</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>La telecamera non ha avviato la registrazione al rallentatore</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>La telecamera non ha avviato la registrazione</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 termina: lo ha chiesto il segnale %2.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 si chiude.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Completato e conservato: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Non completato: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Serie time-lapse interrotte: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Il programma non attende ciò che non è stato completato.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>La chiusura non è terminata entro %1&#xa0;s: il programma termina senza di essa.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Non è stato possibile salvare le impostazioni di questa sessione (%1), né conservarle per il prossimo avvio: sono perse.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Non è stato possibile salvare le impostazioni di questa sessione (%1). Restano in %2, che il prossimo avvio propone.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Non è stato possibile salvare le impostazioni di questa sessione.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Le impostazioni di questa sessione restano in %1, che il prossimo avvio propone.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;byte</numerusform>
            <numerusform>%n&#xa0;byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Modifica oggetti</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Elimina oggetti</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Descrizione: il testo salvato con l&apos;immagine successiva</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Obiettivo: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Lente d&apos;ingrandimento/Selezione/Mano</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Reg./Live</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Adatta allo schermo/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Live (fps)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>La frequenza dei fotogrammi attuale può essere limitata dall&apos;hardware!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>La frequenza dei fotogrammi attuale può essere limitata dall&apos;hardware! Imposta un limite di frequenza in Preferenze-&gt;Configurazione dispositivi per ridurre il carico della CPU.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Registrazione in corso. Vuoi davvero uscire dall&apos;applicazione? 
Tutti i dati non salvati andranno persi</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Vuoi davvero uscire dall&apos;applicazione? 
Tutte le misure e le annotazioni esistenti andranno perse</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Caricamento delle traduzioni...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Creazione della grafica...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Caricamento dei plug-in...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Inizializzazione di telecamere e dispositivi...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizzazione...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Video al rallentatore</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Durata reg.</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Rallentamento</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Durata massima di registrazione</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Specifica la durata massima in secondi della registrazione al rallentatore.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Fattore di rallentamento del video registrato</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Fattore di rallentamento del video registrato rispetto al segnale della telecamera. È un&apos;alternativa agli fps di registrazione. I due valori sono collegati.</translation>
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
        <translation>Se selezionato, l&apos;immagine viene presa rapidamente dal flusso live invece di eseguire uno scatto della telecamera.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Scatto rapido</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Registrazione rapida on/off</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Non calibrato</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Numero immagini</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Immagini rimanenti</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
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
        <translation>Chiudi</translation>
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
        <translation>Apri / comprimi barra degli strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Impossibile leggere il profilo di impostazioni: %1. Restano valide le impostazioni attuali.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Impossibile leggere il profilo di impostazioni: %1. Questa sessione usa le impostazioni predefinite e non sostituisce quelle salvate.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Impossibile creare il file di profilo: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Il profilo rifiutato è conservato come %1.</translation>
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
        <translation>Area di lavoro. Serve per visualizzare ed elaborare le immagini.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Qui si possono mostrare solo file di immagine: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Il file si trova su un altro computer (%1): qui si mostrano solo i file di questo computer.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Impossibile creare la cartella dei dati %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Impossibile bloccare la cartella dei dati %1 (%2) o il file %3 al suo interno (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Creato da: %1 %2 ver. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Il programma è stato chiuso prima che l&apos;immagine fissa ricevesse un nome; è salvata come %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Errore di salvataggio del file: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Errore di salvataggio dell&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>La conversione Freetype ha restituito un&apos;immagine nulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Formato immagine non supportato</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nome file non valido: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Il file %1 esiste già</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Vuoi sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>L&apos;immagine kernel attuale ha restituito un proxy vuoto</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>L&apos;immagine kernel attuale ha completato un&apos;immagine proxy vuota</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Timeout durante l&apos;inserimento dell&apos;immagine nella coda di salvataggio</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>le immagini in corso di salvataggio</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Non completato: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Immagine fissa</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Vista immagine divisa</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Impossibile comporre l’immagine esportata: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 non viene mostrato.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Imprimi le misure nell&apos;immagine fissa</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (non iniziato in %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (non terminato in %2&#xa0;s; %3&#xa0;MB scritti)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Nessun tema dello stile %1 può essere letto, quindi i pulsanti degli strumenti vengono disegnati senza le loro immagini. Il tema «%2» è stato rifiutato: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>La cartella degli stili %1 non esiste o non contiene stili</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>La cartella «themes» dello stile scelto %1 non esiste o non contiene temi</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Espandi / comprimi</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Impossibile registrare</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Registrazione impossibile o compressore selezionato incompatibile con il supporto della telecamera.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>La registrazione è terminata. %1
Il video registrato fino ad allora è conservato in %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>La registrazione è terminata. %1
Nessun file video è stato conservato.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Registrazione terminata</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>La registrazione è terminata: %1.
Il video registrato fino ad allora è conservato in %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>La registrazione è terminata: %1.
Nessun file video è stato conservato.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Impossibile avviare la registrazione:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Area di lavoro. Serve per visualizzare ed elaborare le immagini.</translation>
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
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>il file o la cartella non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>il disco segnala un errore di input/output</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>il percorso contiene troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>troppi file sono aperti</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>il file è in uso</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non è sufficiente</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>la scrittura è stata interrotta</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>il disco non consente questo nome o questa operazione</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>il disco non supporta questa operazione</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>sul disco non sono disponibili blocchi</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>il disco di rete non conosce più il file</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>il disco non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>il dispositivo non è disponibile</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>il sistema segnala: %1 (errore %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>il disco non supporta i blocchi</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimetro</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>La dimensione dell&apos;immagine %1 x %2 è fuori dall&apos;intervallo da 0 a %3&#xa0;pixel per lato</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Un&apos;immagine di %1 x %2&#xa0;pixel richiederebbe %3&#xa0;byte, più del limite di %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>la codifica dell&apos;immagine non è riuscita</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 è rifiutato: i suoi pixel arrivano in %2 passate, più delle %3 che un file JPEG può avere</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 è rifiutato: i suoi pixel si trovano in %2 strisce o riquadri, più dei %3 che un file TIFF può avere</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 è malformato: la sua prima directory inizia all&apos;interno della sua intestazione</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 è malformato: una dimensione della sua immagine si trova all&apos;interno della sua prima directory</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Tipo di campione %1 non supportato nel file immagine</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>i suoi %1 x %2&#xa0;pixel (%3&#xa0;pixel) superano i %4&#xa0;pixel che un file immagine può avere</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Impossibile convertire un&apos;immagine a %1 bit</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 è rifiutato: i metadati da saltare si trovano in più di %2 punti separati</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 è rifiutato: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 è malformato o troncato</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 non è un file immagine di un formato noto</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Il formato di %1 (%2) non può essere letto</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>i suoi %1 x %2&#xa0;pixel occupano %3&#xa0;byte, più dei %4&#xa0;byte che un file immagine può occupare</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>la lettura dei suoi %1 x %2&#xa0;pixel occupa %3&#xa0;byte di memoria alla volta, più dei %4&#xa0;byte che la lettura di un file immagine può occupare</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 è rifiutato: i suoi pixel compressi si decomprimono in più del %2&#xa0;byte che serve alle sue righe</numerusform>
            <numerusform>%1 è rifiutato: i suoi pixel compressi si decomprimono in più dei %2&#xa0;byte che servono alle sue righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 è rifiutato: i suoi pixel codificati occupano più del %2&#xa0;byte che può servire a un&apos;immagine delle sue dimensioni</numerusform>
            <numerusform>%1 è rifiutato: i suoi pixel codificati occupano più dei %2&#xa0;byte che possono servire a un&apos;immagine delle sue dimensioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 è rifiutato: oltre ai suoi pixel contiene più del %2&#xa0;byte che un file immagine può contenere oltre a essi</numerusform>
            <numerusform>%1 è rifiutato: oltre ai suoi pixel contiene più dei %2&#xa0;byte che un file immagine può contenere oltre a essi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 è malformato: il tipo di uno dei suoi blocchi non è di quattro lettere</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 è un BMP compresso in un modo che questo programma non legge</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 è un BMP a %2 bit per pixel, che questo programma non legge</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 è malformato: i suoi pixel compressi vanno oltre le righe della sua immagine</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Crea oggetto</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Modifica oggetto</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Elimina oggetto</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>il suo decodificatore ha risposto oltre l’immagine dichiarata</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 è rifiutato: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>ha richiesto più tempo di processore di quanto ne serva a un’immagine delle sue dimensioni</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>il suo decodificatore è terminato in modo anomalo</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>ha richiesto più memoria di quanta ne serva a un’immagine delle sue dimensioni</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 non può essere letto: il decodificatore di immagini %2 non può essere avviato</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>La lettura di %1 è stata annullata</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>la sua lettura non è avanzata per %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 non è stato letto: il suo decodificatore è stato terminato forzatamente dall&apos;esterno del programma (dall&apos;operatore, o dal sistema quando la memoria scarseggiava)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (fotogrammi persi: %2 di %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (non terminato in %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 è rifiutato: contiene %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>contiene il byte di controllo 0x%1 alla posizione %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>non contiene alcuna riga della forma «[group]» o «key=value»</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 non è un profilo di impostazioni (file INI): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 non è un profilo di impostazioni (file INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Impossibile scrivere una copia di lavoro di %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Impossibile scrivere il profilo di impostazioni %1: il file scritto è incompleto (il disco è pieno?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 contiene più di %2&#xa0;byte</numerusform>
            <numerusform>%1 contiene più di %2&#xa0;byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Testo XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 è rifiutato: documento annidato troppo in profondità (elementi annidati oltre %2 livelli, riga %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 è rifiutato: contiene una dichiarazione del tipo di documento</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>più di %1 elementi, commenti e istruzioni di elaborazione</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un elemento con più di %1 attributi</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>un elemento i cui nomi di attributo richiedono più di %1 confronti di caratteri per essere distinti</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>attributi i cui nomi richiedono in tutto più di %1 confronti di caratteri per essere distinti</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>più di %1 attributi</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 è rifiutato: documento troppo esteso (%2, riga %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>«%1...» (un nome di %2 caratteri)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 è rifiutato: dichiara la codifica %2 (l&apos;XML viene letto in UTF-8, US-ASCII o ISO-8859-1, oppure in UTF-16 con un byte order mark, e solo nella codifica in cui sono scritti i suoi byte)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>byte che non sono %1 valido</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 non è XML ben formato (riga %2, colonna %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> è già in esecuzione!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Creazione della finestra principale...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 non si avvia: non può garantire che nessun altro %1 usi la sua cartella dei dati nello stesso momento.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Il programma funziona, ma le impostazioni di questa sessione non possono essere salvate e non è possibile scrivere nel log.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 non si avvia: non può raggiungere il display %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 non si avvia: non è indicato alcun display su cui mostrare la sua finestra (DISPLAY non è impostato).</translation>
    </message>
</context>
</TS>
