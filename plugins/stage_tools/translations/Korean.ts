<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>교정 성공</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>스테이지 교정이 완료되었습니다.
선택한 대물렌즈의 교정을 다시 정의하시겠습니까?</translation>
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
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>따뜻한 흰색</translation>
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
        <translation>교정 실패</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>교정을 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>장치를 활성화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>스테이지가 이동을 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>스테이지가 %1초 안에 이동 종료를 보고하지 않았습니다.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>카메라가 %1초 안에 정지한 스테이지의 라이브 영상을 표시하지 않았습니다.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY 스테이지가 꺼져 있거나 더 이상 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>카메라가 패턴을 가져올 라이브 영상을 제공하지 않았습니다.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>%1&#xa0;픽셀 라이브 영상의 가운데에서 패턴을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>스테이지를 %1 이동한 후 라이브 영상이 %2&#xa0;픽셀만 움직였습니다. 최소 %3&#xa0;픽셀이 필요합니다.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>스테이지를 %1 이동한 후 패턴의 검색 영역이 %2&#xa0;픽셀 라이브 영상을 벗어납니다.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>스테이지를 %1 이동한 후 라이브 영상에서 패턴을 찾지 못했습니다(일치도 %2, 최소 %3 필요). 표본의 구조가 너무 적거나 초점이 맞지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>스테이지가 %1 이동 전에 위치를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>스테이지가 %1&#xa0;=&#xa0;%2&#xa0;µm에 있습니다. 교정을 하면 스테이지가 %3&#xa0;µm로 이동하여 %4&#xa0;µm에 있는 이동 범위의 끝을 넘게 됩니다. 스테이지를 그 끝에서 %5&#xa0;µm 이상 떨어뜨린 후 다시 교정하십시오.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>스테이지가 X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm에 있습니다. 교정을 하면 스테이지가 X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm로 이동하여 X&#xa0;=&#xa0;%5&#xa0;µm와 Y&#xa0;=&#xa0;%6&#xa0;µm에 있는 이동 범위의 끝을 넘게 됩니다. 스테이지를 X의 끝에서 %7&#xa0;µm 이상, Y의 끝에서 %8&#xa0;µm 이상 떨어뜨린 후 다시 교정하십시오.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>스테이지의 %1 이동이 X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm에서 중단되었습니다.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>스테이지의 %1 이동은 %2&#xa0;µm를 움직여 X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm에서 끝났습니다.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>스테이지가 슬라이더로 설정한 속도로 움직이고 있습니다. 슬라이더를 가운데로 되돌린 후 다시 교정하십시오.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>스테이지를 %1 이동하기 전에 %2&#xa0;픽셀 라이브 영상에서 패턴을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>스테이지의 %1 이동과 %2 이동으로 라이브 영상이 %3 및 %4&#xa0;픽셀 움직였습니다. 정지를 보고할 때 정지하고 보고한 대로 움직이는 스테이지라면 두 이동량의 차이는 %5&#xa0;픽셀 이내입니다.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>스테이지가 정지를 보고한 후 %1초가 지나도 라이브 영상이 움직였습니다.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>교정이 스테이지를 이동하고 있습니다. 끝난 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>스테이지가 슬라이더로 설정한 속도로 이동하고 있습니다. 정지한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>스테이지가 이동 중이지만 여기서 설정한 목표로 가는 것이 아닙니다. 멈춘 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Z 구동부가 슬라이더로 설정한 속도로 이동하고 있습니다. 정지한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Z 구동부가 이동 중이지만 여기서 설정한 목표로 가는 것이 아닙니다. 멈춘 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>스테이지가 목표 X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm을(를) 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Z 구동부가 목표 %1&#xa0;µm을(를) 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>스테이지가 기준 위치(“원점”)로 이동 중입니다. 멈춘 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Z 구동부가 기준 위치(“원점”)로 이동 중입니다. 멈춘 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>카메라가 정지 이미지를 촬영하거나 녹화하는 중입니다. 끝난 후 다시 교정하십시오.</translation>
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
        <translation>기본 모드</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>기본 제어 모드.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>전문가 모드</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>고급 제어 모드</translation>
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
        <translation>XY 재설정</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>XY 스테이지를 활성화하고 기준 위치로 이동합니다.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>교정 만들기</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>XY 스테이지를 사용하여 새 대물렌즈 교정을 만듭니다.</translation>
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
        <translation>Z 재설정</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Z 구동부를 활성화하고 기준 위치로 이동합니다.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>위치 1로 이동</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>미리 정의된 위치 1로 이동합니다. 위치를 정의하려면 “S” 버튼을 누른 다음 이 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>위치 2로 이동</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>미리 정의된 위치 2로 이동합니다. 위치를 정의하려면 “S” 버튼을 누른 다음 이 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>위치 3으로 이동</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>미리 정의된 위치 3으로 이동합니다. 위치를 정의하려면 “S” 버튼을 누른 다음 이 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>중앙 위치로 이동</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>XY 스테이지 전체 영역의 중앙 위치로 이동합니다. 이 위치는 고정되어 있으며 조정할 수 없습니다.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>현재 위치를 1, 2 또는 3으로 저장</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>현재 위치를 저장하려면 이 버튼을 누른 다음 1, 2 또는 3 버튼을 누르십시오.</translation>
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
        <translation>X 속도</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>X 속도(µm/s)</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>X 위치로 이동</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>X축 반전</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>선택하면 X축 값과 속도가 반전됩니다.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>현재 X 위치</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>현재 X 위치</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y 속도</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y 속도</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Y 속도(µm/s)</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Y 위치로 이동</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Y축 반전</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>선택하면 Y축 값과 속도가 반전됩니다.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>현재 Y 위치</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>현재 Y 위치</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>XY 정지</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>X 및 Y 이동 정지</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY 즉시 정지</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>XY 이동을 즉시 정지합니다. 위치 오차가 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z 속도</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Z 속도</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Z 속도(µm/s)</translation>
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
        <translation>현재 Z 위치</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>현재 Z 위치</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Z 정지</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Z 이동 정지</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z 즉시 정지</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Z 이동을 즉시 정지합니다. 위치 오차가 발생할 수 있습니다.</translation>
    </message>
</context>
</TS>
