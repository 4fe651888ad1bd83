<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>计数器颜色保持不变。</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>轮廓宽度</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>使用网格</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>使用网格分隔计数器</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>网格可见时，按网格单元创建和更新计数器。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>取色器</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>占总数 %</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>删除整个计数器</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>个</translation>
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
        <translation>校准已更改。现有计数器将不再适合网格。
 是否删除计数器？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>计数器已保留。将组“%2”的设置“%1”设为 true 后，将不经询问直接删除它们。</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
</context>
</TS>
