<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>連接埠號碼選擇</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>連接埠號碼：</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>在連接埠 %1 上找不到 Prior 掃描裝置。
請嘗試其他連接埠或中止連線。</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>找不到 Prior 掃描裝置</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>請將 %1/ScanPort 設為 Prior 控制器的連接埠。</translation>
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
        <translation>正在初始化載物台</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY 載物台即將執行歸位。請確認載物台可以自由移動。
是否開始？</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>不再顯示</translation>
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
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Z 對焦即將執行歸位。請確認其可以自由移動。
是否開始？</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>目前的 Z 位置將作為中性位置（零點）。如有需要，請手動調整。</translation>
    </message>
</context>
</TS>
