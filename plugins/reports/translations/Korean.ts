<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>템플릿 편집기 열기</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>보고서 템플릿 편집기를 엽니다</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>보고서 파일 생성</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>현재 측정을 PDF 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>통계 창 열기</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>템플릿:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>템플릿 찾아보기</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>보고서 생성용 기본 템플릿을 엽니다</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>링크 삽입</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>카메라 이미지 보기</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>최소 / 중앙값 / 최대 상자</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>추세</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>측정 표</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>통계 표</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>텍스트 문서</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>카메라 이미지 보기</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>측정 표시</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>카메라 이미지</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>배치:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>이미지 파일 (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>페이지 수</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>생성 날짜(ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>생성 날짜(텍스트)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>생성 시간</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>프로그램 이름</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>프로그램 버전</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>프로그램 공급업체</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>보고서 템플릿 편집기</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>보고서 템플릿 파일 (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>카운터</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>정렬 기준:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>개체 이름</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>개체 유형</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>값 이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>측정 표</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>최소 / 중앙값 / 최대 상자</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>색 테마:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>그룹화 기준:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>열 선택:</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>σ</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3σ</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6σ</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>통계 표</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>개체 유형</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>측정 유형</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>추세</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>개</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>TaStatisticsWindow</name>
    <message>
        <source>Measurement statistics</source>
        <translation>측정 통계</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>파일 읽기 오류</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>%1 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>저장할 수 없음</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>%1 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>%1 파일을 읽을 수 없습니다: 문서의 중첩이 너무 깊습니다</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>블록 추가</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>템플릿이 수정되었습니다. 먼저 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>열 파일 선택</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>저장할 파일 선택</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>인쇄할 파일 선택</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>%1 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[새로 만들기]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>다른 이름으로 저장 ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>보고서 템플릿 편집기</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>태그 삽입</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>이미지 파일 (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>텍스트 문서</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>창 제목</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>통계 도구</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>템플릿 파일 선택</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>보고서 템플릿 파일 (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>보고서 템플릿이 선택되지 않았습니다.</translation>
    </message>
</context>
</TS>
