<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>帧 </translation>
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
        <translation>导出</translation>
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
        <translation>压缩无效</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>无法使用所选压缩器。媒体类型可能不兼容。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>导出未能启动或意外终止。详情请查看日志。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>导出不完整</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n 帧未及时到达，文件中缺少这些帧：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>视频导出</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>视频压缩</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>质量/比特率</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>目标帧率</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>结束帧</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>仅当操作员在屏幕前时才导出剪辑。</translation>
    </message>
</context>
</TS>
