<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>색상 밸런스</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>켜면 카메라의 자동 화이트 밸런스가 활성화됩니다.</translation>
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
        <translation>시안 - 빨강</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>마젠타 - 녹색</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>노랑 - 파랑</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>약하게</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>강하게</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>선명하게</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>다이내믹</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>노이즈 감소</translation>
    </message>
    <message>
        <source>off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;밀리초</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>노출(전문가 모드)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>자동 노출 시간</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>접안 보기</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>노출 시간(전문가 모드)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>그레이 밸런스 스포이트</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>화이트 밸런스 스포이트</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>블랙 밸런스 스포이트</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>자동 재설정</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>전문가 모드 재설정</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>네트워크 카메라</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>카메라 서버 %1이(가) 이미 다른 데스크톱 프로그램에 라이브 영상을 보내고 있습니다. 한 번에 한 프로그램만 받을 수 있습니다. 다른 프로그램에서 네트워크 카메라를 닫은 다음 “장치 구성”에서 이 카메라를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>라이브 영상을 멈출 수 없습니다</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>카메라 서버와의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>활성 카메라가 없습니다</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>카메라가 정지 이미지 촬영을 거부했습니다</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>카메라 서버 %1에는 영상을 표시할 화면이 없습니다. 데스크톱 세션 없이 시작되었습니다. 영상은 여기에만 표시됩니다.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>카메라 서버 %1은(는) 자신의 화면에 영상을 표시하지 않습니다: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>카메라 서버 %1이(가) 영상을 표시할 화면을 열 수 없습니다. 이유는 서버 로그에 있습니다.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>카메라 서버 %1의 화면이 종료되었습니다. 영상은 더 이상 그곳에 표시되지 않습니다. 카메라는 계속 작동합니다.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>카메라 서버 %1의 화면에 영상을 표시하던 창이 종료되었습니다. 영상은 더 이상 그곳에 표시되지 않습니다. 카메라는 계속 작동합니다.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>녹화할 파일이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>라이브 영상이 실행되고 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>네트워크 카메라를 검색할 네트워크를 선택합니다.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>네트워크 </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>원격 디스플레이 사용</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>원격 디스플레이 전환</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>원격 컴퓨터의 카메라 미리 보기 전환</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>스트리밍 품질</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>스트리밍 품질 선택기</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>네트워크 카메라의 스트리밍 품질 선택</translation>
    </message>
</context>
</TS>
