<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>캘리브레이션 성공</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>스테이지 캘리브레이션이 완료되었습니다.
선택한 대물렌즈의 캘리브레이션을 다시 정의하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ 스테이지</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>캘리브레이션 실패</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>캘리브레이션을 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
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
        <translation>기본</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>X 방향 이동</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>스테이지를 X 방향으로 이동합니다.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Y 방향 이동</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>스테이지를 Y 방향으로 이동합니다.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z 위치</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Z 방향 이동</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>스테이지를 Z 방향으로 이동합니다.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>X 속도</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y 속도</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z 속도</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z 위치</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Z 위치로 이동</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
