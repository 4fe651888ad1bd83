<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>載物台校正完成。
是否重新定義所選物鏡的校正？</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>暖白色</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ 載物台</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>歸位</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>校正失敗</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>無法設定校正</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>裝置啟用失敗。</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>載物台拒絕了移動：%1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>載物台未在 %1&#xa0;秒內回報移動結束。</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>相機未在 %1&#xa0;秒內顯示載物台靜止後的即時影像。</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY 載物台已關閉或已中斷連線。</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>相機未提供可從中取得圖樣的即時影像。</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>無法從 %1&#xa0;像素即時影像的中央取得圖樣。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>載物台移動 %1 後，即時影像僅移動了 %2&#xa0;像素；至少需要 %3&#xa0;像素。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>載物台移動 %1 後，圖樣的搜尋區域超出了 %2&#xa0;像素的即時影像。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>載物台移動 %1 後，未在即時影像中找到圖樣（相符度 %2，至少需要 %3）。標本可能結構太少或未對焦。</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>載物台在移動 %1 之前未回報其位置。</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>載物台位於 %1&#xa0;=&#xa0;%2&#xa0;µm。校正會將其移動到 %3&#xa0;µm，超出其行程終點 %4&#xa0;µm。請將載物台從該終點移開至少 %5&#xa0;µm，然後重新校正。</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>載物台位於 X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm。校正會將其移動到 X&#xa0;=&#xa0;%3&#xa0;µm 和 Y&#xa0;=&#xa0;%4&#xa0;µm，超出其行程終點 X&#xa0;=&#xa0;%5&#xa0;µm 和 Y&#xa0;=&#xa0;%6&#xa0;µm。請將載物台在 X 方向從終點移開至少 %7&#xa0;µm，在 Y 方向從終點移開至少 %8&#xa0;µm，然後重新校正。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>載物台移動 %1 在 X&#xa0;=&#xa0;%2&#xa0;µm、Y&#xa0;=&#xa0;%3&#xa0;µm 處被中斷。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>載物台移動 %1 實際移動了 %2&#xa0;µm，結束於 X&#xa0;=&#xa0;%3&#xa0;µm、Y&#xa0;=&#xa0;%4&#xa0;µm。</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>載物台正以其滑桿設定的速度移動。請將滑桿移回中間，然後重新校正。</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>載物台移動 %1 之前，無法從 %2&#xa0;像素的即時影像中取得圖樣。</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>載物台移動 %1 與 %2 使即時影像移動了 %3 與 %4&#xa0;像素；在回報靜止時確實靜止、並依回報移動的載物台，兩次位移相差不超過 %5&#xa0;像素。</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>載物台回報靜止 %1&#xa0;秒後，即時影像仍在移動。</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>校正正在移動載物台。請在校正結束後重試。</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>載物台正以其滑桿設定的速度移動。請先使其停止，然後重試。</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>載物台正在移動，但並非前往在此設定的目標。請在其停穩後重試。</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Z 軸正以其滑桿設定的速度移動。請先使其停止，然後重試。</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Z 軸正在移動，但並非前往在此設定的目標。請在其停穩後重試。</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>載物台未採用目標 X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm。</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Z 軸未採用目標 %1&#xa0;µm。</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>載物台正在前往其參考位置（「歸位」）。請在其停穩後重試。</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Z 軸正在前往其參考位置（「歸位」）。請在其停穩後重試。</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>相機正在拍攝靜態影像或錄影。完成後請重新校正。</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStageUi</name>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>基本模式</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>基本控制模式。</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>專家模式</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>進階控制模式</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>沿 X 移動</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>用於沿 X 移動載物台。</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>沿 Y 移動</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>用於沿 Y 移動載物台。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>歸位</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>XY 重設</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>啟用 XY 載物台並移至參考位置。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>建立校正</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>使用 XY 載物台建立新的物鏡校正。</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z 位置</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>沿 Z 移動</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>用於沿 Z 移動載物台。</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Z 重設</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>啟用 Z 軸並移至參考位置。</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>移至位置 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移至預先定義的位置 1。若要定義此位置，請先按「S」按鈕，再按此按鈕。</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>移至位置 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移至預先定義的位置 2。若要定義此位置，請先按「S」按鈕，再按此按鈕。</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>移至位置 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移至預先定義的位置 3。若要定義此位置，請先按「S」按鈕，再按此按鈕。</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>移至中心位置</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>移至整個 XY 載物台區域的中心位置。此位置為固定，無法調整。</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>將目前位置儲存為 1、2 或 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>若要儲存目前位置，請先按此按鈕，再按按鈕 1、2 或 3。</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>X 速度</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X 速度</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>X 速度（µm/s）</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>移至 X 位置</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>反轉 X 軸</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>勾選後，X 軸的數值和速度將會反向。</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>目前 X 位置</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>目前 X 位置</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y 速度</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y 速度</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Y 速度（µm/s）</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>移至 Y 位置</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>反轉 Y 軸</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>勾選後，Y 軸的數值和速度將會反向。</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>目前 Y 位置</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>目前 Y 位置</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>停止 XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>停止沿 X 和 Y 移動</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY 緊急停止</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>立即停止 XY 移動。可能造成位置誤差。</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z 速度</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Z 速度</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Z 速度（µm/s）</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z 位置</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>移至 Z 位置</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>目前 Z 位置</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>目前 Z 位置</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>停止 Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>停止沿 Z 移動</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z 緊急停止</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>立即停止 Z 移動。可能造成位置誤差。</translation>
    </message>
</context>
</TS>
