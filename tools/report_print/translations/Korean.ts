<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>시뮬레이션 현미경</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>샘플 슬라이드</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>시뮬레이션 표본의 통계</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>통계 보고서</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>%1에 %4의 %2 %3(으)로 인쇄됨.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>시뮬레이션 표본 검사</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>아래의 테스트 타깃은 템플릿 안에 들어 있습니다. 그 다음의 카메라 이미지는 시뮬레이션 현미경이 지금 보여 주는 것으로, 작업자가 그린 측정이 표시되어 있습니다.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방법</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>정지 이미지는 시뮬레이션 카메라의 장치 세트로 촬영했고 대물렌즈의 축척으로 교정했습니다. 이미지 편집기에서 선 하나와 사각형 하나를 그렸습니다. 위의 보고서 블록은 같은 이미지를 90도 돌리고 그것들을 뺀 모습을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>각 블록은 템플릿의 페이지 너비로 A4 페이지에 배치됩니다. 앞 블록 아래에 들어가지 않는 블록은 다음 페이지에서 시작합니다.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>머리글, 바닥글, 페이지 번호는 모든 페이지에 반복됩니다. 머리글과 첫 번째 텍스트 블록의 태그는 보고서를 인쇄할 때 바뀌므로, 내일 인쇄한 템플릿에는 내일 날짜가 표시됩니다.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>템플릿의 그림은 템플릿 자체나 일반 파일에서만 읽으며, 100메가픽셀을 넘는 그림은 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>검사 보고서</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
