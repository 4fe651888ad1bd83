<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>掃描進行中</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>掃描已執行</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY 移動</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>%0 逾時</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>影像解碼</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>影像快照</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>要求的影像過大（超過 %1&#xa0;MPix）。無法建立</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>無法建立 %1 x %2&#xa0;像素的拼接影像：%3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>載物台仍在移動。請在其停止後開始掃描。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>XY 移動</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY 掃描</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>沒有作用中的相機</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>相機不在即時檢視</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>找不到配件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>無法存取相機</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>掃描參數錯誤</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>無法從相機取得目前的影像尺寸。</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>目前的物鏡 %0 未校正。請選擇已校正的物鏡或進行校正。</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY 載物台未啟用。使用此工具前，請先以 XY 工具啟用載物台/使其歸位。</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>無法開始</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>命令「%0」傳回錯誤。是否重複執行命令？</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>一次掃描最多 %1 欄。</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>一次掃描最多 %1 列。</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>從左上角 X&#xa0;=&#xa0;%1&#xa0;µm 到載物台行程終點 X&#xa0;=&#xa0;%2&#xa0;µm，在重疊 %4% 時已無空間容納更多寬 %3&#xa0;µm 的欄。如需更多欄，請將左上角設在離該終點更遠的位置。</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>從左上角 Y&#xa0;=&#xa0;%1&#xa0;µm 到載物台行程終點 Y&#xa0;=&#xa0;%2&#xa0;µm，在重疊 %4% 時已無空間容納更多高 %3&#xa0;µm 的列。如需更多列，請將左上角設在離該終點更遠的位置。</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>重疊</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>平滑接縫</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>暗角校正</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>裝置自動化</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>掃描的列數</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>掃描的欄數</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>重疊邊界</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>相鄰圖塊之間的重疊邊界。</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>使用混合接縫</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>相鄰圖塊的重疊邊界將會混合，以得到平滑的接縫。</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>對影像使用暗角校正</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>勾選後，拍攝的每張快照都會套用暗角校正。這可補償影像邊緣與中心之間的亮度差異。</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>將目前位置設為左上角</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>將目前位置設為 XY 掃描的左上角。</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>將目前位置設為右下角</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>將目前位置設為 XY 掃描的右下角。</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY 載物台
未啟用。</translation>
    </message>
</context>
</TS>
