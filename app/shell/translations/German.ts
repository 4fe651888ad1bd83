<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 enthält %2&#xa0;Byte, mehr als die erlaubten %3</numerusform>
            <numerusform>%1 enthält %2&#xa0;Bytes, mehr als die erlaubten %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 ist größer als das erlaubte %2&#xa0;Byte</numerusform>
            <numerusform>%1 ist größer als die erlaubten %2&#xa0;Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>eine Escape-Sequenz an Byte %1, die sich nicht dekodieren lässt</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>einen Variant-Wert an Byte %1, der vor seinem Typ endet</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>ein maskiertes „@“ an Byte %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>einen Variant-Wert vom Typ %1 an Byte %2, den Einstellungen nicht aufnehmen</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Keine Schreibberechtigung für die Datei oder ungültige Zeichen in den Dateinamensteilen.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Info zu individuellen Speicheroptionen</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Speicherort: der Ordner, in dem die Einzelbilder gespeichert werden; wählen Sie ihn mit Durchsuchen.

Dateiname: bis zu drei Teile, verbunden in der von Ihnen angegebenen Reihenfolge: das Barcode- oder QR-Code-Feld, das Feld für Buchstaben und Ziffern und das Namensfeld mit seiner dreistelligen Startnummer. Reihenfolge 0 lässt einen Teil weg; 1 bis 3 machen ihn zum ersten bis dritten Teil. Die Startnummer springt auf 001 zurück, wenn sich der Inhalt des Namens ändert. Die Teile werden automatisch mit „_“ verbunden. Sonderzeichen, die in einem Dateinamen nicht zulässig sind, werden durch „_“ ersetzt und gemeldet.

Bildformat: der Dateityp der Einzelbilder und seine Optionen.

Die beiden Kontrollkästchen sind standardmäßig deaktiviert.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Einstellungen zum Speichern</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Dateiname (Präfix + 3-stellige Nummer)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Buchstaben | Ziffern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Startnummer:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Diesen Dialog nach der Aufnahme anzeigen</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Neuen Zielordner aus dem Dateinamen erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Die vorherigen Einstellungen konnten nicht wiederhergestellt werden; die in den Einstellungen vorgenommenen Änderungen bleiben wirksam.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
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
        <translation>Die Bildanzahl muss größer als 1 sein!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>Die Dauer muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>Die Dauer darf 24 h nicht überschreiten!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>Das Intervall muss länger als die Belichtungszeit sein!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Dauer zu kurz oder Bildanzahl zu hoch!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Dauer zu kurz oder Intervall zu lang!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Das Farbschema %1 ist ungültig: %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Das Farbschema %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>Dokumenttyp-Deklarationen und Entitäten sind nicht erlaubt</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>das Wurzelelement muss &lt;theme&gt; sein</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>unerwartetes Element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>der Farbname „%1“ ist kein Bezeichner</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>die Farbe „%1“ ist doppelt definiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>„%1“ von „%2“ ist keine Farbe</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>mehr als %1 Farben</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>es definiert keine Farben</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: Die Anzeige wurde beendet und mit ihr das Programm.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Ausgeblendete Dialoge anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Lokale Kamera</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Stilelemente</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Zusatzdienste</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Starten Sie die Anwendung neu, um den Servicemodus zu aktivieren/deaktivieren!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Lizenzen ...</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Fehler: Lizenzdatei im Installationsverzeichnis nicht gefunden.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Letzte Sitzung</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Benutzerprofile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Benutzerprofil: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Einstellungen für Profilnamen</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Neuer Profilname:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Passwort für das geschützte Profil?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Das Profil konnte wegen eines falschen Passworts nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Das Profil konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>%1 kann nicht gespeichert werden: Dateien dieses Typs können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>Die letzte %1-Sitzung wurde nicht ordnungsgemäß beendet. Möchten Sie die Einstellungen der letzten erfolgreichen Sitzung verwenden? Bei „Nein“ verwendet die Sitzung die zuletzt verwendeten Einstellungen.</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Die aktuellen Einstellungen werden durch die Werte des gewählten Profils überschrieben!
Wenn Sie sie behalten möchten, drücken Sie „Abbrechen“
und speichern Sie sie in einem neuen Profil.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Bitte geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Ein Profilname darf weder „/“ noch „\“ enthalten.</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Ein Profilname darf nicht mit einem Punkt beginnen oder „..“ enthalten.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Der Name „%1“ gehört zu den Einstellungen dieser Sitzung; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Das geschützte Profil kann nicht überschrieben werden!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Passwort für das Profil?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Ein Profilpasswort darf nur Buchstaben, Ziffern und Zeichen des Zeichensatzes Latin-1 enthalten. Das Profil wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>Hohe Videoqualität ist aktiviert. Bei unzureichenden Hardwareressourcen kann die Video-Bildrate sinken!</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Objektivwechsel</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Haben Sie das Objektiv gewechselt? Falls ja, achten Sie darauf, dass die passende Objektivkalibrierung gewählt ist.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Stellen Sie sicher, dass die richtige Kalibrierung gewählt ist.
Fortfahren?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Die Kalibrierung wird verwendet.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Sie haben die Kalibrierung auf %1 gesetzt.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Einzelaufnahme</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Aufnahme fehlgeschlagen. Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Aufnahme fehlgeschlagen. Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Bildformat nicht unterstützt. Das Bild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Dekodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Aufnahme fehlgeschlagen. Das Bild kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Start des Zeitraffers fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Der Zeitraffer kann nicht gestartet werden, weil das automatische Speichern nicht aktiviert ist!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>Die Kamera wurde ausgeschaltet.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>Die Verbindung zum Kameraserver ist abgebrochen.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>Die Kamera ist nicht mehr erreichbar.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Aufnahme fehlgeschlagen. Die Kamera hat das Einzelbild nicht aufgenommen.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Aufnahme fehlgeschlagen. Die Kamera hat das Einzelbild nicht aufgenommen:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Zeitraffer beendet</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>Die Zeitrafferserie wurde vor ihrem ersten Einzelbild beendet. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>Die Zeitrafferserie wurde beendet. %1
Behaltene Einzelbilder: %2 von %3 in %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%2 von %3 Einzelbildern aufgenommen)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Aufnahme nicht gestartet</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>Der Tisch hat innerhalb von %1&#xa0;s nach der Bewegung, die seine Eingabe auslöste, nicht gemeldet, dass er steht; es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Tisch fährt</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Wählen Sie die zu verwendende Kamera. Ihr Gerätesatz wird aktiviert und das Live-Video startet.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Kameraauswahl</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Wählen Sie die zu verwendende Kamera.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Geräte</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 liegt außerhalb des Bereichs %2 bis %3 und wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>„%1“ ist keine ganze Zahl und wurde nicht übernommen. Geben Sie eine von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>„%1“ ist keine Zahl mit höchstens %2 Nachkommastellen und wurde nicht übernommen. Geben Sie eine von %3 bis %4 ein.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Das Dezimalzeichen dieses Feldes ist „%1“.</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>Kamera „%1“ ist nicht verbunden. Sie wird aktiv, sobald sie gefunden wird.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Das Live-Video kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Das Live-Video kann nicht angehalten werden</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>Die Kamera hat das Einzelbild nicht begonnen</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>Die Kamera hat die Zeitlupenaufnahme nicht begonnen</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>Die Kamera hat die Aufnahme nicht begonnen</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 wird beendet: Das Signal %2 hat es verlangt.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 wird geschlossen.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Fertig geschrieben und behalten: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nicht fertig geschrieben: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Vorzeitig beendete Zeitrafferserien: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Das Programm wartet nicht auf das, was nicht fertig geschrieben wurde.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>Das Schließen wurde nicht innerhalb von %1&#xa0;s abgeschlossen: Das Programm wird ohne es beendet.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Die Einstellungen dieser Sitzung konnten nicht gespeichert werden (%1) und bleiben auch nicht für den nächsten Start erhalten: Sie sind verloren.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Die Einstellungen dieser Sitzung konnten nicht gespeichert werden (%1). Sie bleiben in %2, das der nächste Start anbietet.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Die Einstellungen dieser Sitzung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Die Einstellungen dieser Sitzung bleiben in %1, das der nächste Start anbietet.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;Byte</numerusform>
            <numerusform>%n&#xa0;Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Objekte ändern</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Objekte löschen</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Beschreibung: der mit dem nächsten Bild gespeicherte Text</translation>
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
        <translation>Objektiv: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Live (fps)</source>
        <translation>Live (Bilder/s)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Lupe/Auswahl/Hand-Werkzeug</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Aufn./Live</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>An Bildschirm anpassen/1:1</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>Die aktuelle Bildrate kann durch die Hardware begrenzt sein!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>Die aktuelle Bildrate kann durch die Hardware begrenzt sein! Legen Sie unter Einstellungen-&gt;Geräte eine Bildratengrenze fest, um die CPU-Last zu senken.</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Loading language translations...</source>
        <translation>Übersetzungen werden geladen...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Grafik wird erstellt...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Plug-ins werden geladen...</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Kameras und Geräte werden initialisiert...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Abschluss...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Eine Aufnahme läuft. Wollen Sie die Anwendung wirklich beenden?
Alle nicht gespeicherten Daten gehen verloren</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Wollen Sie die Anwendung wirklich beenden?
Alle Messungen und Anmerkungen gehen verloren</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Zeitlupen­video</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Aufn.-Zeit</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Verlangsamung</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Maximale Aufnahmedauer</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Geben Sie die maximale Dauer der Zeitlupenaufnahme in Sekunden an.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Verlangsamungsfaktor des aufgenommenen Videos</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Verlangsamungsfaktor des aufgenommenen Videos gegenüber dem Kamerasignal. Dies ist eine Alternative zur Aufnahme-Bildrate (Bilder/s). Beide Werte hängen zusammen.</translation>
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
        <translation>Wenn aktiviert, wird das Bild schnell aus dem Live-Videostrom entnommen, statt eine Kameraaufnahme auszulösen.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Schnellbild</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Schnellaufnahme ein/aus</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Bildanzahl</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Restbilder</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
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
        <translation>Schließen</translation>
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
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>Werkzeugleiste öffnen / schließen</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Einstellungsprofil kann nicht gelesen werden: %1. Die aktuellen Einstellungen bleiben gültig.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Einstellungsprofil kann nicht gelesen werden: %1. Diese Sitzung verwendet die Standardeinstellungen und ersetzt die gespeicherten nicht.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Profildatei kann nicht erstellt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Das abgelehnte Profil bleibt als %1 erhalten.</translation>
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
        <translation>Der Arbeitsbereich. Zum Anzeigen und Bearbeiten von Bildern.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Hier können nur Bilddateien angezeigt werden: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Die Datei liegt auf einem anderen Computer (%1): Hier werden nur Dateien dieses Computers angezeigt.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Weder der Datenordner %1 (%2) noch die Datei %3 darin (%4) kann gesperrt werden</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Erstellt mit: %1 %2 Vers. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Das Programm wurde beendet, bevor das Einzelbild benannt war; es ist als %1 gespeichert</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Fehler beim Speichern der Datei: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Fehler beim Speichern des Bildes: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Die Freetype-Konvertierung hat ein leeres Bild geliefert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Bildformat nicht unterstützt</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ungültiger Dateiname: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Die Datei %1 existiert bereits</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Möchten Sie die vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>Das aktuelle Kernbild hat einen leeren Proxy zurückgegeben</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>Das aktuelle Kernbild hat ein leeres Proxybild geliefert</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Zeitüberschreitung beim Einreihen des Bildes in die Speicherwarteschlange</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>die Einzelbilder, die gerade gespeichert werden</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nicht fertig geschrieben: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Einzelbild</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Geteilte Bildansicht</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Das exportierte Bild kann nicht zusammengesetzt werden: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 wird nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Messungen in das Einzelbild einbrennen</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (in %2&#xa0;s nicht begonnen)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (in %2&#xa0;s nicht fertig geschrieben; %3&#xa0;MB davon geschrieben)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Kein Farbschema des Stils %1 lässt sich lesen, daher werden die Werkzeugschaltflächen ohne ihre Bilder gezeichnet. Das Farbschema „%2“ wurde abgelehnt: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>Der Stilordner %1 existiert nicht oder enthält keine Stile</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>Der Ordner „themes“ des gewählten Stils %1 existiert nicht oder enthält keine Farbschemata</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Ein-/ausklappen</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Aufnahme nicht möglich</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Aufnahme nicht möglich oder der gewählte Kompressor ist mit dem Medientyp der Kamera nicht kompatibel.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>Die Videoaufnahme wurde beendet. %1
Das bis dahin aufgenommene Video bleibt in %2 erhalten</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>Die Videoaufnahme wurde beendet. %1
Es blieb keine Videodatei erhalten.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Videoaufnahme beendet</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>Die Videoaufnahme wurde beendet: %1.
Das bis dahin aufgenommene Video bleibt in %2 erhalten</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>Die Videoaufnahme wurde beendet: %1.
Es blieb keine Videodatei erhalten.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Die Aufnahme kann nicht gestartet werden:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Der Arbeitsbereich. Zum Anzeigen und Bearbeiten von Bildern.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>der Datenträger meldet einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>der Pfad enthält zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>der Arbeitsspeicher reicht nicht aus</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>das Schreiben wurde abgebrochen</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>der Datenträger erlaubt diesen Namen oder diesen Vorgang nicht</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>der Datenträger unterstützt diesen Vorgang nicht</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>auf dem Datenträger sind keine Sperren verfügbar</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>der Netzwerkdatenträger kennt die Datei nicht mehr</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>der Datenträger hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>das Gerät ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>das System meldet: %1 (Fehler %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>der Datenträger unterstützt keine Sperren</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>Bildgröße %1 x %2 liegt außerhalb von 0 bis %3&#xa0;Pixeln je Seite</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Ein Bild von %1 x %2&#xa0;Pixeln bräuchte %3&#xa0;Bytes, mehr als die Grenze von %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>die Bildkodierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 wird abgelehnt: seine Pixel kommen in %2 Durchläufen, mehr als die %3, die eine JPEG-Datei haben darf</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 wird abgelehnt: seine Pixel liegen in %2 Streifen oder Kacheln, mehr als die %3, die eine TIFF-Datei haben darf</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 ist fehlerhaft: sein erstes Verzeichnis beginnt innerhalb seines Kopfes</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 ist fehlerhaft: eine Größe seines Bildes liegt innerhalb seines ersten Verzeichnisses</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Nicht unterstützter Pixeldatentyp %1 in der Bilddatei</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>seine %1 x %2&#xa0;Pixel (%3&#xa0;Pixel) übersteigen die %4&#xa0;Pixel, die eine Bilddatei haben darf</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Ein %1-Bit-Bild kann nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 wird abgelehnt: die zu überspringenden Metadaten liegen an mehr als %2 getrennten Stellen</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 ist fehlerhaft oder abgeschnitten</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 ist keine Bilddatei eines bekannten Formats</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Das Format von %1 (%2) kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>seine %1 x %2&#xa0;Pixel belegen %3&#xa0;Bytes, mehr als die %4&#xa0;Bytes, die eine Bilddatei belegen darf</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>das Lesen seiner %1 x %2&#xa0;Pixel belegt %3&#xa0;Bytes Speicher auf einmal, mehr als die %4&#xa0;Bytes, die das Lesen einer Bilddatei belegen darf</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 wird abgelehnt: seine komprimierten Pixel entpacken sich zu mehr als dem %2&#xa0;Byte, das seine Zeilen brauchen</numerusform>
            <numerusform>%1 wird abgelehnt: seine komprimierten Pixel entpacken sich zu mehr als den %2&#xa0;Bytes, die seine Zeilen brauchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 wird abgelehnt: seine kodierten Pixel belegen mehr als das %2&#xa0;Byte, das ein Bild seiner Größe brauchen kann</numerusform>
            <numerusform>%1 wird abgelehnt: seine kodierten Pixel belegen mehr als die %2&#xa0;Bytes, die ein Bild seiner Größe brauchen kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 wird abgelehnt: es enthält neben seinen Pixeln mehr als das %2&#xa0;Byte, das eine Bilddatei neben ihnen enthalten darf</numerusform>
            <numerusform>%1 wird abgelehnt: es enthält neben seinen Pixeln mehr als die %2&#xa0;Bytes, die eine Bilddatei neben ihnen enthalten darf</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 ist fehlerhaft: der Typ eines seiner Blöcke besteht nicht aus vier Buchstaben</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 ist ein BMP, das auf eine Weise komprimiert ist, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 ist ein BMP mit %2 Bit pro Pixel, das dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 ist fehlerhaft: seine komprimierten Pixel reichen über die Zeilen seines Bildes hinaus</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Objekt erstellen</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Objekt ändern</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>sein Decoder antwortete über das angegebene Bild hinaus</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>es brauchte mehr Prozessorzeit, als ein Bild seiner Größe benötigt</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>sein Decoder wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>es brauchte mehr Speicher, als ein Bild seiner Größe benötigt</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 kann nicht gelesen werden: Der Bilddecoder %2 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Das Lesen von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>sein Lesen kam %1&#xa0;s lang nicht voran</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 wurde nicht gelesen: Sein Decoder wurde von außerhalb des Programms zwangsweise beendet (vom Bediener oder vom System, als der Arbeitsspeicher knapp wurde)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (verlorene Bilder: %2 von %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (in %2&#xa0;s nicht fertig geschrieben)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 wird abgelehnt: es enthält %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>das Steuerzeichen 0x%1 an Position %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>keine Zeile der Form „[group]“ oder „key=value“</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 ist kein Einstellungsprofil (INI-Datei): es enthält %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 ist kein Einstellungsprofil (INI-Datei)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Eine Arbeitskopie von %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Einstellungsprofil %1 kann nicht geschrieben werden: Die geschriebene Datei ist unvollständig (ist der Datenträger voll?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 enthält mehr als %2&#xa0;Byte</numerusform>
            <numerusform>%1 enthält mehr als %2&#xa0;Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML-Text</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 wird abgelehnt: zu tief verschachteltes Dokument (Elemente tiefer als %2 Ebenen verschachtelt, Zeile %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 wird abgelehnt: es enthält eine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>mehr als %1 Elemente, Kommentare und Verarbeitungsanweisungen</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>ein Element mit mehr als %1 Attributen</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>ein Element, dessen Attributnamen mehr als %1 Zeichenvergleiche zur Unterscheidung brauchen</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>Attribute, deren Namen insgesamt mehr als %1 Zeichenvergleiche zur Unterscheidung brauchen</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>mehr als %1 Attribute</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 wird abgelehnt: zu umfangreiches Dokument (%2, Zeile %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>„%1...“ (ein Name aus %2 Zeichen)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 wird abgelehnt: es gibt die Kodierung %2 an (XML wird in UTF-8, US-ASCII oder ISO-8859-1 oder in UTF-16 mit Byte-Order-Mark gelesen, und nur in der Kodierung, in der seine Bytes geschrieben sind)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>Bytes, die kein gültiges %1 sind</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 ist kein wohlgeformtes XML (Zeile %2, Spalte %3): %4</translation>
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
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Creating main window...</source>
        <translation>Hauptfenster wird erstellt...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source> application is already running!!!</source>
        <translation> läuft bereits!!!</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 startet nicht: Es kann nicht sicherstellen, dass kein anderes %1 zur selben Zeit seinen Datenordner verwendet.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Das Programm läuft, aber die Einstellungen dieser Sitzung können nicht gespeichert und nichts kann protokolliert werden.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 startet nicht: Es kann die Anzeige %2 nicht erreichen.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 startet nicht: Es ist keine Anzeige angegeben, auf der sein Fenster gezeigt werden kann (DISPLAY ist nicht gesetzt).</translation>
    </message>
</context>
</TS>
