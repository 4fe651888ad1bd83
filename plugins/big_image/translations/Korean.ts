<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>이미지 읽기 오류</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>새 이미지 폴더 만들기</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1이(가) 비어 있지 않습니다. 새 이미지에는 새 폴더나 빈 폴더가 필요합니다.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>.msvi 메타데이터를 읽을 수 없습니다. DOM 오류, 줄 </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>.msvi 파일을 읽을 수 없습니다. DOM 오류, 줄 </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>타일 %n개 누락</numerusform>
        </translation>
    </message>
</context>
</TS>
