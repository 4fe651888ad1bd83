<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>テンプレートエディターを開く</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>レポートテンプレートエディターを開きます</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>レポートファイルを生成</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>現在の計測結果を PDF ファイルにエクスポートします。</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>統計ウィンドウを開く</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート：</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>テンプレートを参照</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>レポート生成用のデフォルトテンプレートを開きます</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>リンクの挿入</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>カメラ画像ビュー</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>画像ビュー</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>最小 / 中央値 / 最大ボックス</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>トレンド</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>計測テーブル</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>統計テーブル</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>テキストドキュメント</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>カメラ画像ビュー</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>計測を描画</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>カメラ画像</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>回り込み：</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>画像ビュー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>画像ファイルを選択</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>画像ファイル (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>ページ数</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>作成日 (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>作成日 (テキスト)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>作成時刻</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>プログラム名</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>プログラムのバージョン</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>プログラムの提供元</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>レポートテンプレートエディター</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>レポートテンプレートファイル (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>並べ替え：</translation>
    </message>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>オブジェクト名</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>オブジェクトの種類</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>値の名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>計測テーブル</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>最小 / 中央値 / 最大ボックス</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>カラーテーマ：</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>グループ化：</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>列の選択：</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>σ</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3σ</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6σ</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>統計テーブル</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>オブジェクトの種類</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>計測の種類</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>トレンド</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>個</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>TaStatisticsWindow</name>
    <message>
        <source>Measurement statistics</source>
        <translation>計測統計</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>ファイル読み取りエラー</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>ファイル %1 を読み取れません</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>ファイル %1 を読み取れません: ドキュメントの入れ子が深すぎます</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>ブロックを追加</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>テンプレートが変更されています。先に保存しますか？</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>開くファイルを選択</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>保存先のファイルを選択</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>印刷先のファイルを選択</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[新規]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>名前を付けて保存 ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>レポートテンプレートエディター</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>タグを挿入</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>画像ファイルを選択</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>画像ファイル (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>テキストドキュメント</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>ウィンドウタイトル</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>統計ツール</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>テンプレートファイルの選択</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>レポートテンプレートファイル (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>レポートテンプレートが選択されていません。</translation>
    </message>
</context>
</TS>
