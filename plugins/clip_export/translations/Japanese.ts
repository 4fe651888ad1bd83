<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>フレーム </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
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
    <message>
        <source>Invalid compression</source>
        <translation>無効な圧縮</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>選択したコンプレッサーを使用できません。メディアタイプに互換性がない可能性があります。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>エクスポートを開始できなかったか、予期せず終了しました。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>エクスポートが不完全です</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n フレームが時間内に届かず、ファイルから欠落しています: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>ビデオのエクスポート</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>ビデオ圧縮</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>画質/ビットレート</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>目標フレームレート</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;fps</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>開始フレーム</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>終了フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>クリップは、オペレーターが画面の前にいる場合にのみエクスポートされます。</translation>
    </message>
</context>
</TS>
