<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>스캔 진행 중</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>스캔이 이미 실행되었습니다</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY 이동</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>%0 시간 초과</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>이미지 디코딩</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>이미지 스냅샷</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>요청한 이미지가 너무 큽니다(%1&#xa0;MPix 초과). 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>%1 x %2&#xa0;픽셀 모자이크 이미지를 만들 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>스테이지가 아직 이동 중입니다. 정지한 후 스캔을 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>XY 이동</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY 스캔</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>활성 카메라 없음</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>카메라가 라이브 보기 상태가 아닙니다</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>액세서리를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>카메라에 액세스할 수 없음</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>잘못된 스캔 매개변수</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>카메라에서 현재 이미지 크기를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>현재 대물렌즈 %0은(는) 교정되지 않았습니다. 교정된 대물렌즈를 선택하거나 교정하십시오.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>활성화되지 않음</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY 스테이지가 활성화되지 않았습니다. 이 도구를 사용하기 전에 XY 도구로 스테이지를 활성화/원점 복귀하십시오.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>명령 “%0”에서 오류가 반환되었습니다. 명령을 다시 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>스캔의 열은 최대 %1개입니다.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>스캔의 행은 최대 %1개입니다.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>왼쪽 위 모서리 X&#xa0;=&#xa0;%1&#xa0;µm부터 스테이지 이동 범위의 끝 X&#xa0;=&#xa0;%2&#xa0;µm까지는 겹침 %4%에서 폭 %3&#xa0;µm의 열을 더 둘 공간이 없습니다. 열을 늘리려면 왼쪽 위 모서리를 그 끝에서 더 멀리 설정하십시오.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>왼쪽 위 모서리 Y&#xa0;=&#xa0;%1&#xa0;µm부터 스테이지 이동 범위의 끝 Y&#xa0;=&#xa0;%2&#xa0;µm까지는 겹침 %4%에서 높이 %3&#xa0;µm의 행을 더 둘 공간이 없습니다. 행을 늘리려면 왼쪽 위 모서리를 그 끝에서 더 멀리 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>겹침</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>부드러운 이음매</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>비네팅 보정</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>장치 자동화</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>행 수</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>스캔의 행 수</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>열 수</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>스캔의 열 수</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>겹침 여백</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>이웃 타일 간 겹침 여백입니다.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>블렌딩 이음매 사용</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>이웃 타일 간 겹치는 여백을 블렌딩하여 이음매를 매끄럽게 만듭니다.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>이미지에 비네팅 보정 사용</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>선택하면 촬영하는 모든 스냅샷에 비네팅 보정이 적용됩니다. 이미지 가장자리와 중심 사이의 밝기 차이를 보정할 수 있습니다.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>현재 위치를 좌상단으로 설정</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>XY 스캔의 좌상단으로 현재 위치를 설정합니다.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>현재 위치를 우하단으로 설정</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>XY 스캔의 우하단으로 현재 위치를 설정합니다.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY 스테이지가
활성화되지 않았습니다.</translation>
    </message>
</context>
</TS>
