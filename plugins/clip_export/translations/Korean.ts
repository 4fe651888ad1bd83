<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>프레임 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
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
    <message>
        <source>Invalid compression</source>
        <translation>잘못된 압축</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>선택한 압축기를 사용할 수 없습니다. 미디어 유형이 호환되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>내보내기를 시작하지 못했거나 예기치 않게 종료되었습니다. 자세한 내용은 로그를 확인하십시오.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>내보내기 미완료</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n개 프레임이 제시간에 도착하지 않아 파일에서 누락되었습니다: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>비디오 압축</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>품질/비트 전송률</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>목표 프레임 속도</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>시작 프레임</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>끝 프레임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>작업자가 화면 앞에 있을 때만 클립이 내보내집니다.</translation>
    </message>
</context>
</TS>
