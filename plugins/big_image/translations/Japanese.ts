<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>画像読み取りエラー</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>新しい画像フォルダーを作成</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 は空ではありません。新しい画像には、新しいフォルダーまたは空のフォルダーが必要です。</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>.msvi メタデータを読み取れません。DOM エラー、行 </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>.msvi ファイルを読み取れません。DOM エラー、行 </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n 個のタイルが欠落しています</numerusform>
        </translation>
    </message>
</context>
</TS>
