<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Frame </translation>
    </message>
    <message>
        <source> of </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Invalid compression</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Cannot use selected compressor. Media type can be incompatible.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>Export failed to start or terminated unexpectedly. Look into log for details.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Export incomplete</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n frame did not arrive in time and is missing from the file: %1</numerusform>
            <numerusform>%n frames did not arrive in time and are missing from the file: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Video Export</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Video compression</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Quality/bitrate</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Target Frame Rate</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;FPS</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;pix</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Keep Proportions</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Start Frame</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>End Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>A clip is exported only with an operator at the screen.</translation>
    </message>
</context>
</TS>
