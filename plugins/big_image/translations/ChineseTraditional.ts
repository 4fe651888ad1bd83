<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>影像讀取錯誤</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>建立新影像資料夾</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 不是空的。新影像需要新的或空的資料夾。</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>無法讀取 .msvi 中繼資料。DOM 錯誤，行 </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>無法讀取 .msvi 檔案。DOM 錯誤，行 </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>缺少 %n 個圖塊</numerusform>
        </translation>
    </message>
</context>
</TS>
