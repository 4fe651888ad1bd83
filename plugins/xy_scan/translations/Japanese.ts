<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>スキャンは実行済みです</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY 移動</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>%0 のタイムアウト</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>画像デコード</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>画像スナップショット</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>要求された画像が大きすぎます (%1&#xa0;MPix 超)。作成できません</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>%1 x %2&#xa0;ピクセルのモザイク画像を作成できません: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>ステージはまだ移動中です。停止してからスキャンを開始してください。</translation>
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
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY スキャン</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>アクティブなカメラがありません</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>カメラがライブ表示になっていません</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>アクセサリーが見つかりません</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>カメラにアクセスできません</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>スキャンパラメーターが正しくありません</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>カメラから現在の画像サイズを取得できません。</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>現在の対物レンズ %0 は校正されていません。校正済みの対物レンズを選択するか、校正を行ってください。</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>有効化されていません</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY ステージが有効化されていません。このツールを使用する前に、XY ツールでステージを有効化/原点復帰してください。</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>開始できません</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>コマンド「%0」がエラーを返しました。コマンドを再実行しますか？</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>スキャンの列数は最大 %1 です。</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>スキャンの行数は最大 %1 です。</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>左上の角 X&#xa0;=&#xa0;%1&#xa0;µm からステージの移動範囲の端 X&#xa0;=&#xa0;%2&#xa0;µm までには、重なり %4% で幅 %3&#xa0;µm の列をこれ以上置く余地がありません。列を増やすには、左上の角をその端から離れた位置に設定してください。</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>左上の角 Y&#xa0;=&#xa0;%1&#xa0;µm からステージの移動範囲の端 Y&#xa0;=&#xa0;%2&#xa0;µm までには、重なり %4% で高さ %3&#xa0;µm の行をこれ以上置く余地がありません。行を増やすには、左上の角をその端から離れた位置に設定してください。</translation>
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
        <translation>重なり</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>継ぎ目を滑らかに</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>周辺減光補正</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>デバイス自動化</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>スキャンの行数</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>スキャンの列数</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>重なり幅</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>隣接するタイル間の重なり幅です。</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>継ぎ目をブレンド</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>隣接タイルの重なり部分をブレンドして、継ぎ目を滑らかにします。</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>画像に周辺減光補正を適用</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>オンにすると、撮影するすべてのスナップショットに周辺減光補正が適用されます。画像の端と中心の明るさの違いを補正できます。</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>現在位置を左上に設定</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>現在の位置を XY スキャンの左上に設定します。</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>現在位置を右下に設定</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>現在の位置を XY スキャンの右下に設定します。</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY ステージが
有効化されて
いません。</translation>
    </message>
</context>
</TS>
