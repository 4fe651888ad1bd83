<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>ステージの校正が完了しました。
選択した対物レンズの校正を再定義しますか？</translation>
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
        <translation>赤色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>温白色</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ ステージ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>校正に失敗しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>校正を設定できませんでした</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>デバイスを有効化できませんでした。</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>ステージが移動を拒否しました: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>ステージが %1&#xa0;秒以内に移動の終了を報告しませんでした。</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>カメラが %1&#xa0;秒以内に停止したステージのライブ画像を表示しませんでした。</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY ステージの電源が切れているか、接続されていません。</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>パターンを取得するためのライブ画像がカメラから得られませんでした。</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>%1&#xa0;ピクセルのライブ画像の中央からパターンを取得できませんでした。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>ステージを %1 移動した後、ライブ画像は %2&#xa0;ピクセルしか動きませんでした。少なくとも %3&#xa0;ピクセル必要です。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>ステージを %1 移動した後、パターンの検索範囲が %2&#xa0;ピクセルのライブ画像からはみ出します。</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>ステージを %1 移動した後、ライブ画像でパターンが見つかりませんでした (一致度 %2、%3 以上が必要)。標本の構造が少なすぎるか、フォーカスが合っていない可能性があります。</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>ステージは %1 の移動の前に位置を報告しませんでした。</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>ステージは %1&#xa0;=&#xa0;%2&#xa0;µm にあります。校正ではステージが %3&#xa0;µm まで移動し、%4&#xa0;µm にある移動範囲の端を越えてしまいます。ステージをその端から %5&#xa0;µm 以上離してから、もう一度校正してください。</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>ステージは X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm にあります。校正ではステージが X&#xa0;=&#xa0;%3&#xa0;µm、Y&#xa0;=&#xa0;%4&#xa0;µm まで移動し、X&#xa0;=&#xa0;%5&#xa0;µm と Y&#xa0;=&#xa0;%6&#xa0;µm にある移動範囲の端を越えてしまいます。ステージを X の端から %7&#xa0;µm 以上、Y の端から %8&#xa0;µm 以上離してから、もう一度校正してください。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>ステージの %1 の移動は X&#xa0;=&#xa0;%2&#xa0;µm、Y&#xa0;=&#xa0;%3&#xa0;µm で中断されました。</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>ステージの %1 の移動は %2&#xa0;µm 進み、X&#xa0;=&#xa0;%3&#xa0;µm、Y&#xa0;=&#xa0;%4&#xa0;µm で終了しました。</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>ステージはスライダーで設定された速度で動いています。スライダーを中央に戻してから、もう一度校正してください。</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>ステージを %1 移動する前に、%2&#xa0;ピクセルのライブ画像からパターンを取得できませんでした。</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>ステージの %1 と %2 の移動で、ライブ画像は %3 と %4&#xa0;ピクセル動きました。停止を報告したときに停止し、報告どおりに動くステージでは、2 つの移動量の差は %5&#xa0;ピクセル以内です。</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>ステージが停止を報告してから %1&#xa0;秒後も、ライブ画像は動いていました。</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>校正がステージを移動しています。終了してから再度お試しください。</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>ステージはスライダーで設定した速度で移動しています。停止させてから再度お試しください。</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>ステージは移動中ですが、ここで設定した目標へ向かってはいません。停止してから再度お試しください。</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Z 駆動はスライダーで設定した速度で移動しています。停止させてから再度お試しください。</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Z 駆動は移動中ですが、ここで設定した目標へ向かってはいません。停止してから再度お試しください。</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>ステージは目標 X&#xa0;=&#xa0;%1&#xa0;µm、Y&#xa0;=&#xa0;%2&#xa0;µm を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Z 駆動は目標 %1&#xa0;µm を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>ステージは基準位置（「原点」）へ移動中です。停止してから再度お試しください。</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Z 駆動は基準位置（「原点」）へ移動中です。停止してから再度お試しください。</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>カメラは静止画の撮影中または録画中です。終了してから、もう一度校正してください。</translation>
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
        <translation>基本モード</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>基本制御モード。</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>エキスパートモード</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>高度な制御モード</translation>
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
        <translation>X 方向に移動</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>ステージを X 方向に移動します。</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Y 方向に移動</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>ステージを Y 方向に移動します。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>XY リセット</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>XY ステージを有効化し、基準位置に移動します。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>校正を作成</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>XY ステージを使用して、新しい対物レンズの校正を作成します。</translation>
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
        <translation>Z 方向に移動</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>ステージを Z 方向に移動します。</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Z リセット</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Z 駆動を有効化し、基準位置に移動します。</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>位置 1 へ移動</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>事前定義した位置 1 へ移動します。位置を定義するには、[S] ボタンを押してから、このボタンを押します。</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>位置 2 へ移動</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>事前定義した位置 2 へ移動します。位置を定義するには、[S] ボタンを押してから、このボタンを押します。</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>位置 3 へ移動</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>事前定義した位置 3 へ移動します。位置を定義するには、[S] ボタンを押してから、このボタンを押します。</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>中央位置へ移動</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>XY ステージ全域の中央位置へ移動します。この位置は固定されており、調整できません。</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>現在の位置を 1、2、または 3 として保存</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>現在の位置を保存するには、このボタンを押してから、ボタン 1、2、または 3 を押します。</translation>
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
        <translation>X 速度 (µm/s)</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>X 位置へ移動</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>X 軸を反転</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>オンにすると、X 軸の値と速度が反転します。</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>現在の X 位置</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>現在の X 位置</translation>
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
        <translation>Y 速度 (µm/s)</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Y 位置へ移動</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Y 軸を反転</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>オンにすると、Y 軸の値と速度が反転します。</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>現在の Y 位置</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>現在の Y 位置</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>XY 停止</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>X と Y の移動を停止</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY 即時停止</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>XY の移動を即時停止します。位置誤差が生じる場合があります。</translation>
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
        <translation>Z 速度 (µm/s)</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z 位置</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Z 位置へ移動</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>現在の Z 位置</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>現在の Z 位置</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Z 停止</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Z の移動を停止</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z 即時停止</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Z の移動を即時停止します。位置誤差が生じる場合があります。</translation>
    </message>
</context>
</TS>
