<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>포트 번호 선택</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>포트 번호:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>포트 %1에서 Prior 스캔 장치를 찾을 수 없습니다.
다른 포트를 시도하거나 연결을 중단하십시오.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Prior 스캔 장치를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>%1/ScanPort를 Prior 컨트롤러의 포트로 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>스테이지 초기화 중</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY 스테이지가 원점 복귀를 시작합니다. 스테이지가 자유롭게 움직일 수 있는지 확인하십시오.
시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Z 초기화 중</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Z 초점 구동부가 원점 복귀를 시작합니다. 자유롭게 움직일 수 있는지 확인하십시오.
시작하시겠습니까?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>현재 Z 위치를 중립(0)으로 사용합니다. 필요하면 수동으로 조정하십시오.</translation>
    </message>
</context>
</TS>
