<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>端口号选择</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>端口号：</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>在端口 %1 上未找到 Prior 扫描设备。
请尝试其他端口或中止连接。</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>未找到 Prior 扫描设备</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>请将 %1/ScanPort 设置为 Prior 控制器的端口。</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>正在初始化载物台</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY 载物台即将执行归位。请确保载物台可以自由移动。
是否开始？</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>正在初始化 Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Z 对焦即将执行归位。请确保其可以自由移动。
是否开始？</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>当前 Z 位置将用作中性位置（零点）。如有必要，请手动调整。</translation>
    </message>
</context>
</TS>
