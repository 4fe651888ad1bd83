<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Kalibracja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Kalibracja stolika zakończona.
Zdefiniować ponownie kalibrację wybranego obiektywu?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Ciepły biały</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>Stolik XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Kalibracja nie powiodła się</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Nie można ustawić kalibracji</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Nie udało się aktywować urządzenia.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>Stolik odrzucił ruch: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>Stolik nie zgłosił końca ruchu w ciągu %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>Kamera nie pokazała obrazu na żywo nieruchomego stolika w ciągu %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>Stolik XY jest wyłączony lub nie jest już podłączony.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>Kamera nie dostarczyła obrazu na żywo, z którego można pobrać wzorzec.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Nie udało się pobrać wzorca ze środka obrazu na żywo o wymiarach %1&#xa0;pikseli.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>Po ruchu stolika o %1 obraz na żywo przesunął się tylko o %2&#xa0;pikseli; potrzeba co najmniej %3&#xa0;pikseli.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>Po ruchu stolika o %1 obszar wyszukiwania wzorca wychodzi poza obraz na żywo o wymiarach %2&#xa0;pikseli.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>Po ruchu stolika o %1 nie znaleziono wzorca w obrazie na żywo (dopasowanie %2, potrzeba co najmniej %3). Preparat może mieć zbyt mało struktury lub być nieostry.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>Stolik nie podał, gdzie stał przed ruchem o %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>Stolik stoi w położeniu %1&#xa0;=&#xa0;%2&#xa0;µm. Kalibracja przesunęłaby go do %3&#xa0;µm, poza koniec zakresu ruchu przy %4&#xa0;µm. Odsuń stolik co najmniej o %5&#xa0;µm od tego końca i ponów kalibrację.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>Stolik stoi w położeniu X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. Kalibracja przesunęłaby go do X&#xa0;=&#xa0;%3&#xa0;µm i Y&#xa0;=&#xa0;%4&#xa0;µm, poza końce zakresu ruchu przy X&#xa0;=&#xa0;%5&#xa0;µm i Y&#xa0;=&#xa0;%6&#xa0;µm. Odsuń stolik co najmniej o %7&#xa0;µm od końca w X i co najmniej o %8&#xa0;µm od końca w Y i ponów kalibrację.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Ruch stolika o %1 został przerwany w położeniu X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Ruch stolika o %1 pokonał %2&#xa0;µm i zakończył się w położeniu X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>Stolik porusza się z prędkością ustawioną suwakiem. Ustaw suwak z powrotem na środku, a następnie ponów kalibrację.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Przed ruchem stolika o %1 nie udało się pobrać wzorca z obrazu na żywo o wymiarach %2&#xa0;pikseli.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Ruchy stolika o %1 i o %2 przesunęły obraz na żywo o %3 i %4&#xa0;pikseli; stolik, który stoi, gdy to zgłasza, i porusza się tak, jak zgłasza, daje dwa przesunięcia różniące się najwyżej o %5&#xa0;pikseli.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>Obraz na żywo wciąż się przesuwał %1&#xa0;s po tym, jak stolik zgłosił zatrzymanie.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>Kalibracja przesuwa stolik. Spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Stolik porusza się z prędkością ustawioną jego suwakiem. Zatrzymaj go, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Stolik porusza się, ale nie do celu ustawionego tutaj. Spróbuj ponownie, gdy się zatrzyma.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Oś Z porusza się z prędkością ustawioną jej suwakiem. Zatrzymaj ją, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Oś Z porusza się, ale nie do celu ustawionego tutaj. Spróbuj ponownie, gdy się zatrzyma.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>Stolik nie przyjął celu X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Oś Z nie przyjęła celu %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Stolik jedzie do pozycji referencyjnej („Baza”). Spróbuj ponownie, gdy się zatrzyma.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Oś Z jedzie do pozycji referencyjnej („Baza”). Spróbuj ponownie, gdy się zatrzyma.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>Kamera wykonuje zdjęcie lub nagrywa wideo. Ponów kalibrację, gdy skończy.</translation>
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
        <translation>Podst.</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Tryb podstawowy</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Podstawowy tryb sterowania.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Zaawansowany tryb sterowania</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Pozycja X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Ruch w osi X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Przesuwa stolik w osi X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Pozycja Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Ruch w osi Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Przesuwa stolik w osi Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Zeruj XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Aktywuje stolik XY i przesuwa go do pozycji referencyjnej.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibr.</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Utwórz kalibrację</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Tworzy nową kalibrację obiektywu przy użyciu stolika XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Pozycja Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Ruch w osi Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Przesuwa stolik w osi Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Zeruj Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Aktywuje oś Z i przesuwa ją do pozycji referencyjnej.</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Idź do pozycji 1</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Idź do pozycji 2</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Idź do pozycji 3</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Przechodzi do zapisanej pozycji 1. Aby ją zapisać, naciśnij „S”, a potem ten przycisk.</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Przechodzi do zapisanej pozycji 2. Aby ją zapisać, naciśnij „S”, a potem ten przycisk.</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Przechodzi do zapisanej pozycji 3. Aby ją zapisać, naciśnij „S”, a potem ten przycisk.</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Idź do środka</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Przechodzi do środka całego obszaru stolika XY. Ta pozycja jest stała i nie można jej zmienić.</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Zapisz bieżącą pozycję jako 1, 2 lub 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Aby zapisać bieżącą pozycję, naciśnij ten przycisk, a potem 1, 2 lub 3.</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Pręd. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Prędkość X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Prędkość X w um/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Pozycja X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Idź do pozycji X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Odwróć oś X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Gdy zaznaczone, wartości i prędkość osi X są odwrócone.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Bieżąca pozycja X</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Bieżąca pozycja X</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Pręd. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Prędkość Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Prędkość Y w um/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Pozycja Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Idź do pozycji Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Odwróć oś Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Gdy zaznaczone, wartości i prędkość osi Y są odwrócone.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Bieżąca pozycja Y</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Bieżąca pozycja Y</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Zatrzymaj XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Zatrzymuje ruch w osiach X i Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Natychmiastowe zatrzymanie XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Natychmiast zatrzymuje ruch w XY. Może spowodować błąd pozycji.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Pręd. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Prędkość Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Prędkość Z w um/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Pozycja Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Idź do pozycji Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Bieżąca pozycja Z</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Bieżąca pozycja Z</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Zatrzymaj Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Zatrzymuje ruch w osi Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Natychmiastowe zatrzymanie Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Natychmiast zatrzymuje ruch w Z. Może spowodować błąd pozycji.</translation>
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
