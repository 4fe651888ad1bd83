<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>開啟範本編輯器</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>開啟報告範本編輯器</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>產生報告檔</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>將目前的測量結果匯出為 PDF 檔。</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>開啟統計視窗</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本：</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>瀏覽範本</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>開啟用於產生報告的預設範本</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>插入連結</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>相機影像檢視</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>影像檢視</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>計數器</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>最小值 / 中位數 / 最大值方塊</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趨勢</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>測量表</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>統計表</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>文字文件</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>相機影像檢視</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>繪製測量</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>相機影像</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>文繞圖：</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>影像檢視</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>選擇影像檔</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>影像檔 (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>頁數</translation>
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
        <translation>建立日期 (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>建立日期（文字）</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>程式名稱</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>程式版本</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>程式供應商</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>報告範本編輯器</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>報告範本檔 (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>計數器</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>排序依據：</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>物件名稱</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>物件類型</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>值名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>測量表</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>最小值 / 中位數 / 最大值方塊</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>色彩主題：</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>分組依據：</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>選擇欄：</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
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
        <translation>統計表</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>物件類型</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>測量類型</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>趨勢</translation>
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
        <translation>個</translation>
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
        <translation>測量統計</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>讀取檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>無法讀取檔案 %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>無法儲存</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>無法讀取檔案 %1：文件巢狀過深</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>新增區塊</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>範本已修改，是否要先儲存？</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>選擇要開啟的檔案</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>選擇要儲存的檔案</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>選擇要列印至的檔案</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF 檔 (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>無法寫入檔案 %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[新增]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>確定嗎？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>另存新檔 ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>報告範本編輯器</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>插入標籤</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>選擇影像檔</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>影像檔 (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>文字文件</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>視窗標題</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>統計工具</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>選擇範本檔</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>報告範本檔 (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>未選擇報告範本。</translation>
    </message>
</context>
</TS>
