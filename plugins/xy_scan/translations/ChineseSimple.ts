<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>扫描已运行</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY 移动</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>%0 超时</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>图像解码</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>图像快照</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>请求的图像过大（超过 %1&#xa0;MPix）。无法创建</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>无法创建 %1 x %2&#xa0;像素的拼接图像：%3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>载物台仍在移动。请在其停止后开始扫描。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>XY 移动</translation>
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
        <translation>XY 扫描</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>没有活动的相机</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>相机未处于实时视图</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>未找到附件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>无法访问相机</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>扫描参数错误</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>无法从相机获取当前图像尺寸。</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>当前物镜 %0 未校准。请选择已校准的物镜或进行校准。</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY 载物台未激活。使用该工具前，请先用 XY 工具激活载物台/使其归位。</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>无法启动</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>命令“%0”返回错误。是否重复该命令？</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>一次扫描最多 %1 列。</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>一次扫描最多 %1 行。</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>从左上角 X&#xa0;=&#xa0;%1&#xa0;µm 到载物台行程终点 X&#xa0;=&#xa0;%2&#xa0;µm，在重叠 %4% 时已无空间容纳更多宽 %3&#xa0;µm 的列。如需更多列，请将左上角设在离该终点更远的位置。</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>从左上角 Y&#xa0;=&#xa0;%1&#xa0;µm 到载物台行程终点 Y&#xa0;=&#xa0;%2&#xa0;µm，在重叠 %4% 时已无空间容纳更多高 %3&#xa0;µm 的行。如需更多行，请将左上角设在离该终点更远的位置。</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>重叠</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>平滑接缝</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>暗角校正</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>设备自动化</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>扫描的行数</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>扫描的列数</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>重叠边距</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>相邻图块之间的重叠边距。</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>使用融合接缝</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>相邻图块的重叠边距将被融合，以获得平滑的接缝。</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>对图像使用暗角校正</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>选中后，拍摄的每张快照都会进行暗角校正。这可以补偿图像边缘与中心之间的亮度差异。</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>将当前位置设为左上角</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>将当前位置设为 XY 扫描的左上角。</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>将当前位置设为右下角</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>将当前位置设为 XY 扫描的右下角。</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY 载物台
未激活。</translation>
    </message>
</context>
</TS>
