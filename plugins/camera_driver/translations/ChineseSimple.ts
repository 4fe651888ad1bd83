<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>色彩平衡</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>开启后，相机的自动白平衡将处于活动状态。</translation>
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
        <translation>青 - 红</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>品红 - 绿</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>黄 - 蓝</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;毫秒</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>曝光（专家模式）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>自动曝光时间</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>目镜视图</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>曝光时间（专家模式）</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>灰平衡吸管</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>白平衡吸管</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>黑平衡吸管</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>自动重置</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>重置专家模式</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>网络相机</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>相机服务器 %1 正在向另一个桌面程序发送实时图像：同一时间只有一个程序能接收。请在另一个程序中关闭网络相机，然后在“设备配置”中重新选择此相机。</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>无法停止实时视频</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>与相机服务器的连接已断开</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>没有活动的相机</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>相机拒绝拍摄静态图像</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>相机服务器 %1 没有可显示图像的屏幕：它是在没有桌面会话的情况下启动的。图像只在此处显示。</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>相机服务器 %1 不在其屏幕上显示图像：%2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>相机服务器 %1 无法打开其屏幕来显示图像。原因见服务器日志。</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>相机服务器 %1 的屏幕已结束：图像不再在那里显示。相机继续工作。</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>在相机服务器 %1 的屏幕上显示图像的窗口已结束：图像不再在那里显示。相机继续工作。</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>未设置录制文件</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>实时视频未在运行</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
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
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>选择要搜索网络相机的网络。</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>网络选择</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>使用远程显示</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>切换远程显示</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>切换远程计算机上的相机预览</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>流传输质量</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>流传输质量选择</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>选择网络相机的流传输质量</translation>
    </message>
</context>
</TS>
