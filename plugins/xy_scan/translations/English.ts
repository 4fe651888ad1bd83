<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Scan in progress</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Scan already run</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY move</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Timeout of %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Image decode</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Image snapshot</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Too big image (above %1&#xa0;MPix) requested. Cannot create</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>The stage is still on its way. Start the scan once it stands.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>MoveXY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY Scan</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>No active camera</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>Camera is not in live view</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>No accessories found</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>No access to the camera</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Wrong scan parameter</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Cannot get current image size from the camera.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>Current objective %0 not calibrated. Select calibrated objective or calibrate.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Command: &apos;%0&apos; returned error. Repeat the command?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>A scan has at most %1 columns.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>A scan has at most %1 rows.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Smooth seams</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Devignetting</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Device Automation</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Number of rows in the scan</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Number of columns in the scan</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Overlapping margins</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Overlapping margins between neighbouring tiles.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Use blended seams</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Overlapped margins between neigbours will be blended together to achive smooth seams.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Use devignetting for images</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Set current pos as top-left</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Set the current position as top-left for XY scanning.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>BR</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Set current pos. as bottom-right</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Set the current position as bottom-right for XY scanning.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY stage 
 not activated.</translation>
    </message>
</context>
</TS>
