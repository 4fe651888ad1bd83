<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 obsahuje %2&#xa0;bajt, viac než povolených %3</numerusform>
            <numerusform>%1 obsahuje %2&#xa0;bajty, viac než povolených %3</numerusform>
            <numerusform>%1 obsahuje %2&#xa0;bajtov, viac než povolených %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 je väčší než povolený %2&#xa0;bajt</numerusform>
            <numerusform>%1 je väčší než povolené %2&#xa0;bajty</numerusform>
            <numerusform>%1 je väčší než povolených %2&#xa0;bajtov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>escape sekvenciu na bajte %1, ktorú nemožno dekódovať</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>hodnotu Variant na bajte %1, ktorá končí pred svojím typom</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>escapovaný znak „@“ na bajte %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>hodnotu Variant typu %1 na bajte %2, ktorú nastavenia neuchovávajú</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Nesprávny názov súboru</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Chýba povolenie na zápis súboru alebo sú v častiach názvu súboru nesprávne znaky.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Informácie o individuálnych možnostiach ukladania</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Umiestnenie: priečinok, do ktorého sa ukladajú snímky; vyberte ho tlačidlom Prehľadávať.

Názov súboru: až tri časti spojené v poradí, ktoré zadáte: pole čiarového alebo QR kódu, pole písmen a číslic a pole názvu s trojmiestnym počiatočným číslom. Poradie 0 časť vynechá; 1 až 3 z nej urobí prvú až tretiu časť. Počiatočné číslo sa vráti na 001, keď sa zmení obsah názvu. Časti sa automaticky spoja znakom „_“. Špeciálne znaky, ktoré nemôžu byť v názve súboru, sa nahradia znakom „_“ a ohlásia sa.

Formát obrazu: typ súboru snímok a jeho možnosti.

Obe začiarkavacie políčka sú predvolene vypnuté.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otvoriť priečinok</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Nastavenia ukladania súborov</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Názov súboru (predpona + trojmiestne číslo)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Poradie:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čiarový kód</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Písmená | Číslice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Počiatočné číslo:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formát obrazu</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Zobraziť tento dialóg po nasnímaní</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Vytvoriť nový cieľový priečinok podľa názvu súboru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Predchádzajúce nastavenia sa nepodarilo obnoviť; zmeny vykonané v predvoľbách zostávajú v platnosti.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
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
        <translation>Počet snímok musí byť väčší ako 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>Trvanie musí byť väčšie ako 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>Trvanie nesmie presiahnuť 24 h!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>Interval musí byť dlhší ako čas expozície!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Príliš krátke trvanie alebo príliš veľký počet snímok!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Príliš krátke trvanie alebo príliš dlhý interval!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Snímka %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Téma %1 je neplatná: %2 (riadok %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Téma %1 je neplatná: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>deklarácie typu dokumentu a entity nie sú povolené</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>koreňovým prvkom musí byť &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>neočakávaný prvok &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>názov farby „%1“ nie je identifikátor</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>farba „%1“ je definovaná dvakrát</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>„%1“ farby „%2“ nie je farba</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>viac než %1 farieb</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>nedefinuje žiadne farby</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: obrazovka skončila a s ňou aj program.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Režim prezentácie</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mriežka</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Zameriavací kríž</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Kontrola aktualizácií</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Súbor denníka</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Zobraziť skryté dialógy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Servisný režim</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Lokálna kamera</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Možnosti ukladania</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Konfigurácia zariadení</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Stavový riadok</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Prvky štýlu</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Doplnkové služby</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Na zapnutie alebo vypnutie servisného režimu reštartujte aplikáciu!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licencie ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Chyba: Licenčný súbor sa v umiestnení inštalácie nenašiel.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Posledná relácia</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Profily používateľov</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Profil používateľa: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Nastavenie názvu profilu</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Názov nového profilu:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Heslo chráneného profilu?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Profil sa nepodarilo odstrániť pre nesprávne heslo!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Profil sa nepodarilo odstrániť!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>%1 sa nedá uložiť: súbory tohto typu sa nedajú zapisovať.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>Posledná relácia %1 nebola správne ukončená. Chcete použiť nastavenia z poslednej úspešnej relácie? Ak vyberiete „Nie“, relácia použije najnovšie nastavenia.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Prepisovanie nastavení</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Aktuálne nastavenia budú prepísané hodnotami z vybraného profilu!
Ak ich chcete zachovať, stlačte „Zrušiť“
a uložte ich do nového profilu.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Zadajte názov profilu.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Názov profilu nemôže obsahovať „/“ ani „\“.</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Názov profilu nemôže začínať bodkou ani obsahovať „..“.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Názov „%1“ patrí nastaveniam tejto relácie; zvoľte iný názov.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Chránený profil sa nepodarilo prepísať!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Heslo profilu?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Heslo profilu môže obsahovať iba písmená, číslice a znaky zo znakovej sady Latin-1. Profil nebol uložený.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>Je zapnutá vysoká kvalita videa. Pri nedostatku hardvérových prostriedkov môže snímková frekvencia klesnúť!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastavené</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Výmena objektívu</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Vymenili ste objektív? Ak áno, skontrolujte, či je vybraná správna kalibrácia objektívu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Skontrolujte, či je vybraná správna kalibrácia.
Pokračovať?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Časozberné snímanie</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Použije sa táto kalibrácia.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Nastavili ste kalibráciu: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Jednotlivá snímka</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Zhotovenie snímky zlyhalo</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Zhotovenie snímky zlyhalo. Skúste to znova!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Zhotovenie snímky zlyhalo. Obraz sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Nepodporovaný formát obrazu. Obraz sa nedá dekódovať.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Dekódovanie zlyhalo</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Zhotovenie snímky zlyhalo. Obraz sa nedá zapísať.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Spustenie časozberného snímania zlyhalo</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Časozberné snímanie sa nedá spustiť, pretože nie je zapnuté automatické ukladanie!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>Kamera bola vypnutá.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>Spojenie so serverom kamery sa stratilo.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>Kamera už nie je dostupná.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Zhotovenie snímky zlyhalo. Kamera snímku nezhotovila.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Zhotovenie snímky zlyhalo. Kamera snímku nezhotovila:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Časozberné snímanie sa skončilo</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>Časozberné snímanie sa skončilo pred prvou snímkou. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>Časozberné snímanie sa skončilo. %1
Ponechané snímky: %2 z %3 v %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (nasnímané %2 z %3 snímok)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Snímanie sa nespustilo</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>Stolík neohlásil zastavenie do %1&#xa0;s od posunu, ktorý mu poslalo jeho pole; nič sa nenasnímalo.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Stolík v pohybe</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>Do priečinka údajov %1 nemožno zapisovať: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Vyberte kameru, ktorá sa má použiť. Aktivuje sa jej sada zariadení a spustí sa živé video.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Výber kamery</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Vyberte kameru, ktorá sa má použiť.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Konfigurácia zariadení</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 je mimo rozsahu %2 až %3 a nebolo prijaté.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Zadajte číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>„%1“ nie je celé číslo a nebolo prijaté. Zadajte číslo od %2 do %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>„%1“ nie je číslo s najviac %2 desatinnými miestami a nebolo prijaté. Zadajte číslo od %3 do %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 nebolo prijaté.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Desatinný oddeľovač tohto poľa je „%1“.</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>Kamera „%1“ nie je pripojená. Stane sa aktívnou hneď, ako sa nájde.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Živé video nemožno spustiť</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Živé video nemožno zastaviť</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>Kamera nezačala snímku</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>Kamera nezačala záznam spomaleného videa</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>Kamera nezačala záznam</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 sa ukončuje: žiadal to signál %2.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 sa zatvára.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Dokončené a zachované: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nedokončené: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Prerušené časozberné snímanie: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Program nečaká na to, čo sa nedokončilo.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>Zatváranie sa neskončilo do %1&#xa0;s: program sa ukončí bez neho.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Nastavenia tejto relácie sa nepodarilo uložiť (%1) ani zachovať pre ďalšie spustenie: sú stratené.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Nastavenia tejto relácie sa nepodarilo uložiť (%1). Zostávajú v %2, ktorý ponúkne ďalšie spustenie.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Nastavenia tejto relácie sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Nastavenia tejto relácie zostávajú v %1, ktorý ponúkne ďalšie spustenie.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;bajt</numerusform>
            <numerusform>%n&#xa0;bajty</numerusform>
            <numerusform>%n&#xa0;bajtov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Zmeniť objekty</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Odstrániť objekty</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Už nezobrazovať</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Popis: text uložený s nasledujúcim obrazom</translation>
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
        <translation>Objektív: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Lupa/Výber/Nástroj ruka</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Záznam/Živý obraz</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Prispôsobiť obrazovke/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Živý obraz (sním./s)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>Snímková frekvencia môže byť obmedzená hardvérom!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>Snímková frekvencia môže byť obmedzená hardvérom! Na zníženie zaťaženia CPU nastavte limit snímkovej frekvencie v Predvoľby-&gt;Konfigurácia zariadení.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Priblíženie</translation>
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
        <translation>Ukončiť aplikáciu</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Prebieha záznam. Naozaj chcete ukončiť aplikáciu? 
Všetky neuložené údaje sa stratia</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Naozaj chcete ukončiť aplikáciu? 
Všetky existujúce merania a poznámky sa stratia</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Načítavajú sa jazykové preklady...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Vytvára sa grafika...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Načítavajú sa doplnky...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Inicializujú sa kamery a zariadenia...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Dokončuje sa...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Spomalené video</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Čas záznamu</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Spomalenie</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Maximálna dĺžka záznamu</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Zadajte maximálnu dĺžku spomaleného záznamu v sekundách.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Pomer spomalenia zaznamenaného videa</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Pomer spomalenia zaznamenaného videa voči vstupu kamery. Je to alternatíva k nastaveniu snímkovej frekvencie záznamu; obe hodnoty spolu súvisia.</translation>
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
        <translation>Ak je začiarknuté, snímka sa rýchlo prevezme zo živého obrazu namiesto samostatného snímania kamerou.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Rýchla snímka</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Rýchly záznam zap./vyp.</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Nekalibrované</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Počet snímok</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Oneskorenie</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Zostávajúci čas</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Zostáva snímok</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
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
        <translation>Zavrieť</translation>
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
        <translation>Otvoriť / zbaliť panel nástrojov</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Profil nastavení sa nedá načítať: %1. Aktuálne nastavenia zostávajú v platnosti.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Profil nastavení sa nedá načítať: %1. Táto relácia používa predvolené nastavenia a uložené nastavenia nenahrádza.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Súbor profilu sa nedá vytvoriť: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Odmietnutý profil je uložený ako %1.</translation>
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
        <translation>Pracovná oblasť. Slúži na zobrazovanie a úpravu obrazov.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Tu sa dajú zobraziť len obrázkové súbory: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Súbor je na inom počítači (%1): tu sa zobrazujú len súbory tohto počítača.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Priečinok údajov %1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Nedá sa zamknúť priečinok údajov %1 (%2) ani súbor %3 v ňom (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Vytvoril: %1 %2 verzia %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Program sa zavrel skôr, ako bola snímka pomenovaná; je uložená ako %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Chyba ukladania súboru: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Chyba ukladania obrazu: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Konverzia Freetype vrátila prázdny obraz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Formát obrazu nie je podporovaný</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Neplatný názov súboru: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Súbor už existuje</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Súbor %1 už existuje</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Chcete prepísať existujúci súbor?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>Aktuálny obraz jadra vrátil prázdny zástupný obraz</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>Aktuálny obraz jadra dokončil prázdny zástupný obraz</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Pri vkladaní obrazu do frontu ukladania vypršal časový limit</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>práve ukladané snímky</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nedokončené: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Snímka</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Rozdelené zobrazenie obrazu</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Exportovaný obraz nie je možné zostaviť: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>Súbor %1 sa nezobrazí.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Vpáliť merania do snímky</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (nezačaté za %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (nedokončené za %2&#xa0;s; zapísaných %3&#xa0;MB)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Žiadnu tému štýlu %1 nemožno prečítať, preto sa tlačidlá nástrojov kreslia bez obrázkov. Téma „%2“ bola odmietnutá: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>Priečinok štýlov %1 neexistuje alebo neobsahuje žiadne štýly</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>Priečinok „themes“ zvoleného štýlu %1 neexistuje alebo neobsahuje žiadne témy</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Resetovať</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Zbaliť / rozbaliť</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Nedá sa nahrávať</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Záznam nie je možný alebo vybraný kompresor nie je kompatibilný s médiami kamery.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>Nahrávanie sa skončilo. %1
Video nahrané dovtedy je uložené v %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>Nahrávanie sa skončilo. %1
Nezostal žiadny videosúbor.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Nahrávanie sa skončilo</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>Nahrávanie sa skončilo: %1.
Video nahrané dovtedy je uložené v %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>Nahrávanie sa skončilo: %1.
Nezostal žiadny videosúbor.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Záznam sa nedá spustiť:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Pracovná oblasť. Slúži na zobrazovanie a úpravu obrazov.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Časozberné snímanie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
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
        <translation>prístup bol odmietnutý</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>súbor alebo priečinok neexistuje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>časť cesty nie je priečinok</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>diskový limit je vyčerpaný</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>súbor je príliš veľký</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je len na čítanie</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>disk hlási chybu vstupu/výstupu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>názov je príliš dlhý</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>cesta obsahuje príliš veľa symbolických odkazov</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>je otvorených príliš veľa súborov</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>súbor sa používa</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>nie je dostatok pamäte</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Súbor %1 sa nedá prečítať: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Súbor %1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 je súbor, nie priečinok</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Priečinok %1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>zápis bol prerušený</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>disk nepovoľuje tento názov alebo túto operáciu</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>disk nepodporuje túto operáciu</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>na disku nie sú k dispozícii zámky</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>sieťový disk už súbor nepozná</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>disk neodpovedal včas</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>zariadenie nie je k dispozícii</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>systém hlási: %1 (chyba %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>disk nepodporuje zámky</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Obvod</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>Veľkosť obrázka %1 x %2 je mimo rozsahu 0 až %3&#xa0;pixelov na stranu</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Obrázok %1 x %2&#xa0;pixelov by potreboval bajtov: %3, viac ako limit %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>kódovanie obrázka zlyhalo</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>Súbor %1 je odmietnutý: jeho pixely sú uložené v %2 prechodoch, viac ako %3, ktoré môže mať súbor JPEG</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>Súbor %1 je odmietnutý: jeho pixely ležia v %2 pásoch alebo dlaždiciach, viac ako %3, ktoré môže mať súbor TIFF</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>Súbor %1 je poškodený: jeho prvý adresár začína vo vnútri hlavičky</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>Súbor %1 je poškodený: rozmer jeho obrázka leží vo vnútri prvého adresára</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Nepodporovaný typ vzoriek %1 v súbore obrázka</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>jeho rozmer %1 x %2 (spolu pixelov: %3) prekračuje počet pixelov, ktorý smie mať súbor obrázka: %4</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>%1-bitový obrázok sa nedá previesť</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>Súbor %1 je odmietnutý: metadáta na preskočenie ležia na viac ako %2 oddelených miestach</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Súbor %1 je odmietnutý: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>Súbor %1 je poškodený alebo skrátený</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>Súbor %1 nie je súborom obrázka známeho formátu</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Formát súboru %1 (%2) sa nedá prečítať</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>jeho pixely (%1 x %2) zaberajú %3&#xa0;bajtov, viac ako %4&#xa0;bajtov, ktoré smie zaberať súbor obrázka</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>čítanie jeho pixelov (%1 x %2) zaberá naraz %3&#xa0;bajtov pamäte, viac ako %4&#xa0;bajtov, ktoré smie zaberať čítanie súboru obrázka</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>Súbor %1 je odmietnutý: jeho komprimované pixely sa rozbalia na viac ako %2&#xa0;bajt, ktorý potrebujú jeho riadky</numerusform>
            <numerusform>Súbor %1 je odmietnutý: jeho komprimované pixely sa rozbalia na viac ako %2&#xa0;bajty, ktoré potrebujú jeho riadky</numerusform>
            <numerusform>Súbor %1 je odmietnutý: jeho komprimované pixely sa rozbalia na viac ako %2&#xa0;bajtov, ktoré potrebujú jeho riadky</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>Súbor %1 je odmietnutý: jeho kódované pixely zaberajú viac ako %2&#xa0;bajt, ktorý môže potrebovať obrázok jeho veľkosti</numerusform>
            <numerusform>Súbor %1 je odmietnutý: jeho kódované pixely zaberajú viac ako %2&#xa0;bajty, ktoré môže potrebovať obrázok jeho veľkosti</numerusform>
            <numerusform>Súbor %1 je odmietnutý: jeho kódované pixely zaberajú viac ako %2&#xa0;bajtov, ktoré môže potrebovať obrázok jeho veľkosti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>Súbor %1 je odmietnutý: okrem pixelov obsahuje viac ako %2&#xa0;bajt, ktorý smie súbor obrázka obsahovať okrem nich</numerusform>
            <numerusform>Súbor %1 je odmietnutý: okrem pixelov obsahuje viac ako %2&#xa0;bajty, ktoré smie súbor obrázka obsahovať okrem nich</numerusform>
            <numerusform>Súbor %1 je odmietnutý: okrem pixelov obsahuje viac ako %2&#xa0;bajtov, ktoré smie súbor obrázka obsahovať okrem nich</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>Súbor %1 je poškodený: typ jedného z jeho blokov nepozostáva zo štyroch písmen</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>Súbor %1 je BMP komprimovaný spôsobom, ktorý tento program nečíta</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>Súbor %1 je BMP s %2 bitmi na pixel, ktorý tento program nečíta</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>Súbor %1 je poškodený: jeho komprimované pixely presahujú riadky jeho obrázka</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Vytvoriť objekt</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Zmeniť objekt</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Odstrániť objekt</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>jeho dekodér odpovedal nad rámec deklarovaného obrázka</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Súbor %1 je odmietnutý: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>zabral viac času procesora, ako potrebuje obrázok jeho veľkosti</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>jeho dekodér sa neočakávane ukončil</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>zabral viac pamäte, ako potrebuje obrázok jeho veľkosti</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>Súbor %1 nemožno prečítať: dekodér obrázkov %2 nemožno spustiť</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Čítanie súboru %1 bolo zrušené</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>jeho čítanie nepokročilo počas %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>Súbor %1 sa neprečítal: jeho dekodér bol násilne ukončený mimo programu (operátorom alebo systémom pri nedostatku pamäte)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (stratené snímky: %2 z %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (nedokončené za %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>Súbor %1 je odmietnutý: obsahuje %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>obsahuje riadiaci bajt 0x%1 na pozícii %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>neobsahuje žiadny riadok v tvare „[group]“ alebo „key=value“</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>Súbor %1 nie je profil nastavení (súbor INI): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>Súbor %1 nie je profil nastavení (súbor INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Pracovná kópia súboru %1 sa nedá zapísať</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Profil nastavení %1 sa nedá zapísať: zapísaný súbor je neúplný (je disk plný?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>Súbor %1 obsahuje viac ako %2&#xa0;bajt</numerusform>
            <numerusform>Súbor %1 obsahuje viac ako %2&#xa0;bajty</numerusform>
            <numerusform>Súbor %1 obsahuje viac ako %2&#xa0;bajtov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Text XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 sa odmieta: príliš hlboko vnorený dokument (prvky vnorené hlbšie než %2 úrovní, riadok %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 sa odmieta: obsahuje deklaráciu typu dokumentu</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>viac než %1 prvkov, komentárov a inštrukcií na spracovanie</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>prvok s viac než %1 atribútmi</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>prvok, ktorého názvy atribútov treba na rozlíšenie porovnať vo viac než %1 znakoch</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>atribúty, ktorých názvy treba na rozlíšenie porovnať spolu vo viac než %1 znakoch</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>viac než %1 atribútov</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 sa odmieta: príliš rozsiahly dokument (%2, riadok %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>„%1...“ (názov s dĺžkou %2 znakov)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 sa odmieta: deklaruje kódovanie %2 (XML sa číta v UTF-8, US-ASCII alebo ISO-8859-1, alebo v UTF-16 so značkou poradia bajtov, a len v kódovaní, v ktorom sú zapísané jeho bajty)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bajty, ktoré nie sú platné %1</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 nie je správne vytvorený XML (riadok %2, stĺpec %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> už beží!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Vytvára sa hlavné okno...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 sa nespustí: nemôže zaistiť, aby jeho priečinok údajov zároveň nepoužíval žiadny iný %1.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Program beží, ale nastavenia tejto relácie nemožno uložiť a do denníka nemožno nič zapísať.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 sa nespustí: nemôže sa pripojiť k displeju %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 sa nespustí: nie je určený žiadny displej, na ktorom by sa zobrazilo jeho okno (DISPLAY nie je nastavený).</translation>
    </message>
</context>
</TS>
