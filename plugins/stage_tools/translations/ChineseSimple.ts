<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>校准成功</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>载物台校准完成。
是否为所选物镜重新定义校准？</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>XYZ 载物台</translation>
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
        <translation>归位</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>校准失败</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>无法设置校准</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>设备激活失败。</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>载物台拒绝了移动：%1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>载物台未在 %1&#xa0;秒内报告移动结束。</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>相机未在 %1&#xa0;秒内显示载物台静止后的实时图像。</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY 载物台已关闭或已断开连接。</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>相机未提供可从中取得图样的实时图像。</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>无法从 %1&#xa0;像素实时图像的中央取得图样。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>载物台移动 %1 后，实时图像仅移动了 %2&#xa0;像素；至少需要 %3&#xa0;像素。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>载物台移动 %1 后，图样的搜索区域超出了 %2&#xa0;像素的实时图像。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>载物台移动 %1 后，未在实时图像中找到图样（匹配度 %2，至少需要 %3）。标本可能结构太少或未对焦。</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>载物台在移动 %1 之前未报告其位置。</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>载物台位于 %1&#xa0;=&#xa0;%2&#xa0;µm。校准会将其移动到 %3&#xa0;µm，超出其行程终点 %4&#xa0;µm。请将载物台从该终点移开至少 %5&#xa0;µm，然后重新校准。</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>载物台位于 X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm。校准会将其移动到 X&#xa0;=&#xa0;%3&#xa0;µm 和 Y&#xa0;=&#xa0;%4&#xa0;µm，超出其行程终点 X&#xa0;=&#xa0;%5&#xa0;µm 和 Y&#xa0;=&#xa0;%6&#xa0;µm。请将载物台在 X 方向从终点移开至少 %7&#xa0;µm，在 Y 方向从终点移开至少 %8&#xa0;µm，然后重新校准。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>载物台移动 %1 在 X&#xa0;=&#xa0;%2&#xa0;µm、Y&#xa0;=&#xa0;%3&#xa0;µm 处被中断。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>载物台移动 %1 实际移动了 %2&#xa0;µm，结束于 X&#xa0;=&#xa0;%3&#xa0;µm、Y&#xa0;=&#xa0;%4&#xa0;µm。</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>载物台正以其滑块设定的速度移动。请将滑块移回中间，然后重新校准。</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>载物台移动 %1 之前，无法从 %2&#xa0;像素的实时图像中取得图样。</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>载物台移动 %1 和 %2 使实时图像移动了 %3 和 %4&#xa0;像素；在报告静止时确实静止、并按报告移动的载物台，两次位移相差不超过 %5&#xa0;像素。</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>载物台报告静止 %1&#xa0;秒后，实时图像仍在移动。</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>校准正在移动载物台。请在校准结束后重试。</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>载物台正以其滑块设定的速度移动。请先使其停止，然后重试。</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>载物台正在移动，但并非前往在此设定的目标。请在其停稳后重试。</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Z 轴正以其滑块设定的速度移动。请先使其停止，然后重试。</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Z 轴正在移动，但并非前往在此设定的目标。请在其停稳后重试。</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>载物台未采用目标 X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm。</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Z 轴未采用目标 %1&#xa0;µm。</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>载物台正在前往其参考位置（“归位”）。请在其停稳后重试。</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Z 轴正在前往其参考位置（“归位”）。请在其停稳后重试。</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>相机正在拍摄静态图像或录制视频。完成后请重新校准。</translation>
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
        <translation>专家</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>高级控制模式</translation>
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
        <translation>沿 X 移动</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>用于沿 X 移动载物台。</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>沿 Y 移动</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>用于沿 Y 移动载物台。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>归位</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>XY 重置</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>激活 XY 载物台并移动到参考位置。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>创建校准</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>使用 XY 载物台创建新的物镜校准。</translation>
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
        <translation>沿 Z 移动</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>用于沿 Z 移动载物台。</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Z 重置</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>激活 Z 轴并移动到参考位置。</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>移到位置 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移到预定义的位置 1。要定义该位置，请先按“S”按钮，然后按此按钮。</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>移到位置 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移到预定义的位置 2。要定义该位置，请先按“S”按钮，然后按此按钮。</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>移到位置 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>移到预定义的位置 3。要定义该位置，请先按“S”按钮，然后按此按钮。</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>移到中心位置</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>移到整个 XY 载物台区域的中心位置。此位置固定，无法调整。</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>将当前位置存储为 1、2 或 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>要存储当前位置，请先按此按钮，然后按按钮 1、2 或 3。</translation>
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
        <translation>移到 X 位置</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>反转 X 轴</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>选中后，X 轴的数值和速度将反向。</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>当前 X 位置</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>当前 X 位置</translation>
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
        <translation>移到 Y 位置</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>反转 Y 轴</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>选中后，Y 轴的数值和速度将反向。</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>当前 Y 位置</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>当前 Y 位置</translation>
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
        <translation>停止沿 X 和 Y 移动</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY 急停</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>立即停止 XY 移动。可能导致位置误差。</translation>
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
        <translation>移到 Z 位置</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>当前 Z 位置</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>当前 Z 位置</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>停止 Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>停止沿 Z 移动</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z 急停</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>立即停止 Z 移动。可能导致位置误差。</translation>
    </message>
</context>
</TS>
