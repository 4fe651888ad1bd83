<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 zawiera %2&#xa0;bajt, więcej niż dozwolone %3</numerusform>
            <numerusform>%1 zawiera %2&#xa0;bajty, więcej niż dozwolone %3</numerusform>
            <numerusform>%1 zawiera %2&#xa0;bajtów, więcej niż dozwolone %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 jest większy niż dozwolony %2&#xa0;bajt</numerusform>
            <numerusform>%1 jest większy niż dozwolone %2&#xa0;bajty</numerusform>
            <numerusform>%1 jest większy niż dozwolonych %2&#xa0;bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>sekwencję ucieczki na bajcie %1, której nie można zdekodować</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>wartość Variant na bajcie %1, która kończy się przed swoim typem</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>poprzedzony znakiem ucieczki „@” na bajcie %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>wartość Variant typu %1 na bajcie %2, której ustawienia nie przechowują</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Brak uprawnień do zapisu pliku lub nieprawidłowe znaki w elementach nazwy pliku.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Informacje o indywidualnych opcjach zapisu</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Lokalizacja: folder, w którym zapisywane są zdjęcia; wybierz go przyciskiem Przeglądaj.

Nazwa pliku: maksymalnie trzy części połączone w podanej kolejności: pole kodu kreskowego lub kodu QR, pole liter i cyfr oraz pole nazwy z trzycyfrowym numerem początkowym. Kolejność 0 pomija część; 1 do 3 czynią ją pierwszą do trzeciej częścią. Numer początkowy wraca do 001, gdy zmienia się treść nazwy. Części są łączone automatycznie znakiem „_”. Znaki specjalne niedozwolone w nazwie pliku są zastępowane znakiem „_” i zgłaszane.

Format obrazu: typ pliku zdjęć i jego opcje.

Oba pola wyboru są domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Ustawienia zapisu plików</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Nazwa pliku (prefiks + 3-cyfrowy numer)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Kolejność:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Litery | Cyfry</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Numer początkowy:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Format obrazu</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Pokaż to okno po wykonaniu zdjęcia</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Utwórz nowy folder docelowy z nazwy pliku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Nie można przywrócić poprzednich ustawień; zmiany wprowadzone w preferencjach pozostają w mocy.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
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
        <translation>Liczba obrazów musi być większa niż 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>Czas trwania musi być większy niż 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>Czas trwania nie może przekraczać 24 h!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>Interwał musi być dłuższy niż czas ekspozycji!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Zbyt krótki czas trwania lub zbyt duża liczba obrazów!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Zbyt krótki czas trwania lub zbyt długi interwał!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Klatka %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Motyw %1 jest nieprawidłowy: %2 (wiersz %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Motyw %1 jest nieprawidłowy: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>deklaracje typu dokumentu i encje są niedozwolone</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>elementem głównym musi być &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>nieoczekiwany element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>nazwa koloru „%1” nie jest identyfikatorem</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>kolor „%1” jest zdefiniowany dwukrotnie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>„%1” koloru „%2” nie jest kolorem</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>więcej niż %1 kolorów</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>nie definiuje żadnych kolorów</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: ekran przestał działać, a wraz z nim program.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Tryb prezentacji</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Plik dziennika</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Pokaż ukryte okna dialogowe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Tryb serwisowy</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Kamera lokalna</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Opcje zapisu</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Elementy stylu</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Usługi dodatkowe</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Aby włączyć/wyłączyć tryb serwisowy, uruchom aplikację ponownie!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Licencje ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Błąd: nie znaleziono pliku licencji w katalogu instalacji.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Ostatnia sesja</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Profile użytkownika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Profil użytkownika: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Ustawienia nazwy profilu</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Nazwa nowego profilu:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Hasło chronionego profilu?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Nie można usunąć profilu z powodu błędnego hasła!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Nie można usunąć profilu!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>Nie można zapisać %1: nie można zapisywać plików tego typu.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>Ostatnia sesja %1 nie została prawidłowo zamknięta. Czy użyć ustawień z ostatniej udanej sesji? Jeśli wybierzesz „Nie”, sesja użyje najnowszych ustawień.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Nadpisywanie ustawień</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Bieżące ustawienia zostaną nadpisane wartościami z wybranego profilu!
Aby je zachować, naciśnij „Anuluj”
i zapisz je w nowym profilu.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Wprowadź nazwę profilu.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Nazwa profilu nie może zawierać „/” ani „\”.</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Nazwa profilu nie może zaczynać się od kropki ani zawierać „..”.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Nazwa „%1” należy do ustawień tej sesji; wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Nie można nadpisać chronionego profilu!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Hasło profilu?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Hasło profilu może zawierać tylko litery, cyfry i znaki z zestawu Latin-1. Profil nie został zapisany.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>Włączono wysoką jakość wideo. Liczba klatek na sekundę może spaść przy niewystarczających zasobach sprzętowych!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Zmiana obiektywu</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Czy zmieniono obiektyw? Jeśli tak, upewnij się, że wybrano właściwą kalibrację obiektywu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Upewnij się, że wybrano właściwą kalibrację.
Kontynuować?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Kalibracja zostanie użyta.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Ustawiono kalibrację: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Pojedyncze ujęcie</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Wykonanie zdjęcia nie powiodło się</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Wykonanie zdjęcia nie powiodło się. Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Wykonanie zdjęcia nie powiodło się. Nie można odczytać obrazu.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Nieobsługiwany format obrazu. Nie można zdekodować obrazu.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Dekodowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Wykonanie zdjęcia nie powiodło się. Nie można zapisać obrazu.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Nie udało się uruchomić time-lapse</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Nie można uruchomić time-lapse, ponieważ automatyczny zapis nie jest włączony!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>Kamera została wyłączona.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>Utracono połączenie z serwerem kamery.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>Kamera jest niedostępna.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Wykonanie zdjęcia nie powiodło się. Kamera nie wykonała zdjęcia.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Wykonanie zdjęcia nie powiodło się. Kamera nie wykonała zdjęcia:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Time-lapse zakończony</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>Seria time-lapse zakończyła się przed pierwszym zdjęciem. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>Seria time-lapse zakończyła się. %1
Zachowane zdjęcia: %2 z %3 w %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (wykonano %2 z %3 zdjęć)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Nie rozpoczęto rejestracji</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>Stolik nie zgłosił zatrzymania w ciągu %1&#xa0;s od ruchu wysłanego przez jego pole; niczego nie zarejestrowano.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Stolik w ruchu</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>Nie można zapisywać w folderze danych %1: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Wybierz kamerę. Zostanie aktywowany jej zestaw urządzeń i uruchomiony podgląd na żywo.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Wybór kamery</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Wybierz kamerę.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Urządzenia</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 jest poza zakresem od %2 do %3 i nie został przyjęty.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Wpisz liczbę od %1 do %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>„%1” nie jest liczbą całkowitą i nie został przyjęty. Wpisz liczbę od %2 do %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>„%1” nie jest liczbą o co najwyżej %2 miejscach po przecinku i nie został przyjęty. Wpisz liczbę od %3 do %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 nie został przyjęty.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Separatorem dziesiętnym tego pola jest „%1”.</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>Kamera „%1” nie jest podłączona. Stanie się aktywna, gdy tylko zostanie znaleziona.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Nie można uruchomić obrazu na żywo</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Nie można zatrzymać obrazu na żywo</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>Kamera nie rozpoczęła zdjęcia</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>Kamera nie rozpoczęła nagrywania w zwolnionym tempie</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>Kamera nie rozpoczęła nagrywania</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 kończy działanie: zażądał tego sygnał %2.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 zamyka się.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Dokończono i zachowano: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nie dokończono: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Przerwane serie time-lapse: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Program nie czeka na to, czego nie dokończono.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>Zamykanie nie zakończyło się w ciągu %1&#xa0;s: program kończy działanie bez niego.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Nie udało się zapisać ustawień tej sesji (%1) ani zachować ich na następne uruchomienie: zostały utracone.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Nie udało się zapisać ustawień tej sesji (%1). Pozostają w %2, które zaproponuje następne uruchomienie.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Nie udało się zapisać ustawień tej sesji.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Ustawienia tej sesji pozostają w %1, które zaproponuje następne uruchomienie.</translation>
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
            <numerusform>%n&#xa0;bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Zmień obiekty</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Usuń obiekty</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Opis: tekst zapisywany z następnym obrazem</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Obiektyw: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Lupa/Zaznaczenie/Rączka</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Nagr./Na żywo</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>Dopasuj do ekranu/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Na żywo (kl./s)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>Liczba klatek na sekundę może być ograniczona przez sprzęt!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>Liczba klatek na sekundę może być ograniczona przez sprzęt! Ustaw limit w Preferencje-&gt;Urządzenia, aby zmniejszyć obciążenie procesora.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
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
        <translation>Zakończ aplikację</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Trwa nagrywanie. Czy na pewno zakończyć aplikację? 
Wszystkie niezapisane dane zostaną utracone</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Czy na pewno zakończyć aplikację? 
Wszystkie istniejące pomiary i adnotacje zostaną utracone</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Wczytywanie tłumaczeń...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Tworzenie grafiki...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Wczytywanie wtyczek...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Inicjalizacja kamer i urządzeń...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizowanie...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Zwolnione tempo</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Rozdz.</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Czas nagr.</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Spowolnienie</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Maksymalny czas nagrywania</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Podaj maksymalny czas nagrania w zwolnionym tempie w sekundach.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Współczynnik spowolnienia nagranego wideo</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Współczynnik spowolnienia nagranego wideo względem sygnału z kamery. Jest to alternatywa dla liczby klatek na sekundę nagrania. Obie wartości są powiązane.</translation>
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
        <translation>Gdy zaznaczone, obraz jest szybko pobierany ze strumienia podglądu na żywo zamiast wykonywania zdjęcia kamerą.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Szybkie ujęcie</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Szybkie nagrywanie wł./wył.</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Nieskalibrowany</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Liczba obrazów</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Do końca</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Zostało</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdz.</translation>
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
        <translation>Zamknij</translation>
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
        <translation>Otwórz / zwiń pasek narzędzi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdz.:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Nie można odczytać profilu ustawień: %1. Bieżące ustawienia pozostają w mocy.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Nie można odczytać profilu ustawień: %1. Ta sesja używa ustawień domyślnych i nie zastępuje zapisanych.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Nie można utworzyć pliku profilu: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Odrzucony profil zachowano jako %1.</translation>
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
        <translation>Obszar roboczy. Służy do wyświetlania i edycji obrazów.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Tutaj można wyświetlać tylko pliki obrazów: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Plik jest na innym komputerze (%1): tutaj wyświetlane są tylko pliki tego komputera.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Nie można utworzyć folderu danych %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Nie można zablokować folderu danych %1 (%2) ani znajdującego się w nim pliku %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Utworzono w: %1 %2 wer. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Program został zamknięty, zanim zdjęcie otrzymało nazwę; zapisano je jako %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Błąd zapisu pliku: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Błąd zapisu obrazu: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Konwersja Freetype zwróciła pusty obraz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Nieobsługiwany format obrazu</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nieprawidłowa nazwa pliku: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Plik %1 już istnieje</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Czy nadpisać istniejący plik?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>Bieżący obraz jądra zwrócił pusty obraz proxy</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>Bieżący obraz jądra uzupełnił pusty obraz proxy</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Przekroczono limit czasu podczas dodawania obrazu do kolejki zapisu</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>zapisywane właśnie zdjęcia</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Nie dokończono: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Zdjęcie</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Podzielony widok obrazu</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Nie można złożyć eksportowanego obrazu: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>Plik %1 nie jest wyświetlany.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Wtop pomiary w zdjęcie</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (nie rozpoczęto w ciągu %2&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (nie ukończono w ciągu %2&#xa0;s; zapisano %3&#xa0;MB)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Nie można odczytać żadnego motywu stylu %1, dlatego przyciski narzędzi są rysowane bez obrazków. Motyw „%2” został odrzucony: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>Folder stylów %1 nie istnieje lub nie zawiera żadnych stylów</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>Folder „themes” wybranego stylu %1 nie istnieje lub nie zawiera żadnych motywów</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Rozwiń / zwiń</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Nie można nagrywać</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Nagrywanie niemożliwe lub wybrany kompresor jest niezgodny z nośnikiem kamery.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>Nagrywanie zakończyło się. %1
Nagrane do tej chwili wideo zachowano w %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>Nagrywanie zakończyło się. %1
Nie zachowano żadnego pliku wideo.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Nagrywanie zakończone</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>Nagrywanie zakończyło się: %1.
Nagrane do tej chwili wideo zachowano w %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>Nagrywanie zakończyło się: %1.
Nie zachowano żadnego pliku wideo.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Nie można rozpocząć nagrywania:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Obszar roboczy. Służy do wyświetlania i edycji obrazów.</translation>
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
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>plik lub folder nie istnieje</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>limit miejsca na dysku został wyczerpany</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest zbyt duży</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>dysk zgłasza błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest zbyt długa</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>ścieżka zawiera zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>otwartych jest zbyt wiele plików</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>plik jest używany</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>brakuje pamięci</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 jest plikiem, a nie folderem</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>zapis został przerwany</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>dysk nie dopuszcza tej nazwy lub tej operacji</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>dysk nie obsługuje tej operacji</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>na dysku nie są dostępne blokady</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>dysk sieciowy nie zna już tego pliku</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>dysk nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>urządzenie jest niedostępne</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>system zgłasza: %1 (błąd %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>dysk nie obsługuje blokad</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Obwód</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>Rozmiar obrazu %1 x %2 wykracza poza zakres od 0 do %3 na bok (w pikselach)</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Obraz o wymiarach %1 x %2 wymagałby bajtów w liczbie %3, więcej niż limit %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>kodowanie obrazu nie powiodło się</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>Plik %1 odrzucono: jego piksele zapisano w przebiegach w liczbie %2, a plik JPEG może ich mieć najwyżej %3</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>Plik %1 odrzucono: jego piksele leżą w pasach lub kafelkach w liczbie %2, a plik TIFF może ich mieć najwyżej %3</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>Plik %1 jest uszkodzony: jego pierwszy katalog zaczyna się wewnątrz nagłówka</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>Plik %1 jest uszkodzony: rozmiar jego obrazu leży wewnątrz pierwszego katalogu</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Nieobsługiwany typ próbek %1 w pliku obrazu</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>jego wymiary %1 x %2 (łącznie pikseli: %3) przekraczają liczbę pikseli, jaką może mieć plik obrazu: %4</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Nie można przekonwertować obrazu %1-bitowego</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>Plik %1 odrzucono: metadane do pominięcia leżą w więcej niż %2 oddzielnych miejscach</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Plik %1 odrzucono: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>Plik %1 jest uszkodzony lub obcięty</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>Plik %1 nie jest plikiem obrazu w znanym formacie</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Nie można odczytać formatu pliku %1 (%2)</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>jego piksele (%1 x %2) zajmują %3&#xa0;bajtów, więcej niż %4&#xa0;bajtów, które może zajmować plik obrazu</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>odczyt jego pikseli (%1 x %2) zajmuje naraz %3&#xa0;bajtów pamięci, więcej niż %4&#xa0;bajtów, które może zajmować odczyt pliku obrazu</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>Plik %1 odrzucono: jego skompresowane piksele rozpakowują się do więcej niż %2&#xa0;bajt potrzebny jego wierszom</numerusform>
            <numerusform>Plik %1 odrzucono: jego skompresowane piksele rozpakowują się do więcej niż %2&#xa0;bajty potrzebne jego wierszom</numerusform>
            <numerusform>Plik %1 odrzucono: jego skompresowane piksele rozpakowują się do więcej niż %2&#xa0;bajtów potrzebnych jego wierszom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>Plik %1 odrzucono: jego zakodowane piksele zajmują więcej niż %2&#xa0;bajt, którego może potrzebować obraz tej wielkości</numerusform>
            <numerusform>Plik %1 odrzucono: jego zakodowane piksele zajmują więcej niż %2&#xa0;bajty, których może potrzebować obraz tej wielkości</numerusform>
            <numerusform>Plik %1 odrzucono: jego zakodowane piksele zajmują więcej niż %2&#xa0;bajtów, których może potrzebować obraz tej wielkości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>Plik %1 odrzucono: poza pikselami zawiera więcej niż %2&#xa0;bajt, który plik obrazu może zawierać poza nimi</numerusform>
            <numerusform>Plik %1 odrzucono: poza pikselami zawiera więcej niż %2&#xa0;bajty, które plik obrazu może zawierać poza nimi</numerusform>
            <numerusform>Plik %1 odrzucono: poza pikselami zawiera więcej niż %2&#xa0;bajtów, które plik obrazu może zawierać poza nimi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>Plik %1 jest uszkodzony: typ jednego z jego bloków nie składa się z czterech liter</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>Plik %1 to BMP skompresowany w sposób, którego ten program nie odczytuje</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>Plik %1 to BMP o %2 bitach na piksel, którego ten program nie odczytuje</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>Plik %1 jest uszkodzony: jego skompresowane piksele wychodzą poza wiersze obrazu</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>Utwórz obiekt</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>Zmień obiekt</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Usuń obiekt</translation>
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
        <translation>jego dekoder odpowiedział ponad zadeklarowany obraz</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Plik %1 odrzucono: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>zajął więcej czasu procesora, niż potrzebuje obraz tej wielkości</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>jego dekoder zakończył się nieprawidłowo</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>zajął więcej pamięci, niż potrzebuje obraz tej wielkości</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>Nie można odczytać pliku %1: nie można uruchomić dekodera obrazów %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Odczyt pliku %1 anulowano</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>jego odczyt nie posunął się przez %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>Pliku %1 nie odczytano: jego dekoder został przerwany siłą spoza programu (przez operatora lub przez system przy braku pamięci)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (utracone klatki: %2 z %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (nie ukończono w ciągu %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>Plik %1 odrzucono: zawiera %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>zawiera bajt sterujący 0x%1 na pozycji %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>nie zawiera żadnej linii w postaci „[group]” lub „key=value”</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>Plik %1 nie jest profilem ustawień (plikiem INI): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>Plik %1 nie jest profilem ustawień (plikiem INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Nie można zapisać kopii roboczej pliku %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Nie można zapisać profilu ustawień %1: zapisany plik jest niekompletny (czy dysk jest pełny?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>Plik %1 zawiera więcej niż %2&#xa0;bajt</numerusform>
            <numerusform>Plik %1 zawiera więcej niż %2&#xa0;bajty</numerusform>
            <numerusform>Plik %1 zawiera więcej niż %2&#xa0;bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Tekst XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 odrzucono: zbyt głęboko zagnieżdżony dokument (elementy zagnieżdżone głębiej niż %2 poziomów, wiersz %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 odrzucono: zawiera deklarację typu dokumentu</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>więcej niż %1 elementów, komentarzy i instrukcji przetwarzania</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>element z więcej niż %1 atrybutami</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>element, którego nazwy atrybutów wymagają ponad %1 porównań znaków do rozróżnienia</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>atrybuty, których nazwy wymagają łącznie ponad %1 porównań znaków do rozróżnienia</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>więcej niż %1 atrybutów</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 odrzucono: zbyt rozległy dokument (%2, wiersz %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>„%1...” (nazwa o długości %2 znaków)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 odrzucono: deklaruje kodowanie %2 (XML jest czytany w UTF-8, US-ASCII lub ISO-8859-1 albo w UTF-16 ze znacznikiem kolejności bajtów, i tylko w kodowaniu, w którym zapisano jego bajty)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bajty niebędące poprawnym %1</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 nie jest poprawnie zbudowanym XML (wiersz %2, kolumna %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> – aplikacja już działa!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Tworzenie okna głównego...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 nie uruchamia się: nie może zapewnić, że żaden inny %1 nie używa jednocześnie jego folderu danych.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Program działa, ale ustawień tej sesji nie można zapisać i nic nie może trafić do dziennika.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 nie uruchamia się: nie może połączyć się z wyświetlaczem %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 nie uruchamia się: nie wskazano wyświetlacza, na którym można pokazać jego okno (DISPLAY nie jest ustawiony).</translation>
    </message>
</context>
</TS>
