<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>色バランス</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>オンにすると、カメラのオートホワイトバランスが有効になります。</translation>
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
        <translation>シアン - レッド</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>マゼンタ - グリーン</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>イエロー - ブルー</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>オフ</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>階調補正</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>ノイズ低減</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;ミリ秒</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露光</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>露光（エキスパートモード）</translation>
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
        <translation>自動露光時間</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>接眼ビュー</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>露光時間（エキスパートモード）</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>グレーバランス用スポイト</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>ホワイトバランス用スポイト</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>黒バランス用スポイト</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>自動リセット</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>エキスパートモードのリセット</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>ネットワークカメラ</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>カメラサーバー %1 はライブ画像をすでに別のデスクトッププログラムへ送信しています。ライブ画像を受信できるのは一度に一つのプログラムだけです。もう一方のプログラムでネットワークカメラを閉じてから、「デバイス構成」でこのカメラをもう一度選択してください。</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>ライブ映像を停止できません</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>カメラサーバーとの接続が切れました</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>アクティブなカメラがありません</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>カメラが静止画の撮影を拒否しました</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>カメラサーバー %1 には画像を表示する画面がありません。デスクトップセッションなしで起動されました。画像はここにだけ表示されます。</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>カメラサーバー %1 は自身の画面に画像を表示しません: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>カメラサーバー %1 は画像を表示するための画面を開けません。理由はサーバーのログにあります。</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>カメラサーバー %1 の画面が終了しました。画像はもうそこには表示されません。カメラは引き続き動作します。</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>カメラサーバー %1 の画面に画像を表示していたウィンドウが終了しました。画像はもうそこには表示されません。カメラは引き続き動作します。</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>録画のファイルが設定されていません</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>ライブ映像が動いていません</translation>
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
        <translation>ネットワークカメラを検索するネットワークを選択します。</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>ネットワーク </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>ネットワークの選択</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>リモート表示を使用</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>リモート表示の切り替え</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>リモートマシンのカメラプレビューを切り替え</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>ストリーミング品質</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>ストリーミング品質の選択</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>ネットワークカメラのストリーミング品質を選択</translation>
    </message>
</context>
</TS>
