<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>카운터 색상은 그대로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>윤곽선 너비</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>그리드 사용</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>그리드로 카운터 구분</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>그리드가 표시되어 있으면 그리드 셀마다 카운터가 생성되고 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>색 선택기</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>색 선택기</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>전체 대비 %</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>전체 카운터 삭제</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>개</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>교정이 변경되었습니다. 기존 카운터는 더 이상 그리드에 맞지 않습니다.
 카운터를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시 안 함</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>카운터가 유지됩니다. “%2” 그룹의 “%1” 설정을 true로 하면 묻지 않고 삭제됩니다.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>카운터</translation>
    </message>
</context>
</TS>
