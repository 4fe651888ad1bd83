<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>ポート番号の選択</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>ポート番号：</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>ポート %1 で Prior スキャンデバイスが見つかりません。
別のポートを試すか、接続を中止してください。</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Prior スキャンデバイスが見つかりません</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>%1/ScanPort に Prior コントローラーのポートを設定してください。</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>ステージを初期化しています</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY ステージの原点復帰を開始します。ステージが自由に動けることを確認してください。
開始してもよろしいですか？</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Z を初期化しています</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Z フォーカスの原点復帰を開始します。自由に動けることを確認してください。
開始してもよろしいですか？</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>現在の Z 位置をニュートラル (ゼロ) として使用します。必要に応じて手動で調整してください。</translation>
    </message>
</context>
</TS>
