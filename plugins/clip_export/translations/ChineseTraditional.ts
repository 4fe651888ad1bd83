<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>影格 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>壓縮無效</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>無法使用所選的壓縮器。媒體類型可能不相容。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>匯出無法開始或意外終止。詳細資訊請查看記錄檔。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>匯出不完整</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n 個影格未及時到達，檔案中缺少這些影格：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>視訊匯出</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>視訊壓縮</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>品質/位元速率</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>目標影格速率</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>維持比例</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始影格</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>結束影格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>僅在操作人員位於螢幕前時才會匯出片段。</translation>
    </message>
</context>
</TS>
