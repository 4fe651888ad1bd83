<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Kalibrácia úspešná</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Kalibrácia stolíka je dokončená.
Znova definovať kalibráciu pre vybraný objektív?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Osvetlenie</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Teplá biela</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>Stolík XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inic.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Počiatok</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Kalibrácia zlyhala</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Kalibráciu sa nepodarilo nastaviť</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Aktivácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>Stolík odmietol posun: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>Stolík neohlásil koniec posunu do %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>Kamera neukázala živý obraz stojaceho stolíka do %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>Stolík XY je vypnutý alebo už nie je pripojený.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>Kamera neposkytla živý obraz, z ktorého by sa dal vziať vzor.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Vzor sa nepodarilo vziať zo stredu živého obrazu s rozmermi %1&#xa0;pixelov.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Po posune stolíka o %1 sa živý obraz posunul len o %2&#xa0;pixelov; potrebných je aspoň %3&#xa0;pixelov.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Po posune stolíka o %1 oblasť hľadania vzoru presahuje živý obraz s rozmermi %2&#xa0;pixelov.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Po posune stolíka o %1 sa vzor v živom obraze nenašiel (zhoda %2, potrebná aspoň %3). Preparát možno má príliš málo štruktúry alebo nie je zaostrený.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>Stolík neoznámil, kde stál pred posunom o %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>Stolík stojí na %1&#xa0;=&#xa0;%2&#xa0;µm. Kalibrácia by ho posunula na %3&#xa0;µm, za koniec jeho dráhy na %4&#xa0;µm. Posuňte stolík aspoň o %5&#xa0;µm od tohto konca a kalibrujte znova.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>Stolík stojí na X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. Kalibrácia by ho posunula na X&#xa0;=&#xa0;%3&#xa0;µm a Y&#xa0;=&#xa0;%4&#xa0;µm, za konce jeho dráhy na X&#xa0;=&#xa0;%5&#xa0;µm a Y&#xa0;=&#xa0;%6&#xa0;µm. Posuňte stolík aspoň o %7&#xa0;µm od konca v X a aspoň o %8&#xa0;µm od konca v Y a kalibrujte znova.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Posun stolíka o %1 bol prerušený na X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Posun stolíka o %1 prešiel %2&#xa0;µm a skončil na X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>Stolík sa pohybuje rýchlosťou nastavenou jeho posuvníkom. Vráťte posuvník do stredu a potom kalibrujte znova.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Pred posunom stolíka o %1 sa vzor nepodarilo vziať zo živého obrazu s rozmermi %2&#xa0;pixelov.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Posuny stolíka o %1 a o %2 posunuli živý obraz o %3 a %4&#xa0;pixelov; stolík, ktorý stojí, keď to hlási, a pohybuje sa tak, ako hlási, dáva dva posuny, ktoré sa líšia najviac o %5&#xa0;pixelov.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>Živý obraz sa ešte pohyboval %1&#xa0;s po tom, ako stolík ohlásil zastavenie.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>Kalibrácia posúva stolík. Skúste to znova, keď skončí.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Stolík sa posúva rýchlosťou nastavenou jeho posuvníkom. Zastavte ho a potom to skúste znova.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Stolík sa posúva, ale nie k cieľu nastavenému tu. Skúste to znova, keď zastane.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Pohon Z sa posúva rýchlosťou nastavenou jeho posuvníkom. Zastavte ho a potom to skúste znova.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Pohon Z sa posúva, ale nie k cieľu nastavenému tu. Skúste to znova, keď zastane.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>Stolík neprijal cieľ X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Pohon Z neprijal cieľ %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Stolík sa presúva do referenčnej polohy („Počiatok“). Skúste to znova, keď zastane.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Pohon Z sa presúva do referenčnej polohy („Počiatok“). Skúste to znova, keď zastane.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>Kamera práve sníma snímku alebo nahráva video. Kalibrujte znova, keď skončí.</translation>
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
        <translation>Základný</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Základný režim</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Základný režim ovládania.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Rozšírený režim ovládania</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Posun v X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Posúva stolík v osi X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Posun v Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Posúva stolík v osi Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Počiatok</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Resetovať XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Aktivuje stolík XY a presunie ho do referenčnej polohy.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibr.</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Vytvoriť kalibráciu</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Vytvorí novú kalibráciu objektívu pomocou stolíka XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Poloha Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Posun v Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Posúva stolík v osi Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Resetovať Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Aktivuje pohon Z a presunie ho do referenčnej polohy.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Prejsť na polohu 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Prejsť na preddefinovanú polohu 1. Polohu definujete stlačením tlačidla „S“ a potom tohto tlačidla.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Prejsť na polohu 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Prejsť na preddefinovanú polohu 2. Polohu definujete stlačením tlačidla „S“ a potom tohto tlačidla.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Prejsť na polohu 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Prejsť na preddefinovanú polohu 3. Polohu definujete stlačením tlačidla „S“ a potom tohto tlačidla.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Prejsť do stredovej polohy</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Prejsť do stredu celej plochy stolíka XY. Táto poloha je pevná a nedá sa upraviť.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Uložiť aktuálnu polohu ako 1, 2 alebo 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Ak chcete uložiť aktuálnu polohu, stlačte toto tlačidlo a potom tlačidlo 1, 2 alebo 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Rýchl. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Rýchlosť X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Rýchlosť X v µm/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Pol. X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Prejsť na polohu X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrátiť</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Obrátiť os X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Ak je začiarknuté, hodnoty a rýchlosť v osi X sa obrátia.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Aktuálna pol. X</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Aktuálna poloha X</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Rýchl. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Rýchlosť Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Rýchlosť Y v µm/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Pol. Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Prejsť na polohu Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Obrátiť os Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Ak je začiarknuté, hodnoty a rýchlosť v osi Y sa obrátia.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Aktuálna pol. Y</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Aktuálna poloha Y</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Stop XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Zastaví pohyb v X a Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Núdzové zastavenie XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Okamžite zastaví pohyb v XY. Môže spôsobiť chybu polohy.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Rýchl. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Rýchlosť Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Rýchlosť Z v µm/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Pol. Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Prejsť na polohu Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Aktuálna pol. Z</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Aktuálna poloha Z</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Stop Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Zastaví pohyb v Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Núdzové zastavenie Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Okamžite zastaví pohyb v Z. Môže spôsobiť chybu polohy.</translation>
    </message>
</context>
</TS>
