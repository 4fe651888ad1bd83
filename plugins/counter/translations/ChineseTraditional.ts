<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>計數器顏色維持不變。</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>外框寬度</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>使用格線</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>以格線分隔計數器</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>格線顯示時，將依格線儲存格建立和更新計數器。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>色彩選擇器</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>色彩選擇器</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>佔總數 %</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>刪除整個計數器</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>個</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>校正已變更。現有的計數器將不再適用於格線。
 是否刪除計數器？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>計數器已保留。將群組「%2」的設定「%1」設為 true 後，將不經詢問直接刪除。</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
</context>
</TS>
