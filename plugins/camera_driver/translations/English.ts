<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Auto white balance</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>When switched on, automatic white balance will be active on the camera.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Cyan - Red</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Magenta - Green</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Yellow - Blue</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>strong</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Expert Exposure</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Auto Exposure Time</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Ocular view</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Expert Exposure Time</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Black level</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Gray Balance pipette</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>White Balance pipette</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Black Balance pipette</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Expert reset</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Network camera</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Cannot stop live video</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>The camera server was lost</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>No active camera</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>The camera refused the still</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>The camera server %1 does not show the picture on its screen: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>No file was set for the recording</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Live video is not running</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Select the network to search for network cameras.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Network selection</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Use remote display</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Switch remote display</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Switch camera preview on the remote machine</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streaming quality</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Streaming quality selector</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Select streamig quality from network cameras</translation>
    </message>
</context>
</TS>
