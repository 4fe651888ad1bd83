<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>シミュレーション顕微鏡</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>サンプルスライド</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>シミュレーション標本の統計</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>統計レポート</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>%1 に %4 の %2 %3 で印刷。</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>シミュレーション標本の検査</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>下のテストターゲットはテンプレート内に保持されています。その後のカメラ画像は、シミュレーション顕微鏡が現在映しているもので、オペレーターが描いた計測が書き込まれています。</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>静止画はシミュレーションカメラのデバイスセットで撮影し、対物レンズのスケールで校正しました。画像エディターで直線と矩形を描きました。上のレポートブロックは、同じ画像を90度回転し、それらを除いて表示しています。</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>各ブロックはテンプレートのページ幅で A4 ページに配置されます。前のブロックの下に収まらないブロックは次のページから始まります。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>ヘッダー、フッター、ページ番号は各ページに繰り返し表示されます。ヘッダーと最初のテキストブロックのタグはレポートの印刷時に置き換えられるため、明日印刷したテンプレートには明日の日付が表示されます。</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>テンプレートの画像は、テンプレート自体または通常のファイルからのみ読み込まれ、100 メガピクセルを超えることはありません。</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>検査レポート</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>、</translation>
    </message>
</context>
</TS>
