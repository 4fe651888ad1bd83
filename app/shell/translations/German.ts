<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Live (fps)</source>
        <translation>Live (fps)</translation>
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
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
</context>
</TS>
