<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TaCameraPageToolPlugin</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
</TS>
