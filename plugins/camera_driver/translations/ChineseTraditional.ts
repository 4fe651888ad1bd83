<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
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
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>開啟時，相機的自動白平衡將會啟用。</translation>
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
        <translation>青 - 紅</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>洋紅 - 綠</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>黃 - 藍</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>關</translation>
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
        <translation>強</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>銳利化</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降低雜訊</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>曝光（專家模式）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>自動曝光時間</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>目鏡檢視</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>曝光時間（專家模式）</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑階</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>灰平衡滴管</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>白平衡滴管</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>黑平衡滴管</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>自動重設</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>重設專家模式</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>網路相機</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>相機伺服器 %1 正在將即時影像傳送給另一個桌面程式：同一時間只有一個程式能接收。請在另一個程式中關閉網路相機，然後在「裝置設定」中重新選擇此相機。</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>無法停止即時視訊</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>與相機伺服器的連線已中斷</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>沒有作用中的相機</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>相機拒絕拍攝靜態影像</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>相機伺服器 %1 沒有可顯示影像的螢幕：它是在沒有桌面工作階段的情況下啟動的。影像只在此處顯示。</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>相機伺服器 %1 不在其螢幕上顯示影像：%2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>相機伺服器 %1 無法開啟其螢幕來顯示影像。原因請見伺服器記錄。</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>相機伺服器 %1 的螢幕已結束：影像不再在那裡顯示。相機繼續運作。</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>在相機伺服器 %1 的螢幕上顯示影像的視窗已結束：影像不再在那裡顯示。相機繼續運作。</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>未設定錄影檔案</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>即時視訊未在執行</translation>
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
        <translation>選擇要搜尋網路相機的網路。</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>網路 </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>網路選擇</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>使用遠端顯示</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>切換遠端顯示</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>切換遠端電腦上的相機預覽</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>串流品質</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>串流品質選擇</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>選擇網路相機的串流品質</translation>
    </message>
</context>
</TS>
