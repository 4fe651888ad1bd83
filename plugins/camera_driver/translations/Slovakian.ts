<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sýtosť</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Vyváženie farieb</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatické vyváženie bielej</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Keď je zapnuté, v kamere je aktívne automatické vyváženie bielej.</translation>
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
        <translation>Azúrová - červená</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Purpurová - zelená</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Žltá - modrá</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>slabý</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>stredný</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silný</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Zostrenie</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Redukcia šumu</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatická expozícia</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Expozícia (expertný režim)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Automatický čas expozície</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Pohľad okulárom</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Čas expozície (expertný režim)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zosilnenie</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň čiernej</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Pipeta na vyváženie sivej</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Pipeta na vyváženie bielej</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Pipeta na vyváženie čiernej</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Reset automatiky</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Reset expertného režimu</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Sieťová kamera</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Kamerový server %1 už posiela živý obraz inému programu na počítači; naraz ho prijíma iba jeden program. Zatvorte sieťovú kameru v druhom programe a potom túto kameru znova vyberte v časti „Konfigurácia zariadení“.</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Živé video nemožno zastaviť</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>Spojenie so serverom kamery sa stratilo</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Žiadna aktívna kamera</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>Kamera snímku odmietla</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>Kamerový server %1 nemá obrazovku, na ktorej by ukázal obraz: bol spustený bez relácie pracovnej plochy. Obraz sa zobrazuje iba tu.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Kamerový server %1 nezobrazuje obraz na svojej obrazovke: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Kamerový server %1 nemôže otvoriť svoju obrazovku, aby na nej zobrazil obraz. Dôvod uvádza denník servera.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Obrazovka kamerového servera %1 skončila: obraz sa tam už nezobrazuje. Kamera pracuje ďalej.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Okno, ktoré zobrazovalo obraz na obrazovke kamerového servera %1, skončilo: obraz sa tam už nezobrazuje. Kamera pracuje ďalej.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Pre záznam nebol nastavený žiadny súbor</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Živé video nebeží</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Vyberte sieť, v ktorej sa majú hľadať sieťové kamery.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Výber siete</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Použiť vzdialené zobrazenie</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Prepnúť vzdialené zobrazenie</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Prepnúť náhľad kamery na vzdialenom počítači</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Kvalita streamovania</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Výber kvality streamovania</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Vyberte kvalitu streamovania zo sieťových kamier</translation>
    </message>
</context>
</TS>
