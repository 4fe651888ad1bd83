<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Calibration successful</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Stage calibration finished.
Redefine calibration for the selected objective?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Warm white</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ Stage</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Couldn&apos;t set calibration</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Device activation failed.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>The stage refused the move: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>The stage did not report the end of its move within %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>The camera showed no live image of the stage at rest within %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>The XY stage is switched off or no longer connected.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>The camera gave no live image to take the pattern from.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>The stage did not tell where it stood before its move of %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>The live image still moved %1&#xa0;s after the stage had reported that it stood.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>The calibration is moving the stage. Try again once it has ended.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>The stage moves at the speed set with its slider. Stop it, then try again.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>The stage is moving, and not to a target set here. Try again once it stands.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>The Z drive moves at the speed set with its slider. Stop it, then try again.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>The Z drive is moving, and not to a target set here. Try again once it stands.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>The Z drive did not take the target %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>The camera is taking a still or recording a video. Calibrate again once it has finished.</translation>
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
        <translation>Basic</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Basic mode</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Basic control mode.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Advanced control mode</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X Position</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Move in X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Use to move the stage in X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y Position</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Move in Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Use to move the stage in Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Reset XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Activates XY stage and moves to reference position.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Create calibration</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Creates new lens calibration using the XY stage.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z Position</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Move in Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Use to move the stage in Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Reset Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Activates Z stage and moves to reference position.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Go to position 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Go to position 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Go to position 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Go to center position</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Store current position as 1, 2, or 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>To store the current position, press the button and then press button 1, 2, or 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>X vel.</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X velocity</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>X velocity in um/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X pos.</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Go to X position</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Reverse X axis</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>If checked, X axis values and speed will be reversed.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Current X pos.</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Current X position</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y vel.</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y velocity</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Y velocity in um/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y pos.</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Go to Y position</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Reverse Y axis</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>If checked, Y axis values and speed will be reversed.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Current Y pos.</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Current Y position</translation>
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
        <translation>Stops moving in X and Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Break stop XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Immediately stops movement in XY. May cause position error.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z vel.</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Z velocity</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Z velocity in um/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z pos.</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Go to Z position</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Current Z pos.</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Current Z position</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Stop Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Stops moving in Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Break stop Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Immediately stops movement in Z. May cause position error.</translation>
    </message>
</context>
</TS>
