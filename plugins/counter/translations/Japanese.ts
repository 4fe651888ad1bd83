<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>カウンターの色はそのままです。</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>輪郭線の幅</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>グリッドを使用</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>グリッドでカウンターを区切ります</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>グリッドが表示されている場合、カウンターはグリッドのセルごとに作成・更新されます。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>カラーピッカー</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>全体の %</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>カウンター全体を削除</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>個</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>校正が変更されました。既存のカウンターはグリッドに適合しなくなります。
 カウンターを削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>カウンターは保持されます。グループ「%2」の設定「%1」を true にすると、確認なしで削除されます。</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
</context>
</TS>
