<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>图像读取错误</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>创建新图像文件夹</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 不为空。新图像需要新的或空的文件夹。</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>无法读取 .msvi 元数据。DOM 错误，行 </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>无法读取 .msvi 文件。DOM 错误，行 </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>缺少 %n 个图块</numerusform>
        </translation>
    </message>
</context>
</TS>
