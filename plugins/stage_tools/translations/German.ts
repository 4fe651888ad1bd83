<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Tischkalibrierung beendet.
Kalibrierung für das gewählte Objektiv neu festlegen?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Warmweiß</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ-Tisch</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Kalibrierung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Die Aktivierung des Geräts ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>Der Tisch hat die Bewegung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>Der Tisch hat das Ende seiner Bewegung nicht innerhalb von %1&#xa0;s gemeldet.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>Die Kamera hat innerhalb von %1&#xa0;s kein Live-Bild des stehenden Tisches gezeigt.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>Der XY-Tisch ist ausgeschaltet oder nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>Die Kamera hat kein Live-Bild geliefert, aus dem das Muster genommen werden kann.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Das Muster konnte nicht aus der Mitte des Live-Bilds von %1&#xa0;Pixeln genommen werden.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Nach der Tischbewegung um %1 hat sich das Live-Bild nur um %2&#xa0;Pixel verschoben; mindestens %3&#xa0;Pixel sind nötig.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Nach der Tischbewegung um %1 reicht der Suchbereich des Musters über das Live-Bild von %2&#xa0;Pixeln hinaus.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Nach der Tischbewegung um %1 wurde das Muster im Live-Bild nicht gefunden (Übereinstimmung %2, mindestens %3 nötig). Das Präparat zeigt vielleicht zu wenig Struktur oder ist nicht scharf.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>Der Tisch hat vor seiner Bewegung um %1 nicht gemeldet, wo er stand.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>Der Tisch steht bei %1&#xa0;=&#xa0;%2&#xa0;µm. Die Kalibrierung würde ihn nach %3&#xa0;µm fahren, über das Ende seines Verfahrwegs bei %4&#xa0;µm hinaus. Fahren Sie den Tisch mindestens %5&#xa0;µm von diesem Ende weg und kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>Der Tisch steht bei X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. Die Kalibrierung würde ihn nach X&#xa0;=&#xa0;%3&#xa0;µm und Y&#xa0;=&#xa0;%4&#xa0;µm fahren, über die Enden seines Verfahrwegs bei X&#xa0;=&#xa0;%5&#xa0;µm und Y&#xa0;=&#xa0;%6&#xa0;µm hinaus. Fahren Sie den Tisch mindestens %7&#xa0;µm vom Ende in X und mindestens %8&#xa0;µm vom Ende in Y weg und kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Die Tischbewegung um %1 wurde bei X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm abgebrochen.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Die Tischbewegung um %1 hat %2&#xa0;µm zurückgelegt und endete bei X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>Der Tisch fährt mit der Geschwindigkeit, die sein Schieberegler vorgibt. Stellen Sie den Schieberegler wieder in die Mitte und kalibrieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Vor der Tischbewegung um %1 konnte das Muster nicht aus dem Live-Bild von %2&#xa0;Pixeln genommen werden.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Die Tischbewegungen um %1 und %2 haben das Live-Bild um %3 und %4&#xa0;Pixel verschoben; ein Tisch, der steht, wenn er es meldet, und sich bewegt, wie er meldet, ergibt zwei Verschiebungen, die höchstens %5&#xa0;Pixel auseinanderliegen.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>Das Live-Bild bewegte sich noch %1&#xa0;s, nachdem der Tisch gemeldet hatte, dass er steht.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>Die Kalibrierung bewegt den Tisch. Versuchen Sie es erneut, sobald sie beendet ist.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Der Tisch fährt mit der an seinem Schieberegler eingestellten Geschwindigkeit. Halten Sie ihn an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Der Tisch bewegt sich, aber nicht zu einem hier gesetzten Ziel. Versuchen Sie es erneut, sobald er steht.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Der Z-Trieb fährt mit der an seinem Schieberegler eingestellten Geschwindigkeit. Halten Sie ihn an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Der Z-Trieb bewegt sich, aber nicht zu einem hier gesetzten Ziel. Versuchen Sie es erneut, sobald er steht.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>Der Tisch hat das Ziel X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm nicht übernommen.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Der Z-Trieb hat das Ziel %1&#xa0;µm nicht übernommen.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Der Tisch fährt seine Referenzposition an („Home“). Versuchen Sie es erneut, sobald er steht.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Der Z-Trieb fährt seine Referenzposition an („Home“). Versuchen Sie es erneut, sobald er steht.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>Die Kamera nimmt gerade ein Einzelbild oder ein Video auf. Kalibrieren Sie erneut, sobald sie fertig ist.</translation>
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
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Einfache Steuerung.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Erweiterte Steuerung</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>In X bewegen</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Bewegt den Tisch in X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>In Y bewegen</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Bewegt den Tisch in Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>XY zurücksetzen</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Aktiviert den XY-Tisch und fährt die Referenzposition an.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibr.</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Kalibrierung erstellen</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Erstellt mit dem XY-Tisch eine neue Objektivkalibrierung.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z-Position</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>In Z bewegen</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Bewegt den Tisch in Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Z zurücksetzen</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Aktiviert den Z-Trieb und fährt die Referenzposition an.</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Zu Position 1</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Zu Position 2</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Zu Position 3</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Fährt die gespeicherte Position 1 an. Zum Speichern erst „S“ und dann diese Taste drücken.</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Fährt die gespeicherte Position 2 an. Zum Speichern erst „S“ und dann diese Taste drücken.</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Fährt die gespeicherte Position 3 an. Zum Speichern erst „S“ und dann diese Taste drücken.</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Fährt die Mitte des ganzen XY-Verfahrbereichs an. Diese Position ist fest und kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Aktuelle Position als 1, 2 oder 3 speichern</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Zum Speichern der aktuellen Position diese Taste und dann 1, 2 oder 3 drücken.</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>X-Geschw.</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X-Geschwindigkeit</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>X-Geschwindigkeit in um/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X-Pos.</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>X-Position anfahren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>X-Achse umkehren</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Wenn aktiviert, werden Werte und Geschwindigkeit der X-Achse umgekehrt.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Aktuelle X-Pos.</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Aktuelle X-Position</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y-Geschw.</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Y-Geschwindigkeit in um/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y-Pos.</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Y-Position anfahren</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Y-Achse umkehren</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Wenn aktiviert, werden Werte und Geschwindigkeit der Y-Achse umgekehrt.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Aktuelle Y-Pos.</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Aktuelle Y-Position</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>XY stoppen</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Hält die Bewegung in X und Y an</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY sofort stoppen</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Hält die Bewegung in XY sofort an. Kann einen Positionsfehler verursachen.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z-Geschw.</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Z-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Z-Geschwindigkeit in um/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z-Pos.</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Z-Position anfahren</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Aktuelle Z-Pos.</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Aktuelle Z-Position</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Z stoppen</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Hält die Bewegung in Z an</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z sofort stoppen</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Hält die Bewegung in Z sofort an. Kann einen Positionsfehler verursachen.</translation>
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
