<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balans barw</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Po włączeniu w kamerze działa automatyczny balans bieli.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Cyjan - Czerwony</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Zielony</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Żółty - Niebieski</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>słabe</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>śred.</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silne</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Odszumianie</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Ekspozycja – tryb eksperta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Automatyczny czas ekspozycji</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Okular</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Czas ekspozycji – tryb eksperta</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocn.</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Poziom czerni</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipeta balansu szarości</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipeta balansu bieli</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipeta balansu czerni</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Reset auto</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Reset trybu eksperta</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Kamera sieciowa</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Serwer kamery %1 wysyła już obraz na żywo do innego programu na komputerze; w danej chwili otrzymuje go tylko jeden program. Zamknij kamerę sieciową w tamtym programie, a następnie ponownie wybierz tę kamerę w „Urządzenia”.</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Nie można zatrzymać obrazu na żywo</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>Utracono połączenie z serwerem kamery</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Brak aktywnej kamery</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>Kamera odmówiła wykonania zdjęcia</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>Serwer kamery %1 nie ma ekranu, na którym mógłby pokazać obraz: uruchomiono go bez sesji pulpitu. Obraz jest pokazywany tylko tutaj.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Serwer kamery %1 nie pokazuje obrazu na swoim ekranie: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Serwer kamery %1 nie może otworzyć swojego ekranu, aby pokazać na nim obraz. Przyczynę podaje dziennik serwera.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Ekran serwera kamery %1 przestał działać: obraz nie jest już tam pokazywany. Kamera działa dalej.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Okno, które pokazywało obraz na ekranie serwera kamery %1, przestało działać: obraz nie jest już tam pokazywany. Kamera działa dalej.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Nie ustawiono pliku do nagrywania</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Obraz na żywo nie jest wyświetlany</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Wybierz sieć, w której mają być wyszukiwane kamery sieciowe.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieć </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Wybór sieci</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Użyj zdalnego ekranu</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Przełącz zdalny ekran</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Przełącz podgląd kamery na komputerze zdalnym</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Jakość strumieniowania</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Wybór jakości strumieniowania</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Wybierz jakość strumieniowania kamer sieciowych</translation>
    </message>
</context>
</TS>
