<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Error de lectura de imagen</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Crear carpeta de imagen nueva</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 no está vacía. Una imagen nueva necesita una carpeta nueva o vacía.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>No se pueden leer los metadatos .msvi. Error DOM en la línea </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>No se puede leer el archivo .msvi. Error DOM en la línea </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>Falta %n tesela</numerusform>
            <numerusform>Faltan %n teselas</numerusform>
        </translation>
    </message>
</context>
</TS>
